// Which mechanism and source InputMode names as the user moves between the input
// windows, and that an entry form's "OK" always charts that form's own values.
#include "forms_fixture.h"
#include "records/topics.h"
#include "qtest_main.h"
#include "results/Unit6.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

using namespace fixture;
using kolvera::InputMode;
using kolvera::InputModeValue;

namespace {
// The modes the tables below name.
constexpr InputModeValue kTravelTopic = InputModeValue::TravelTopic;
constexpr InputModeValue kHoistTopic = InputModeValue::HoistTopic;
constexpr InputModeValue kHoistKeyboard = InputModeValue::HoistKeyboard;
} // namespace
using kolvera::Scenario;

namespace {

// The mechanism each caption of the real results window belongs to: "travel", "hoisting",
// or a list of both when the window mixes them.
QString captionMechanisms(TForm6& results) {
    QStringList seen;
    const auto note = [&seen](bool travel) {
        const QString m = travel ? QStringLiteral("travel") : QStringLiteral("hoisting");
        if (!seen.contains(m))
            seen << m;
    };
    note(child<QCheckBox>(&results, QStringLiteral("CheckBox1"))->text() ==
         QString::fromUtf8("Moment na wale pędnianym"));
    note(!child<QRadioButton>(&results, QStringLiteral("RadioButton3"))->isVisibleTo(&results));
    note(child<QComboBox>(&results, QStringLiteral("ComboBox1"))->isVisibleTo(&results));
    note(!child<QComboBox>(&results, QStringLiteral("ComboBox4"))->isVisibleTo(&results));
    const kolvera::ui::ResultsChart& chart = results.resultsChart();
    note(chart.seriesTitle(1) == QStringLiteral("M [Nm]"));
    note(chart.seriesTitle(2) == QStringLiteral("om1 [rad/s]"));
    note(chart.titleText().contains(QString::fromUtf8("momentów")));
    seen.sort();
    return seen.join(QStringLiteral(","));
}

// Fills an entry form with the texts of a topic's column, so that its run completes.
void fillWithTopic(FormBase* form, bool travel, int topic) {
    const int count = travel ? TForm2::kEditCount : TForm3::kEditCount;
    for (int k = 1; k <= count; ++k) {
        const std::string_view text =
            travel ? kolvera::travelTopicCells()[k][topic] : kolvera::hoistTopicCells()[k][topic];
        edit(form, k)->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
}

// The program's results window in place of the stand-in for one test, registered where
// the input windows look for it; it records the scenario of every run.
struct RealResults {
    TForm6 window;
    std::vector<Scenario> runs;
    FormBase& standIn;

    explicit RealResults(FormBase& standIn) : standIn(standIn) {
        kolvera::ui::windows().form6 = &window;
        QObject::connect(&window, &TForm6::scenarioRan, &window,
                         [this](Scenario s) { runs.push_back(s); });
    }
    ~RealResults() {
        window.hide();
        kolvera::ui::windows().form6 = &standIn;
    }
};

} // namespace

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
        QCOMPARE(InputMode, InputModeValue::TravelKeyboard);
        InputMode = InputModeValue::TravelTopic;
        w->form2.showModeless(); // already visible: only brought to the front
        w->form2.activateFromProgram();
        QCOMPARE(InputMode, InputModeValue::TravelTopic);
        button(&w->form2, 1)->click();
        w->form2.showModeless();
        QCOMPARE(InputMode, InputModeValue::TravelKeyboard);
    }

    // The hoisting form sets 3 each time it becomes the active window.
    void hoistFormSetsModeOnEveryActivation() {
        w->form2.showModeless();
        w->form3.showModeless();
        QCOMPARE(InputMode, InputModeValue::HoistKeyboard);
        w->form2.activateFromProgram(); // a click into the travel form
        QCOMPARE(InputMode, InputModeValue::HoistKeyboard);
        InputMode = InputModeValue::TravelTopic;
        w->form3.activateFromProgram(); // and back into the hoisting form
        QCOMPARE(InputMode, InputModeValue::HoistKeyboard);
    }

    // A topic dialog opened and cancelled over an open entry form: its mode stays, and
    // only the hoisting form takes its mode back when clicked into.
    void cancelledTopicDialogOverEntryForm_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<InputModeValue>("afterCancel");
        QTest::addColumn<InputModeValue>("afterClickBack");
        QTest::newRow("travel form, travel topics") << 2 << 4 << kTravelTopic << kTravelTopic;
        QTest::newRow("travel form, hoisting topics") << 2 << 5 << kHoistTopic << kHoistTopic;
        QTest::newRow("hoisting form, travel topics") << 3 << 4 << kTravelTopic << kHoistKeyboard;
        QTest::newRow("hoisting form, hoisting topics") << 3 << 5 << kHoistTopic << kHoistKeyboard;
    }
    void cancelledTopicDialogOverEntryForm() {
        QFETCH(int, form);
        QFETCH(int, dialog);
        QFETCH(InputModeValue, afterCancel);
        QFETCH(InputModeValue, afterClickBack);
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
            InputMode = kolvera::InputModeValue::None;

        button(f, 2)->click();
        QCOMPARE(w->results.shows.size(), std::size_t(1));
        const FakeResults::Shown& shown = w->results.shows[0];
        QVERIFY(shown.modal);
        QCOMPARE(shown.inputMode,
                 form == 2 ? InputModeValue::TravelKeyboard : InputModeValue::HoistKeyboard);
        for (int i = 0; i < count; ++i)
            QCOMPARE(form == 2 ? shown.travelWork.field(i) : shown.hoistWork.field(i),
                     double(i + 1));
    }

    // An entry form open, the other mechanism's topic charted in the modeless results
    // window, then the form's "OK": the visible window refuses to become modal. The
    // form's values are stored, but the window goes on with its own mechanism: the mode
    // stays, and the next activation runs that mechanism's start-up under its captions.
    void refusedOkKeepsTheResultsWindowsMechanism_data() {
        QTest::addColumn<bool>("travelForm");
        QTest::addColumn<InputModeValue>("modeAfterOk");
        QTest::addColumn<InputModeValue>("modeAfterActivation");
        QTest::newRow("travel form, hoisting topic 7") << true << kHoistTopic << kHoistTopic;
        // The hoisting form takes mode 3 when clicked into; the results window takes its
        // own mode back when it is clicked into.
        QTest::newRow("hoisting form, travel topic 7") << false << kHoistKeyboard << kTravelTopic;
    }
    void refusedOkKeepsTheResultsWindowsMechanism() {
        QFETCH(bool, travelForm);
        QFETCH(InputModeValue, modeAfterOk);
        QFETCH(InputModeValue, modeAfterActivation);
        RealResults real(w->results);
        TForm6& results = real.window;
        std::vector<Scenario>& runs = real.runs;

        FormBase* form = travelForm ? static_cast<FormBase*>(&w->form2) : &w->form3;
        FormBase* topics = travelForm ? static_cast<FormBase*>(&w->form5) : &w->form4;
        form->showModeless();
        fillWithTopic(form, travelForm, 3);
        settle();
        w->main.showModeless();
        runModal(topics, [topics] {
            edit(topics, 1)->setText(QStringLiteral("7"));
            button(topics, 2)->click();
        });
        settle();
        QVERIFY(results.isVisible());
        const Scenario shown = travelForm ? Scenario::HoistStartUp : Scenario::TravelStartUp;
        QCOMPARE(runs.back(), shown);
        const QString mechanism = travelForm ? "hoisting" : "travel";
        QCOMPARE(captionMechanisms(results), mechanism);
        const kolvera::HoistParams hoistWork = kolvera::HoistWorkParams;
        const kolvera::TravelParams travelWork = kolvera::TravelWorkParams;

        BoxLog log;
        form->activateFromProgram(); // the click on "OK" activates the form first
        button(form, 2)->click();
        QCOMPARE(log.boxes.size(), std::size_t(1));
        QCOMPARE(log.boxes[0].text, QStringLiteral("Cannot make a visible window modal"));
        QCOMPARE(InputMode, modeAfterOk);
        QVERIFY(travelForm ? kolvera::TravelKeyboardParams.field(0) != 0.0
                           : kolvera::HoistKeyboardParams.field(0) != 0.0);
        QVERIFY(sameRecord(kolvera::HoistWorkParams, hoistWork));
        QVERIFY(sameRecord(kolvera::TravelWorkParams, travelWork));

        runs.clear();
        results.activateFromProgram(); // back into the results window
        QCOMPARE(InputMode, modeAfterActivation);
        QCOMPARE(runs, std::vector<Scenario>{shown});
        QCOMPARE(captionMechanisms(results), mechanism);
        QCOMPARE(log.boxes.size(), std::size_t(1));
    }

    // The same for a topic dialog of the other mechanism opened and cancelled while the
    // results window shows a topic: its mode must not run under the window's captions.
    void cancelledTopicDialogKeepsTheResultsWindowsMechanism_data() {
        QTest::addColumn<bool>("travelShown");
        QTest::newRow("travel shown, hoisting topics cancelled") << true;
        QTest::newRow("hoisting shown, travel topics cancelled") << false;
    }
    void cancelledTopicDialogKeepsTheResultsWindowsMechanism() {
        QFETCH(bool, travelShown);
        RealResults real(w->results);
        TForm6& results = real.window;
        std::vector<Scenario>& runs = real.runs;
        FormBase* shownTopics = travelShown ? static_cast<FormBase*>(&w->form4) : &w->form5;
        FormBase* otherTopics = travelShown ? static_cast<FormBase*>(&w->form5) : &w->form4;
        w->main.showModeless();
        runModal(shownTopics, [shownTopics] {
            edit(shownTopics, 1)->setText(QStringLiteral("4"));
            button(shownTopics, 2)->click();
        });
        settle();
        openAndCancel(otherTopics);
        QCOMPARE(InputMode, travelShown
                                ? InputModeValue::HoistTopic
                                : InputModeValue::TravelTopic); // as the dialog's show set it
        runs.clear();
        results.activateFromProgram();
        QCOMPARE(InputMode, travelShown ? InputModeValue::TravelTopic : InputModeValue::HoistTopic);
        QCOMPARE(runs, std::vector<Scenario>{travelShown ? Scenario::TravelStartUp
                                                         : Scenario::HoistStartUp});
        QCOMPARE(captionMechanisms(results), travelShown ? "travel" : "hoisting");
    }

    // Back from the modal results window the form it was opened over is active again,
    // unless the results window hid it (its close command ends with mode 10).
    void afterResultsWindowCloses() {
        w->form3.showModeless();
        fillWithFieldNumbers(&w->form3, TForm3::kEditCount);
        // Closed with the title bar: the hoisting form is the active window again.
        w->results.whileModal = [] {
            InputMode = InputModeValue::TravelTopic;
        }; // anything set meanwhile
        button(&w->form3, 2)->click();
        QCOMPARE(FormBase::lastActiveForm(), &w->form3);
        QCOMPARE(InputMode, InputModeValue::HoistKeyboard);

        // Closed with its menu command: the entry forms are hidden, mode 10 stays.
        w->results.whileModal = [this] {
            w->form2.hide();
            w->form3.hide();
            InputMode = kolvera::InputModeValue::None;
        };
        button(&w->form3, 2)->click();
        QVERIFY(!w->form3.isVisible());
        QCOMPARE(InputMode, kolvera::InputModeValue::None);
    }
};

KOLVERA_QTEST_MAIN(TestInputModes)
#include "test_input_modes.moc"
