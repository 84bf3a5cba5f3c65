// Main window: the exclusive radio set, "Dalej >" navigation, about box, program end.
#include "app/nowy.h"
#include "app/startup.h"
#include "core/errors.h"
#include "qtest_main.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QAction>
#include <QEventLoop>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace kolvera::ui;

namespace {

// Stand-in for a window the main window opens; records how it was shown and, when
// shown modally, hides itself at once so the nested loop returns.
class ProbeForm : public FormBase {
public:
    // Counts the calls of FormShow. A click that only brings an open window to the front has to
    // leave it unchanged.
    int shows = 0;
    int modalShows = 0;
    void FormShow() override {
        ++shows;
        if (isShownModalPending)
            QTimer::singleShot(0, this, &QWidget::hide);
    }
    void openModal() {
        isShownModalPending = true;
        ++modalShows;
        showModal();
        isShownModalPending = false;
    }
    bool isShownModalPending = false;
};

} // namespace

// Each test gets a main window of its own and a list of the message boxes it raised. Tests put
// their own probe windows into the registry before they click, since the main window finds the
// windows it opens there.
class TestMainWindow : public QObject {
    Q_OBJECT
    TForm1* form = nullptr;
    // Filled by the interceptor set in init(), so a test can read icon, caption and text of a box
    // without anyone having to close it.
    QList<MessageRecord> boxes;

    // The buttons are numbered 1 to 6; any other number gives null. In these tests 1 to 3 go with
    // Button11, the travel side, and 4 to 6 with the hoisting side.
    QRadioButton* radio(int n) {
        return form->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
    }
    QPushButton* button(const char* name) { return form->findChild<QPushButton*>(name); }

private slots:
    void init() {
        form = new TForm1;
        boxes.clear();
        // The interceptor holds a pointer to this object, which is why cleanup() takes it away
        // again.
        setMessageInterceptor([this](const MessageRecord& r) { boxes.append(r); });
    }
    void cleanup() {
        setMessageInterceptor({});
        delete form;
        // Tests register windows that live on their stack and are gone by now. Emptying the
        // registry keeps the next test from meeting their old addresses.
        windows() = Windows{};
    }

