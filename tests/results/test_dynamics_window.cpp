// The window "Wskaźniki dynamiczne" of the results window, driven offscreen: where it
// opens and how it closes, that it follows the runs (and computes nothing while
// closed), its table and "Kopiuj" text against the dynamics of a plain run of the same
// record, and the chart's marks, which show only while it is open and Series1 unscaled.
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "drawing/chart.h"
#include "drawing/dynamicsview.h"
#include "records/params.h"
#include "records/topics.h"
#include "results/Unit6.h"
#include "results/dynamicswindow.h"
#include "analysis/hoistfactor.h"
#include "analysis/run.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

#include <memory>
#include <optional>

using namespace kolvera;
using kolvera::ui::DynamicsWindow;

class TestDynamicsWindow : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    std::unique_ptr<ResultArrays> plain = std::make_unique<ResultArrays>();
    std::unique_ptr<ResultArrays> check = std::make_unique<ResultArrays>();

    DynamicsWindow* openDynamics() {
        form->findChild<QAction*>(QStringLiteral("Wskaznikidynamiczne1"))->trigger();
        DynamicsWindow* w = form->dynamicsWindow();
        if (!w)
            qFatal("no dynamics window");
        return w;
    }
    // The dynamics of a plain run of the working record, as the window should show them.
    ui::DynamicsView expected(Scenario s, int steps) {
        MechanismRecord r;
        r.mechanism = mechanismOf(s);
        r.travel = TravelWorkParams;
        r.hoist = HoistWorkParams;
        const ScenarioResult run = runScenario(r, s, steps, *plain);
        ui::DynamicsView v = ui::dynamicsView(r, run, check.get());
        // A hoisting start-up's rows end with the hoist load factor of the chosen classes.
        ui::setHoistFactor(v, r, HoistFactorSettings);
        return v;
    }
    QStringList shownRows(DynamicsWindow* w) {
        auto* grid = child<QTableWidget>(w, "DynamicsGrid");
        QStringList rows;
        for (int r = 0; r < grid->rowCount(); ++r)
            rows << grid->item(r, 0)->text() + '|' + grid->item(r, 1)->text() + '|' +
                        grid->item(r, 2)->text();
        return rows;
    }
    static QStringList rowsOf(const ui::DynamicsView& v) {
        QStringList rows;
        for (const DynamicsRow& r : v.rows)
            rows << QString::fromStdString(r.name + '|' + r.value + '|' + r.unit);
        return rows;
    }

