// The message boxes as the user gets them, with no interceptor installed: a real modal
// QMessageBox with the caption, the icon, the text and exactly one "OK" button. Every
// other window test replaces the box with the interceptor, so this is the one place
// the real box is built.
#include "qtest_main.h"

#include "ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

using namespace kolvera;

namespace {

// What the box looked like while it was open.
struct SeenBox {
    bool shown = false;
    bool modal = false;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton onlyButton = QMessageBox::NoButton;
    QString onlyButtonText;
};

// Runs `show` (which opens the box and waits in its own event loop), records the box
// once it is on screen and closes it with its button, as the user would.
SeenBox openAndPress(const std::function<void()>& show) {
    SeenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.shown = true;
        seen.modal = box->isModal();
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        seen.text = box->text();
        seen.buttons = box->buttons();
        if (seen.buttons.size() == 1) {
            seen.onlyButton = box->standardButton(seen.buttons.first());
            seen.onlyButtonText = seen.buttons.first()->text();
            seen.buttons.first()->click();
        } else {
            box->done(0);
        }
    });
    // A box that never opens must not hang the test: give up after ten seconds.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    poll.start();
    giveUp.start(10000);
    show();
    return seen;
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void init() { ui::setMessageInterceptor({}); }

    void realBoxes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // A warning of an entry form, and the application's error box of a failed
        // handler (stop icon, the program's name as caption).
        QTest::newRow("warning") << 0 << int(QMessageBox::Warning) << QStringLiteral("Warning")
                                 << QString::fromUtf8("Musisz podać wszystkie dane !!!");
        QTest::newRow("error") << 1 << int(QMessageBox::Critical)
                               << QString::fromUtf8(ui::kErrorBoxCaption)
                               << QStringLiteral("Floating point division by zero");
    }

    void realBoxes() {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        const SeenBox seen = openAndPress([&] {
            if (kind == 0)
                ui::messageBox(QMessageBox::Warning, caption, text);
            else
                ui::reportError(text);
        });
        QVERIFY2(seen.shown, "no message box was shown");
        QVERIFY(seen.modal);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(seen.onlyButton, QMessageBox::Ok);
        QCOMPARE(QString(seen.onlyButtonText).remove(QLatin1Char('&')), QStringLiteral("OK"));
        QVERIFY(!QApplication::activeModalWidget()); // pressing OK closed it
    }
};

KOLVERA_QTEST_MAIN(TestMessages)
#include "test_messages.moc"
