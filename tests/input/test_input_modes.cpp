// Which mechanism and source InputMode names as the user moves between the input
// windows, and that an entry form's "OK" always charts that form's own values.
#include "forms_fixture.h"
#include "qtest_main.h"

using namespace fixture;
using kolvera::InputMode;

class TestInputModes : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> w;

    // "Dalej >" in the main window opens a topic dialog modally; it is left with
    // "Anuluj", and the main window is the active one again.
    void openAndCancel(FormBase* dialog) {
        w->main.showModeless();
        settle();
        runModal(dialog, [dialog] { button(dialog, 1)->click(); });
        settle();
    }
    // Lets the window system deliver what it queued (activations) before the next step,
    // as it does before the user can click again.
    static void settle() { QCoreApplication::processEvents(); }

private slots:
    void initTestCase() { w = std::make_unique<Windows>(); }
    void cleanupTestCase() { w.reset(); }
    void init() {
        resetInputState();
        for (FormBase* f : std::initializer_list<FormBase*>{&w->form2, &w->form3, &w->form4,
                                                            &w->form5, &w->results})
            f->hide();
        w->results.shows.clear();
        w->results.whileModal = nullptr;
    }

    // The travel form sets 1 only when it goes from hidden to shown.
    void travelFormSetsModeWhenShownFromHidden() {
        w->form2.showModeless();
        QCOMPARE(InputMode, 1);
        InputMode = 0;
        w->form2.showModeless(); // already visible: only brought to the front
        w->form2.activateFromProgram();
        QCOMPARE(InputMode, 0);
        button(&w->form2, 1)->click();
        w->form2.showModeless();
        QCOMPARE(InputMode, 1);
    }

    // The hoisting form sets 3 each time it becomes the active window.
    void hoistFormSetsModeOnEveryActivation() {
        w->form2.showModeless();
        w->form3.showModeless();
        QCOMPARE(InputMode, 3);
        w->form2.activateFromProgram(); // a click into the travel form
        QCOMPARE(InputMode, 3);
        InputMode = 0;
        w->form3.activateFromProgram(); // and back into the hoisting form
        QCOMPARE(InputMode, 3);
    }

    // A topic dialog opened and cancelled over an open entry form: its mode stays, and
    // only the hoisting form takes its mode back when clicked into.
    void cancelledTopicDialogOverEntryForm_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("afterCancel");
        QTest::addColumn<int>("afterClickBack");
        QTest::newRow("travel form, travel topics") << 2 << 4 << 0 << 0;
        QTest::newRow("travel form, hoisting topics") << 2 << 5 << 2 << 2;
        QTest::newRow("hoisting form, travel topics") << 3 << 4 << 0 << 3;
        QTest::newRow("hoisting form, hoisting topics") << 3 << 5 << 2 << 3;
    }
    void cancelledTopicDialogOverEntryForm() {
        QFETCH(int, form);
        QFETCH(int, dialog);
        QFETCH(int, afterCancel);
        QFETCH(int, afterClickBack);
        FormBase* f = form == 2 ? static_cast<FormBase*>(&w->form2) : &w->form3;
        FormBase* d = dialog == 4 ? static_cast<FormBase*>(&w->form4) : &w->form5;
        f->showModeless();
        settle();
        openAndCancel(d);
        QCOMPARE(InputMode, afterCancel);
        f->activateFromProgram();
        QCOMPARE(InputMode, afterClickBack);
    }

    // Whatever set the mode last, "OK" in an entry form charts the values just typed
    // there, as that form's mechanism.
    void okChartsTheFormsOwnValues_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("before");
        QTest::newRow("travel form after a cancelled travel topic dialog")
            << 2 << "cancel travel topics";
        QTest::newRow("travel form after a cancelled hoisting topic dialog")
            << 2 << "cancel hoisting topics";
        QTest::newRow("travel form after a click into the hoisting form")
            << 2 << "click hoisting form";
        QTest::newRow("hoisting form after a cancelled hoisting topic dialog")
            << 3 << "cancel hoisting topics";
        QTest::newRow("hoisting form after a cancelled travel topic dialog")
            << 3 << "cancel travel topics";
        QTest::newRow("hoisting form after the results window closed everything")
            << 3 << "mode none";
    }
    void okChartsTheFormsOwnValues() {
        QFETCH(int, form);
        QFETCH(QString, before);
        // A topic chosen earlier, so the topic record is not all zeros either.
        kolvera::TravelTopicParams = recordOf<kolvera::TravelParams>(99);
        w->form2.showModeless();
        w->form3.showModeless();
        settle();
        FormBase* f = form == 2 ? static_cast<FormBase*>(&w->form2) : &w->form3;
        const int count = form == 2 ? TForm2::kEditCount : TForm3::kEditCount;
        fillWithFieldNumbers(f, count);

        if (before == "cancel travel topics")
            openAndCancel(&w->form4);
        else if (before == "cancel hoisting topics")
            openAndCancel(&w->form5);
        else if (before == "click hoisting form")
            w->form3.activateFromProgram();
        else
            InputMode = kolvera::kInputModeNone;

        button(f, 2)->click();
        QCOMPARE(w->results.shows.size(), std::size_t(1));
        const FakeResults::Shown& shown = w->results.shows[0];
        QVERIFY(shown.modal);
        QCOMPARE(shown.inputMode, form == 2 ? 1 : 3);
        for (int i = 0; i < count; ++i)
            QCOMPARE(form == 2 ? shown.travelWork.field(i) : shown.hoistWork.field(i),
                     double(i + 1));
    }

    // Back from the modal results window the form it was opened over is active again,
    // unless the results window hid it (its close command ends with mode 10).
    void afterResultsWindowCloses() {
        w->form3.showModeless();
        fillWithFieldNumbers(&w->form3, TForm3::kEditCount);
        // Closed with the title bar: the hoisting form is the active window again.
        w->results.whileModal = [] { InputMode = 0; }; // anything set meanwhile
        button(&w->form3, 2)->click();
        QCOMPARE(FormBase::lastActiveForm(), &w->form3);
        QCOMPARE(InputMode, 3);

        // Closed with its menu command: the entry forms are hidden, mode 10 stays.
        w->results.whileModal = [this] {
            w->form2.hide();
            w->form3.hide();
            InputMode = kolvera::kInputModeNone;
        };
        button(&w->form3, 2)->click();
        QVERIFY(!w->form3.isVisible());
        QCOMPARE(InputMode, kolvera::kInputModeNone);
    }
};

KOLVERA_QTEST_MAIN(TestInputModes)
#include "test_input_modes.moc"
