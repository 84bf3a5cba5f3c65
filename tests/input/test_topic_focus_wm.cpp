// The topic dialogs under a window manager (run by with_window_manager.sh: openbox on
// Xvfb, Qt's xcb platform): the manager maps and activates the dialog after the program
// showed it, and the number typed at once must still reach the number field, Enter there
// closing nothing. Every showing, from the main window, as a student opens them.
#include "forms_fixture.h"
#include "qtest_main.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

using namespace fixture;

class TestTopicFocusUnderAWindowManager : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> w;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the xcb platform (run through with_window_manager.sh)");
        w = std::make_unique<Windows>();
        // The main window, framed by the manager: it is running.
        w->main.resize(400, 300);
        w->main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main));
        QVERIFY2(QTest::qWaitFor([this] { return w->main.frameGeometry() != w->main.geometry(); },
                                 10000),
                 "no window manager frames the windows");
    }
    void cleanupTestCase() { w.reset(); }

    void typedNumberReachesTheField_data() {
        QTest::addColumn<int>("dialog");
        QTest::newRow("travel topics") << 4;
        QTest::newRow("hoisting topics") << 5;
    }
    void typedNumberReachesTheField() {
        QFETCH(int, dialog);
        resetInputState();
        FormBase* d = dialog == 4 ? static_cast<FormBase*>(&w->form4) : &w->form5;
        for (int showing = 1; showing <= 3; ++showing) {
            // The student is in the main window, then opens the dialog.
            w->main.activateWindow();
            QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &w->main; },
                                    5000));
            bool active = false;
            QWidget* focused = nullptr;
            QString typed;
            bool openAfterEnter = false;
            runModal(d, [&] {
                // What the window system gives the dialog, nothing asked by the test.
                active = QTest::qWaitFor(
                    [d] { return QGuiApplication::focusWindow() == d->windowHandle(); }, 5000);
                focused = QApplication::focusWidget();
                if (!active)
                    return;
                // Keys go where the window system sends them: the focus window's focus widget.
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_7);
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
                openAfterEnter = d->isVisible();
                typed = edit(d, 1)->text();
                button(d, 1)->setFocus(); // left on "Anuluj"
            });
            const QByteArray where = "showing " + QByteArray::number(showing) + ", focus on " +
                                     (focused ? focused->objectName().toUtf8() : "nothing");
            QVERIFY2(active, where.constData());
            QVERIFY2(focused == edit(d, 1), where.constData());
            QVERIFY2(typed == QStringLiteral("7"), where.constData());
            QVERIFY2(openAfterEnter, where.constData());
            edit(d, 1)->clear();
        }
    }
};

KOLVERA_QTEST_MAIN(TestTopicFocusUnderAWindowManager)
#include "test_topic_focus_wm.moc"