private slots:
    void initTestCase() { recordMessageBoxes(); }

    void init() { showOnTravelTopic1(); }

    void cleanup() { destroyResultsWindow(); }

    void menusOpenOneWindow() {
        auto* analiza = child<QMenu>("Analiza1");
        QStringList texts;
        for (QAction* a : analiza->actions())
            texts << a->text();
        QVERIFY(texts.contains(QString::fromUtf8("&Wskaźniki dynamiczne...")));
        auto* popup = child<QMenu>("PopupMenu1");
        QAction* fromPopup = nullptr;
        for (QAction* a : popup->actions())
            if (a->objectName() == QLatin1String("Wskaznikidynamiczne2"))
                fromPopup = a;
        QVERIFY(fromPopup);
        QCOMPARE(fromPopup->text(), QString::fromUtf8("W&skaźniki dynamiczne..."));

        // Runs with the window never opened make no window and no marks.
        QVERIFY(!form->dynamicsWindow());
        child<QCheckBox>("CheckBox4")->setChecked(false);
        QVERIFY(!form->resultsChart().marks().any());
        fromPopup->trigger();
        DynamicsWindow* w = form->dynamicsWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Wskaźniki dynamiczne"));
        // The same window again from the main menu.
        QCOMPARE(openDynamics(), w);
        QCOMPARE(form->findChildren<DynamicsWindow*>().size(), 1);
        // Every control the user reaches has a name for assistive technology.
        for (const char* name : {"DynamicsGrid", "CopyButton", "CloseButton", "VerdictLabel"})
            QVERIFY2(!child<QWidget>(w, name)->accessibleName().isEmpty(), name);
    }

    void opensCentredClosesAndKeepsItsPlace() {
        form->setWindowState(Qt::WindowNoState);
        form->setGeometry(100, 80, 1000, 700);
        DynamicsWindow* w = openDynamics();
        const QPoint centre = w->geometry().center();
        const QPoint ownerCentre = form->geometry().center();
        QVERIFY2((centre - ownerCentre).manhattanLength() <= 40,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(ownerCentre.x())
                                .arg(ownerCentre.y())));
        // Escape closes it.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Moved and closed by the title bar's button (a close event), it opens where it was.
        openDynamics();
        w->move(w->pos() + QPoint(37, 21));
        const QPoint left = w->pos();
        w->close();
        QVERIFY(!w->isVisible());
        openDynamics();
        QCOMPARE(w->pos(), left);
        // Hidden with the results window.
        form->hide();
        QVERIFY(!w->isVisible());
    }

    void followsTheRunsAndCopiesItsTable() {
        DynamicsWindow* w = openDynamics();
        const ui::DynamicsView startUp = expected(Scenario::TravelStartUp, 100);
        QVERIFY(!startUp.rows.empty());
        QCOMPARE(shownRows(w), rowsOf(startUp));
        QCOMPARE(child<QLabel>(w, "VerdictLabel")->text(), startUp.verdict);
        // The whole table is seen, the sentence below it.
        auto* grid = child<QTableWidget>(w, "DynamicsGrid");
        QVERIFY(grid->height() >=
                grid->horizontalHeader()->height() + grid->verticalHeader()->length());
        QVERIFY(child<QLabel>(w, "VerdictLabel")->geometry().top() >= grid->geometry().bottom());
        QVERIFY(child<QLabel>(w, "HeadingLabel")->text().contains(QStringLiteral("100")));

        // The slider and the scenario buttons: the window follows every run.
        child<QSlider>("TrackBar1")->setValue(25);
        child<QRadioButton>("RadioButton2")->setChecked(true);
        const ui::DynamicsView braking = expected(Scenario::TravelBraking, 2500);
        QCOMPARE(shownRows(w), rowsOf(braking));
        QVERIFY(child<QLabel>(w, "HeadingLabel")->text().contains(QStringLiteral("2500")));
        QVERIFY(rowsOf(braking) != rowsOf(startUp));

        // "Kopiuj": one line per row, name TAB value as shown TAB unit.
        QGuiApplication::clipboard()->clear();
        child<QPushButton>(w, "CopyButton")->click();
        std::string text;
        for (const DynamicsRow& r : braking.rows)
            text += r.name + '\t' + r.value + '\t' + r.unit + '\n';
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(text));
    }

    void followsARunThatFaultsAndTheNextOne() {
        DynamicsWindow* w = openDynamics();
        auto* grid = child<QTableWidget>(w, "DynamicsGrid");
        // Opened over a run, then a run of a record of zeros faults: no table.
        const TravelParams good = TravelWorkParams;
        TravelWorkParams = TravelParams{};
        child<QSlider>("TrackBar1")->setValue(3);
        QCOMPARE(grid->rowCount(), 0);
        // The next good run shows its own dynamics, not those the faulted run began.
        TravelWorkParams = good;
        child<QSlider>("TrackBar1")->setValue(4);
        QCOMPARE(shownRows(w), rowsOf(expected(Scenario::TravelStartUp, 400)));
        // A hoisting record (its start-up keeps the start at index 1) the same way.
        destroyResultsWindow();
        HoistWorkParams = convertHoistTopic(7);
        InputMode = InputModeValue::HoistKeyboard;
        HoistKeyboardParams = HoistWorkParams;
        createResultsWindow();
        form->showModeless();
        w = openDynamics();
        struct Case {
            const char* radio;
            Scenario scenario;
            int position;
        };
        for (const Case& c : {Case{"RadioButton1", Scenario::HoistStartUp, 12},
                              Case{"RadioButton3", Scenario::HoistLowering, 25}}) {
            child<QSlider>("TrackBar1")->setValue(c.position);
            child<QRadioButton>(c.radio)->click();
            QCOMPARE(shownRows(w), rowsOf(expected(c.scenario, c.position * 100)));
        }
    }

    // The hoisting start-up's group of the crane standard: the classes chosen change the
    // standard's phi2 row (phi2,min + beta2 v_h) and the sentence, a drive class with a
    // creep speed asks for it and takes it typed with a comma, the choice is remembered
    // for the program's run; braking and travel have no group.
    void hoistClassesGivePhi2OfTheStandard() {
        destroyResultsWindow();
        HoistFactorSettings = {};
        HoistWorkParams = convertHoistTopic(1);
        InputMode = InputModeValue::HoistKeyboard;
        HoistKeyboardParams = HoistWorkParams;
        createResultsWindow();
        form->showModeless();
        child<QSlider>("TrackBar1")->setValue(25);
        DynamicsWindow* w = openDynamics();
        auto* group = child<QGroupBox>(w, "HoistClassGroup");
        auto* hc = child<QComboBox>(w, "HoistingClassList");
        auto* hd = child<QComboBox>(w, "DriveClassList");
        auto* creep = child<QLineEdit>(w, "CreepSpeedEdit");
        auto* sentence = child<QLabel>(w, "HoistFactorLabel");
        QVERIFY(group->isVisible());
        QVERIFY(!hc->accessibleName().isEmpty() && !hd->accessibleName().isEmpty() &&
                !creep->accessibleName().isEmpty());
        QCOMPARE(hc->currentText().left(3), QStringLiteral("HC2"));
        QCOMPARE(hd->currentText().left(3), QStringLiteral("HD1"));
        QVERIFY(creep->isHidden());
        QCOMPARE(shownRows(w), rowsOf(expected(Scenario::HoistStartUp, 2500)));

        const double vhMax = maxHookSpeed(HoistWorkParams);
        const auto phi2Row = [&] {
            auto* grid = child<QTableWidget>(w, "DynamicsGrid");
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 0)->text() == QStringLiteral("φ2 (norma)"))
                    return grid->item(r, 1)->text();
            return QString();
        };
        const auto shown = [](double v) { return QString::fromStdString(formatGeneral(v, 4)); };
        QCOMPARE(phi2Row(), shown(1.10 + 0.34 * vhMax));
        QVERIFY(sentence->text().startsWith(QStringLiteral("φ2 według normy = ")));

        // HC4 with HD4: half the hook's speed.
        hc->setCurrentIndex(3);
        emit hc->activated(3);
        hd->setCurrentIndex(3);
        emit hd->activated(3);
        QCOMPARE(phi2Row(), shown(1.20 + 0.68 * 0.5 * vhMax));
        QVERIFY(sentence->text().contains(QStringLiteral("HC4, HD4")));
        QCOMPARE(HoistFactorSettings.hoistingClass, HoistingClass::HC4);

        // HD2 needs the creep speed: asked for, then typed with a decimal comma.
        hd->setCurrentIndex(1);
        emit hd->activated(1);
        QVERIFY(creep->isVisible());
        QVERIFY(sentence->text().contains(QStringLiteral("wymaga prędkości pełzającej")));
        QTest::keyClicks(creep, QStringLiteral("abc"));
        QVERIFY(child<QLabel>(w, "CreepSpeedProblem")->isVisible());
        creep->clear();
        QTest::keyClicks(creep, QStringLiteral("0,05"));
        QVERIFY(child<QLabel>(w, "CreepSpeedProblem")->isHidden());
        QCOMPARE(phi2Row(), shown(1.20 + 0.68 * 0.05));
        QCOMPARE(HoistFactorSettings.creepSpeed, std::optional<double>(0.05));

        // "Kopiuj" carries the rows of the standard too.
        QGuiApplication::clipboard()->clear();
        child<QPushButton>(w, "CopyButton")->click();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("φ2 (norma)\t")));

        // Braking has no group; the start-up again shows the classes kept.
        child<QRadioButton>("RadioButton2")->click();
        QVERIFY(group->isHidden());
        child<QRadioButton>("RadioButton1")->click();
        QVERIFY(group->isVisible());
        QCOMPARE(hd->currentText().left(3), QStringLiteral("HD2"));
        QCOMPARE(creep->text(), QStringLiteral("0,05"));
        HoistFactorSettings = {};
    }

    void zeroStepAndFaultedRunsAreExplained() {
        // Hoisting with a short rope: dt = 0, every point at rest; the window says why.
        destroyResultsWindow();
        HoistWorkParams = convertHoistTopic(1);
        HoistWorkParams.liftHeight = 0.5;
        InputMode = InputModeValue::HoistKeyboard; // hoisting from the keyboard: the working record
                                                   // as it is
        HoistKeyboardParams = HoistWorkParams;
        createResultsWindow();
        form->showModeless();
        DynamicsWindow* w = openDynamics();
        QVERIFY2(child<QLabel>(w, "VerdictLabel")
                     ->text()
                     .startsWith(QString::fromUtf8("Krok całkowania równy 0")),
                 qPrintable(child<QLabel>(w, "VerdictLabel")->text()));
        // A run that faults (a hoisting record of zeros) has no dynamics: a sentence, an
        // empty table, no marks, no error box from the window.
        destroyResultsWindow();
        HoistKeyboardParams = HoistParams{};
        createResultsWindow();
        form->showModeless();
        const auto boxesBefore = boxes.size();
        w = openDynamics();
        QCOMPARE(boxes.size(), boxesBefore);
        QCOMPARE(child<QTableWidget>(w, "DynamicsGrid")->rowCount(), 0);
        QVERIFY(child<QLabel>(w, "VerdictLabel")->text().contains(QString::fromUtf8("błąd")));
        QVERIFY(!form->resultsChart().marks().any());
    }

    void marksOnlyWhileOpenAndUnscaled() {
        ui::ResultsChart& chart = form->resultsChart();
        DynamicsWindow* w = openDynamics();
        // After a run every box is checked, Series1 scaled: no marks.
        QVERIFY(!chart.marks().any());
        QVERIFY(!chart.steadySeries());
        child<QCheckBox>("CheckBox4")->setChecked(false);
        // 100 steps are too short for topic 1's start-up: the steady value is marked, the
        // peak, which a longer run may still exceed, is not.
        const ui::DynamicsView tooShort = expected(Scenario::TravelStartUp, 100);
        QVERIFY(!tooShort.marks.peak && tooShort.marks.steady);
        QVERIFY(!chart.marks().peak);
        QCOMPARE(*chart.marks().steady, *tooShort.marks.steady);
        // At 200 steps it covers: both marks.
        child<QSlider>("TrackBar1")->setValue(2);
        child<QCheckBox>("CheckBox4")->setChecked(false);
        const ui::DynamicsView v = expected(Scenario::TravelStartUp, 200);
        QVERIFY(v.marks.peak && v.marks.steady);
        QCOMPARE(*chart.marks().peak, *v.marks.peak);
        QCOMPARE(*chart.marks().steady, *v.marks.steady);
        QVERIFY(chart.steadySeries());
        // The peak lies on the drawn Series1: its largest value, at a drawn point's time.
        QCOMPARE(v.marks.peak->y(), chart.maxY(1));
        bool onAPoint = false;
        for (const QPointF& p : chart.points(1))
            onAPoint = onAPoint || (p.x() == v.marks.peak->x() && p.y() == v.marks.peak->y());
        QVERIFY(onAPoint);
        // Series1 hidden, or scaled again: no marks.
        child<QCheckBox>("CheckBox1")->setChecked(false);
        QVERIFY(!chart.marks().any());
        child<QCheckBox>("CheckBox1")->setChecked(true);
        QVERIFY(chart.marks().any());
        child<QCheckBox>("CheckBox4")->setChecked(true);
        QVERIFY(!chart.marks().any());
        child<QCheckBox>("CheckBox4")->setChecked(false);
        QVERIFY(chart.marks().any());
        // Closed: the chart is as without the window.
        w->close();
        QVERIFY(!chart.marks().any());
        QVERIFY(!chart.steadySeries());
        // A run while closed leaves no marks and does not touch the window.
        const QStringList before = shownRows(w);
        child<QSlider>("TrackBar1")->setValue(5);
        QVERIFY(!chart.marks().any());
        QCOMPARE(shownRows(w), before);
    }

    // A run too short for its dynamics says where the slider has to go, and the button
    // puts it there: the slider's own handler runs the scenario, and the window then shows
    // the covering run, with the advice and the button gone.
    void coverButtonMovesTheSliderToTheCoveringPosition() {
        DynamicsWindow* w = openDynamics();
        auto* advice = child<QLabel>(w, "AdviceLabel");
        auto* button = child<QPushButton>(w, "CoverButton");
        // Travel topic 1's start-up at 100 steps does not cover; 200 do.
        const ui::DynamicsView tooShort = expected(Scenario::TravelStartUp, 100);
        QVERIFY(tooShort.dynamics.coverage && !tooShort.dynamics.coverage->covered);
        QVERIFY(advice->isVisible());
        QCOMPARE(advice->text(),
                 QString::fromUtf8("Przesuń suwak na pozycję 2 (200 kroków) lub dalej."));
        QVERIFY(button->isVisible() && button->isEnabled());
        QCOMPARE(button->text(), QString::fromUtf8("Przesuń &suwak na pozycję 2"));
        QVERIFY(!button->accessibleName().isEmpty());
        const auto boxesBefore = boxes.size();
        button->click();
        QCOMPARE(child<QSlider>("TrackBar1")->value(), 2);
        QCOMPARE(StepCount, 200);
        QCOMPARE(boxes.size(), boxesBefore);
        const ui::DynamicsView covering = expected(Scenario::TravelStartUp, 200);
        QCOMPARE(shownRows(w), rowsOf(covering));
        QVERIFY(child<QLabel>(w, "HeadingLabel")->text().contains(QStringLiteral("200")));
        QVERIFY(!advice->isVisible() && !button->isVisible());
        // The chart shows what the slider moved by hand shows: the same run.
        const QList<QPointF> byButton = form->resultsChart().points(1);
        child<QSlider>("TrackBar1")->setValue(3);
        child<QSlider>("TrackBar1")->setValue(2);
        QCOMPARE(form->resultsChart().points(1), byButton);
    }

    // Beyond the slider's reach the advice names the runner and no button is offered.
    void adviceWithoutAButtonBeyondTheSlider() {
        // Hoisting topic 7's start-up at 100 steps needs 400.
        HoistWorkParams = convertHoistTopic(7);
        const ui::DynamicsView v = expected(Scenario::HoistStartUp, 100);
        const ui::CoverageAdvice within = ui::coverageAdvice(v, 2500);
        QCOMPARE(within.position, std::optional<int>(4));
        QCOMPARE(within.text,
                 QString::fromUtf8("Przesuń suwak na pozycję 4 (400 kroków) lub dalej."));
        const ui::CoverageAdvice beyond = ui::coverageAdvice(v, 300);
        QVERIFY(!beyond.position);
        QCOMPARE(beyond.text, QString::fromUtf8("Potrzeba więcej niż 300 kroków, ile daje suwak: "
                                                "kolvera-sim --steps 400."));
        // A run that covers has none.
        QCOMPARE(ui::coverageAdvice(expected(Scenario::HoistStartUp, 400), 2500).text, QString());

        DynamicsWindow* w = openDynamics();
        auto* advice = child<QLabel>(w, "AdviceLabel");
        auto* button = child<QPushButton>(w, "CoverButton");
        w->showCoverageAdvice(beyond.text, beyond.position);
        QVERIFY(advice->isVisible());
        QCOMPARE(advice->text(), beyond.text);
        QVERIFY(!button->isVisible());
        w->showCoverageAdvice(QString(), std::nullopt);
        QVERIFY(!advice->isVisible() && !button->isVisible());
    }

    // Implausible data run with their notes; a run that faults says why, naming the field,
    // and leaves nothing to copy.
    void notesAndTheCauseOfAFault() {
        DynamicsWindow* w = openDynamics();
        auto* notes = child<QLabel>(w, "NotesLabel");
        auto* copy = child<QPushButton>(w, "CopyButton");
        auto* grid = child<QTableWidget>(w, "DynamicsGrid");
        auto* verdict = child<QLabel>(w, "VerdictLabel");
        auto* slider = child<QSlider>("TrackBar1");
        QVERIFY(!notes->isVisible()); // a built-in topic has none
        QVERIFY(copy->isEnabled());
        const TravelParams good = TravelWorkParams;

        TravelWorkParams.gearEfficiency = 1.5;
        slider->setValue(3);
        QVERIFY(notes->isVisible());
        QVERIFY2(notes->text().contains(QString::fromUtf8(
                     "Sprawnosc reduktora = 1,5: sprawność nie może przekraczać 1.")),
                 qPrintable(notes->text()));
        QVERIFY(grid->rowCount() > 0);
        QVERIFY(copy->isEnabled());

        // The specified message box stays as it was; the window adds the cause.
        TravelWorkParams = good;
        TravelWorkParams.motorSpeed = 0;
        const auto boxesBefore = boxes.size();
        slider->setValue(4);
        QCOMPARE(boxes.size(), boxesBefore + 1);
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY(!copy->isEnabled());
        QVERIFY2(verdict->text().startsWith(QString::fromUtf8(
                     "Obliczenia przebiegu przerwał błąd: nie ma wskaźników dynamicznych.")),
                 qPrintable(verdict->text()));
        QVERIFY2(verdict->text().contains(
                     QString::fromUtf8("Dzielenie przez zero: Predkosc obrotowa silnika "
                                       "[obr/min] = 0, a model dzieli przez tę wartość.")),
                 qPrintable(verdict->text()));
        QVERIFY(notes->text().contains(QStringLiteral("Predkosc obrotowa silnika [obr/min] = 0")));

        // Good data again: a table to copy, no notes.
        TravelWorkParams = good;
        slider->setValue(5);
        QVERIFY(grid->rowCount() > 0);
        QVERIFY(copy->isEnabled());
        QVERIFY(!notes->isVisible());
    }

    // Travel braking: the instant the trolley stops is marked on the chart while the
    // window is open, whatever the scaling (it marks a time), and named in the notes.
    void trolleysStopIsMarkedWhileOpen() {
        TravelWorkParams = convertTravelTopic(3);
        ui::ResultsChart& chart = form->resultsChart();
        DynamicsWindow* w = openDynamics();
        child<QSlider>("TrackBar1")->setValue(25);
        child<QRadioButton>("RadioButton2")->setChecked(true);
        const ui::DynamicsView braking = expected(Scenario::TravelBraking, 2500);
        QVERIFY(braking.dynamics.stopTime.has());
        QVERIFY(braking.marks.stop);
        QCOMPARE(*braking.marks.stop, *braking.dynamics.stopTime.value);
        QVERIFY(child<QCheckBox>("CheckBox4")->isChecked()); // Series1 scaled
        QVERIFY(chart.marks().stop);
        QCOMPARE(*chart.marks().stop, *braking.marks.stop);
        QVERIFY(child<QLabel>(w, "NotesLabel")
                    ->text()
                    .contains(QString::fromUtf8("Wózek zatrzymuje się po")));
        // Unscaled: with the other marks.
        child<QCheckBox>("CheckBox4")->setChecked(false);
        QVERIFY(chart.marks().stop && chart.marks().steady);
        // A start-up has no stop; closed, no marks at all.
        child<QRadioButton>("RadioButton1")->setChecked(true);
        QVERIFY(!chart.marks().stop);
        child<QRadioButton>("RadioButton2")->setChecked(true);
        QVERIFY(chart.marks().stop);
        w->close();
        QVERIFY(!chart.marks().any());
    }
};

KOLVERA_QTEST_MAIN(TestDynamicsWindow)
#include "test_dynamics_window.moc"
