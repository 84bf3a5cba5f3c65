// The analysis windows under a window manager (run by tests/input/with_window_manager.sh:
// openbox on Xvfb, Qt's xcb platform): the dynamics, sway and parameter windows stay above
// the (maximised) results window when the user brings the results window to the front,
// as a click on it does; what the screen shows at such a window is that window.
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "results/Unit6.h"
#include "results/dynamicswindow.h"
#include "results/swaywindow.h"
#include "results/whatif.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

using namespace kolvera;

class TestToolWindowsUnderAWindowManager : public QObject,
                                           kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    // The screen's pixels over `button` against the button as it draws itself.
    static bool buttonOnScreen(QPushButton* button) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QImage screen = button->screen()
                                  ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(),
                                               onScreen.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage own = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (screen.size() != own.size())
            return false;
        int same = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                same += screen.pixel(x, y) == own.pixel(x, y) ? 1 : 0;
        return same > own.width() * own.height() * 9 / 10;
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the xcb platform (run through with_window_manager.sh)");
        recordMessageBoxes();
    }

    void cleanup() { destroyResultsWindow(); }

    void analysisWindowsStayAboveTheResultsWindow() {
        showOnTravelTopic1();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY2(QTest::qWaitFor([this] { return form->frameGeometry() != form->geometry(); },
                                 10000),
                 "no window manager frames the windows");
        for (const char* action : {"Wskaznikidynamiczne1", "Kolysanieladunku1", "Zmianaparametru1"}) {
            const QByteArray where(action);
            form->findChild<QAction*>(QString::fromLatin1(action))->trigger();
            QWidget* tool = action[0] == 'W'   ? static_cast<QWidget*>(form->dynamicsWindow())
                            : action[0] == 'K' ? static_cast<QWidget*>(form->swayWindow())
                                               : static_cast<QWidget*>(form->whatIfWindow());
            QVERIFY2(tool && QTest::qWaitForWindowExposed(tool), where.constData());
            // The results window to the front, as a click on its chart brings it. (Whether the
            // manager also hands it the keyboard at once, or keeps it in the tool window
            // above, is the manager's choice.)
            form->raise();
            form->activateWindow();
            (void)QTest::qWaitFor(
                [this] { return QGuiApplication::focusWindow() == form->windowHandle(); }, 2000);
            QTest::qWait(300);
            QPushButton* probe = nullptr;
            for (QPushButton* b : tool->findChildren<QPushButton*>())
                if (b->isVisible() && !probe)
                    probe = b;
            QVERIFY2(probe, where.constData());
            QVERIFY2(buttonOnScreen(probe), where.constData());
            tool->close();
        }
    }
};

KOLVERA_QTEST_MAIN(TestToolWindowsUnderAWindowManager)
#include "test_tool_windows_wm.moc"