    void layoutAndTexts() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Kolvera 1.0"));
        QWidget* client = form->findChild<QWidget*>(QStringLiteral("client"));
        QCOMPARE(client->size(), QSize(376, 240));
        const struct {
            int n;
            const char* caption;
            QRect geometry;
        } rows[] = {
            {1, "Wprowadzanie danych z klawiatury", {40, 40, 257, 17}},
            {2, "Wprowadzanie danych z pamięci", {40, 56, 225, 17}},
            {3, "Schemat mechanizmu jazdy ", {40, 80, 225, 17}},
            {4, "Wprowadzanie danych z klawiatury", {40, 152, 193, 17}},
            {5, "Wprowadzanie danych z pamięci", {40, 168, 185, 17}},
            {6, "Schemat mechanizmu podnoszenia ", {40, 192, 201, 17}},
        };
        for (const auto& row : rows) {
            QCOMPARE(radio(row.n)->text(), QString::fromUtf8(row.caption));
            QCOMPARE(radio(row.n)->geometry(), row.geometry);
            // A new main window has no choice made. The first step of nextOpensTheChosenWindowOnly
            // builds on this.
            QVERIFY(!radio(row.n)->isChecked());
        }
        QCOMPARE(form->findChild<QGroupBox*>("RadioGroup1")->title(),
                 QStringLiteral("Obliczenia mechanizmu jazdy"));
        QCOMPARE(form->findChild<QGroupBox*>("RadioGroup2")->title(),
                 QStringLiteral("Obliczenia mechanizmu podnoszenia"));
        QCOMPARE(button("Button11")->text(), QStringLiteral("Dalej >"));
        QCOMPARE(button("Button12")->geometry(), QRect(280, 192, 75, 25));
    }

    void radioButtonsAreOneSetAcrossBothFrames() {
        form->show();
        // The two choices lie in different frames: 2 belongs to travel, 6 to hoisting. The second
        // click has to clear the first although it is made in the other frame.
        radio(2)->click();
        radio(6)->click();
        QVERIFY(radio(6)->isChecked());
        for (int n = 1; n <= 5; ++n)
            QVERIFY(!radio(n)->isChecked());
    }

    void nextOpensTheChosenWindowOnly() {
        ProbeForm f2, f3, f4, f5, f9, f10;
        // The slots go form1 to form6, then form9 and form10. The null is form6, which no choice
        // in this test leads to.
        windows() = Windows{form, &f2, &f3, &f4, &f5, nullptr, &f9, &f10};
        form->show();

        // Nothing selected: both buttons do nothing.
        button("Button11")->click();
        button("Button12")->click();
        // The counts cannot be negative, so a sum of 0 means that none of the windows was shown.
        QCOMPARE(f2.shows + f3.shows + f4.shows + f5.shows + f9.shows + f10.shows, 0);

        // A hoisting choice: the travel button still does nothing.
        radio(6)->click();
        button("Button11")->click();
        QCOMPARE(f9.shows + f10.shows, 0);

        // Keyboard entry twice: one form, shown once, brought to the front again.
        radio(1)->click();
        button("Button11")->click();
        button("Button11")->click();
        QVERIFY(f2.isVisible());
        // Two clicks, one show: the second click finds the window open and must not run FormShow
        // again, which could reset what the user has entered.
        QCOMPARE(f2.shows, 1);
        QVERIFY(!f2.isShownModal());

        radio(4)->click();
        button("Button12")->click();
        QVERIFY(f3.isVisible());
        QCOMPARE(f3.shows, 1);
    }

    void modalWindowsAreShownModally() {
        // The topic dialog and schematic are shown with a nested loop; a probe hides
        // itself from inside that loop, so returning proves the loop ran and ended.
        struct ModalProbe : FormBase {
            bool sawModal = false;
            void FormShow() override {
                // A zero timer fires only when an event loop runs, and here that is the loop
                // inside showModal. The state is noted before hide(), since it holds only while
                // the window is shown modally.
                QTimer::singleShot(0, this, [this] {
                    sawModal = isShownModal() && windowModality() == Qt::ApplicationModal;
                    hide();
                });
            }
        } f4, f9;
        windows() = Windows{form, nullptr, nullptr, &f4, nullptr, nullptr, &f9, nullptr};
        form->show();
        radio(2)->click();
        button("Button11")->click();
        // The click returns only when the nested loop has ended, so the result can be read at
        // once, without waiting.
        QVERIFY(f4.sawModal);
        QVERIFY(!f4.isVisible());
        radio(3)->click();
        button("Button11")->click();
        QVERIFY(f9.sawModal);
    }

    void modalShowOfVisibleWindowIsRefused() {
        FormBase other;
        other.show();
        QVERIFY_THROWS_EXCEPTION(kolvera::KolveraError, other.showModal());
        // The macro above checks the type of the exception but gives no access to it, so the call
        // is repeated to read its text. The window is still visible, so it is refused again.
        try {
            other.showModal();
        } catch (const kolvera::KolveraError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Cannot make a visible window modal"));
        }
    }

    void handlerErrorsGoToTheErrorBox() {
        // Whatever a handler throws reaches the application's one catch point.
        QPushButton thrower;
        QObject::connect(&thrower, &QPushButton::clicked,
                         [] { throw kolvera::FloatingPointError("Floating point division by zero"); });
        thrower.show();
        // mouseClick sends the events through the application, where the catch point is. click()
        // would run the handler straight from this function, and the exception would come out in
        // the test.
        QTest::mouseClick(&thrower, Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero"));
    }

    void errorsInsideAModalWindowAreReportedThere() {
        // A modal window opened by a handler runs its own handlers: an error in one of
        // them is reported inside the modal loop, which goes on.
        FormBase modal;
        auto* fails = new QPushButton(&modal);
        QObject::connect(fails, &QPushButton::clicked, [] {
            // The handler needs its own guard because click() below calls it directly, not through
            // the application's event delivery.
            runGuarded([] { throw kolvera::FloatingPointError("Floating point overflow"); });
        });
        bool afterError = false;
        // The outer guard plays the handler that opened the window, so the inner one runs nested
        // within it.
        runGuarded([&] {
            QTimer::singleShot(0, &modal, [&] {
                fails->click();
                // Noted before hide(): after the error the window is still open and its modal loop
                // still running.
                afterError = modal.isVisible() && modal.isShownModal();
                modal.hide();
            });
            modal.showModal();
        });
        QVERIFY(afterError);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point overflow"));
        // Both guards have to be left properly, also the inner one that ended through an
        // exception. Otherwise the program would go on believing that a handler is running.
        QVERIFY(!insideHandler());
    }

    void aboutBox() {
        form->findChild<QAction*>(QStringLiteral("Kolvera101"))->trigger();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, QMessageBox::Information);
        QCOMPARE(boxes[0].caption, QStringLiteral("Information"));
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("Program Kolvera   ")));
        // The opening checked above is 18 characters long, counting its three spaces, so the text
        // has to go on after it.
        QVERIFY(boxes[0].text.size() > 18);
    }

    void activationRunsOncePerComingBack() {
        struct Counter : FormBase {
            int activations = 0;
            void FormActivate() override { ++activations; }
        } a, b;
        a.showModeless();
        QCOMPARE(a.activations, 1);
        a.showModeless(); // already the active window: nothing
        QCOMPARE(a.activations, 1);
        // The second window takes over as the active one. Without it the next call would find the
        // first window still active and count nothing.
        b.showModeless();
        a.activateFromProgram(); // back from another window of the program
        QCOMPARE(a.activations, 2);
        a.hide();
        a.showModeless(); // from hidden
        QCOMPARE(a.activations, 3);
    }

    void startCreatesTheOtherWindowsAfterTheFirstPaint() {
        setMessageInterceptor({});
        FormBase* main = startProgram();
        Windows& w = windows();
        QCOMPARE(w.form1, main);
        QVERIFY(main->isVisible());
        // Checked before any event loop has run: at this point only the main window exists.
        QVERIFY(w.form2 == nullptr && w.form6 == nullptr && w.form10 == nullptr);
        // The macro runs the event loop while it waits. form10 is created last, so once it is
        // there the next line can check the others without waiting.
        QTRY_VERIFY(w.form10 != nullptr); // painted, then the rest created in order
        QVERIFY(w.form2 && w.form3 && w.form4 && w.form5 && w.form6 && w.form9);
        QVERIFY(!w.form2->isVisible() && !w.form6->isVisible());
        // cleanup() only empties the registry and destroys nothing in it, so the windows made by
        // startProgram() have to be destroyed here.
        destroyWindows();
    }

    void nextCreatesPendingWindowsAtOnce() {
        // A click that comes before the first paint still finds its window.
        FormBase* main = startProgram();
        // No event loop runs between the start and these clicks, so the other windows are still
        // waiting to be created and the click itself has to see to it.
        main->findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->click();
        main->findChild<QPushButton*>(QStringLiteral("Button11"))->click();
        QVERIFY(windows().form2 && windows().form2->isVisible());
        // The last window exists as well, so the click creates the whole set and not just the
        // window it needs.
        QVERIFY(windows().form10 != nullptr);
        destroyWindows();
    }

    // Last: it ends the event loops of this process.
    void closingTheMainWindowEndsTheProgram() {
        ProbeForm f2;
        windows() = Windows{form, &f2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        form->show();
        // With a second window still open, the program cannot end just because its last window was
        // closed. It has to end because the main one was.
        f2.showModeless();
        QEventLoop loop;
        QTimer::singleShot(0, form, [this] {
            form->findChild<QAction*>(QStringLiteral("Zamknij1"))->trigger();
        });
        QTimer failSafe;
        bool timedOut = false;
        failSafe.setSingleShot(true);
        // Nothing else in the test leaves the loop. If closing the main window does not end it
        // within 5 seconds, this timer does and marks the failure, so the run cannot hang.
        QObject::connect(&failSafe, &QTimer::timeout, [&] { timedOut = true; loop.exit(2); });
        failSafe.start(5000);
        loop.exec();
        QVERIFY(!timedOut);
        QVERIFY(!form->isVisible());
    }
};

KOLVERA_QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
