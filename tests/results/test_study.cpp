// The study tab "Wpływ parametru" of the parameter window, driven offscreen: its 41
// values on the slider's scale, computed only when what they depend on changes (never
// while the slider moves), the marker that follows the slider, faulted values left out and
// counted, the values under the mouse taking the nearer of two points, and "Zapisz
// badanie..." byte for byte against kolvera-sim --vary ... --format csv-pl of the same
// values and column by column under its headers against the study's rows.
#include "qtest_main.h"
#include "results_window_fixture.h"
#include "exact_compare.h"
#include "study_columns.h"

#include "records/labels.h"
#include "records/numconv.h"
#include "records/params.h"
#include "records/topics.h"
#include "results/Unit6.h"
#include "analysis/dynamics.h"
#include "analysis/run.h"
#include "analysis/runtable.h"
#include "analysis/study.h"
#include "analysis/sway.h"
#include "tools/sim/run.h"
#include "ui/dialogs.h"
#include "results/studychart.h"
#include "results/whatif.h"

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QCategoryAxis>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

#include <cmath>
#include <memory>
#include <sstream>
#include <utility>

using namespace kolvera;
using kolvera::ui::WhatIfWindow;

namespace {

constexpr int kShaftDiameter = 14; // travel field "Srednica walu [mm]"
constexpr int kBacklash = 17;      // travel field "Luz zredukowany [rad]"

} // namespace

class TestStudy : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    QTemporaryDir dir;
    QString savePath;

    WhatIfWindow* openStudyTab(int field) {
        form->findChild<QAction*>(QStringLiteral("Zmianaparametru1"))->trigger();
        WhatIfWindow* w = form->whatIfWindow();
        if (!w)
            qFatal("no parameter window");
        w->runPendingUpdate();
        auto* list = child<QComboBox>(w, "ParamList");
        list->setCurrentIndex(field);
        emit list->activated(field);
        w->runPendingUpdate();
        child<QTabWidget>(w, "ViewTabs")->setCurrentIndex(1);
        return w;
    }

    // The results window again, its travel topic 1 with `field` set to `value`, braking
    // over 500 steps.
    void reopenWith(int field, double value) {
        destroyResultsWindow();
        TravelTopicParams = convertTravelTopic(1);
        TravelTopicParams.field(field) = value;
        createResultsWindow();
        form->showModeless();
        child<QSlider>("TrackBar1")->setValue(5);
        child<QRadioButton>("RadioButton2")->setChecked(true);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        recordMessageBoxes();
        ui::setDialogRunner([this](QDialog& d) {
            auto* f = qobject_cast<QFileDialog*>(&d);
            if (!f || d.objectName() != QLatin1String("SaveDialog4") || savePath.isEmpty())
                return int(QDialog::Rejected);
            f->selectFile(savePath);
            d.done(QDialog::Accepted);
            return f->result();
        });
    }

    void init() {
        boxes.clear();
        savePath.clear();
        TravelTopicParams = convertTravelTopic(1);
        InputMode = InputModeValue::TravelTopic;
        StepCount = 0;
        createResultsWindow();
        form->showModeless();
        child<QSlider>("TrackBar1")->setValue(5);
        child<QRadioButton>("RadioButton2")->setChecked(true); // braking, 500 steps
    }

    void cleanup() { destroyResultsWindow(); }

    void valuesOnTheSliderScaleAndTheMarker() {
        WhatIfWindow* w = openStudyTab(kShaftDiameter);
        const std::vector<StudyRow>& rows = w->studyRows();
        QCOMPARE(rows.size(), std::size_t(kStudyPoints));
        // Logarithmic: from a quarter to four times the working value, the working value
        // in the middle, a constant ratio between neighbours.
        const double d = TravelTopicParams.field(kShaftDiameter);
        QCOMPARE(rows.front().value, d / 4);
        QCOMPARE(rows[20].value, d);
        QVERIFY(std::abs(rows.back().value / (4 * d) - 1) < 1e-12);
        for (std::size_t k = 1; k < rows.size(); ++k)
            QVERIFY(std::abs(rows[k].value / rows[k - 1].value - std::pow(4.0, 0.05)) < 1e-9);
        // Each value is the slider's at every 50th position, to the bit.
        for (int k = 0; k < kStudyPoints; ++k)
            COMPARE_EXACTLY(
                rows[std::size_t(k)].value,
                w->scale().valueAt(k * ui::ParameterScale::kPositions / (kStudyPoints - 1)));
        // Every row is the plain row of its value.
        MechanismRecord record;
        record.travel = TravelTopicParams;
        StudyArrays arrays;
        for (std::size_t k : {std::size_t(0), std::size_t(20), std::size_t(40)}) {
            const StudyRow plain = runStudyRow(record, Scenario::TravelBraking, 500, kShaftDiameter,
                                               rows[k].value, arrays);
            QCOMPARE(studyCsvPl({rows[k]}, Mechanism::Travel, kShaftDiameter, Spacing::Even),
                     studyCsvPl({plain}, Mechanism::Travel, kShaftDiameter, Spacing::Even));
        }
        ui::StudyChart& chart = w->studyChart();
        QVERIFY(chart.logarithmic());
        QCOMPARE(chart.series(1)->count(), kStudyPoints);
        // The marker follows the slider; moving it computes no study.
        const int studies = w->studyRunCount();
        auto* slider = child<QSlider>(w, "ParamSlider");
        slider->setValue(1500);
        w->runPendingUpdate();
        QCOMPARE(w->studyRunCount(), studies);
        QCOMPARE(*chart.currentValue(), w->variantValue());
        QCOMPARE(chart.series(3)->count(), 2);
        QCOMPARE(chart.series(3)->at(0).x(), std::log10(w->variantValue()));
        // A new scenario, StepCount or parameter computes it again.
        child<QRadioButton>("RadioButton1")->setChecked(true);
        w->runPendingUpdate();
        QCOMPARE(w->studyRunCount(), studies + 1);
        child<QSlider>("TrackBar1")->setValue(6);
        w->runPendingUpdate();
        QCOMPARE(w->studyRunCount(), studies + 2);
        // The time chart's tab shown: nothing is computed for the study.
        child<QTabWidget>(w, "ViewTabs")->setCurrentIndex(0);
        child<QSlider>("TrackBar1")->setValue(7);
        w->runPendingUpdate();
        QCOMPARE(w->studyRunCount(), studies + 2);
        QVERIFY(boxes.empty());
    }

    // Between two study points the values under the mouse take the nearer one: a third
    // of the way from point i to point i + 1 reads i, two thirds read i + 1, at the first
    // and at the last pair, on the logarithmic and on the linear scale. The pointer's x is
    // the chart's own mapping of the two points, not a rounded pixel.
    void valuesUnderTheMouseTakeTheNearerPoint_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("logarithmic");
        QTest::newRow("shaft diameter, logarithmic") << kShaftDiameter << true;
        QTest::newRow("backlash from 0, linear") << kBacklash << false;
    }
    void valuesUnderTheMouseTakeTheNearerPoint() {
        QFETCH(int, field);
        QFETCH(bool, logarithmic);
        if (!logarithmic)
            reopenWith(field, 0);
        WhatIfWindow* w = openStudyTab(field);
        ui::StudyChart& chart = w->studyChart();
        QCOMPARE(chart.logarithmic(), logarithmic);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(chart.chart()->plotArea().width() > 200);
        const std::vector<ui::StudyPoint>& points = chart.points();
        QCOMPARE(points.size(), std::size_t(kStudyPoints));
        const auto plotX = [&](std::size_t k) {
            const QPointF p(chart.chartX(points[k].value), chart.axisY()->min());
            return chart.chart()->mapToPosition(p, chart.series(1)).x() -
                   chart.chart()->plotArea().left();
        };
        ui::HoverReadout* hover = chart.hover();
        for (const std::size_t i : {std::size_t(0), points.size() - 2}) {
            const double left = plotX(i);
            const double right = plotX(i + 1);
            QVERIFY2(right - left > 3, qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
            for (const auto& [fraction, expected] :
                 {std::pair{1.0 / 3, i}, std::pair{2.0 / 3, i + 1}}) {
                const QString where = QStringLiteral("%1 of the way from point %2 at x %3 to %4")
                                          .arg(fraction)
                                          .arg(i)
                                          .arg(left)
                                          .arg(right);
                hover->showAt(left + fraction * (right - left));
                QVERIFY2(hover->readoutShown(), qPrintable(where));
                QVERIFY2(hover->pointIndex() == static_cast<int>(expected),
                         qPrintable(where + QStringLiteral(": read %1").arg(hover->pointIndex())));
                QVERIFY2(hover->lines().value(0).startsWith(chart.parameterName() +
                                                            QStringLiteral(": ")),
                         qPrintable(hover->lines().value(0)));
                QCOMPARE(hover->lineX(), std::round(plotX(expected)) + 0.5);
            }
        }
        QVERIFY(boxes.empty());
    }

    void faultedValuesAreLeftOutAndCounted() {
        // A shaft diameter of 0: the results window's run faults (its error box), the
        // slider's scale is linear from 0 and the study's first value, a shaft of no
        // diameter, faults too, as do the stiffest shafts at the far end; the others are
        // drawn.
        reopenWith(kShaftDiameter, 0);
        boxes.clear();
        WhatIfWindow* w = openStudyTab(kShaftDiameter);
        QVERIFY(!w->studyChart().logarithmic());
        const std::vector<StudyRow>& rows = w->studyRows();
        QCOMPARE(rows.size(), std::size_t(kStudyPoints));
        QCOMPARE(rows.front().value, 0.0);
        QVERIFY(!rows.front().error.empty());
        int faulted = 0;
        for (const StudyRow& r : rows)
            faulted += r.error.empty() ? 0 : 1;
        QVERIFY(faulted >= 1 && faulted < kStudyPoints);
        const QString note = child<QLabel>(w, "StudyNoteLabel")->text();
        QVERIFY2(note.contains(QString::fromUtf8("błąd): %1").arg(faulted)), qPrintable(note));
        QCOMPARE(w->studyChart().points().size(), std::size_t(kStudyPoints - faulted));
        QVERIFY(w->studyChart().points().front().value > 0);
        QVERIFY(boxes.empty()); // the study shows no box
    }

    // A working value near the largest double: four times it is infinite, so the slider's
    // scale ends beyond the doubles. The study stops at the largest double; its axis
    // spans the values drawn (none: no labels), never the range of an earlier study, and
    // the note counts the rows a fault left out.
    void axisFitsTheDrawnPointsOfAStudyReachingInfinity() {
        int drawnStudies = 0;
        for (const int field : {15, 16, 17, 3}) { // shaft length, brake, backlash, resistance
            reopenWith(field, 1e308);
            boxes.clear();
            WhatIfWindow* w = openStudyTab(field);
            const QByteArray where = "field " + QByteArray::number(field);
            QVERIFY2(!std::isfinite(w->scale().highest()), where.constData());
            ui::StudyChart& chart = w->studyChart();
            QVERIFY2(chart.logarithmic(), where.constData());
            auto* axis = qobject_cast<QCategoryAxis*>(chart.axisX());
            QVERIFY(axis);
            double lo = INFINITY;
            double hi = -INFINITY;
            for (const ui::StudyPoint& p : chart.points())
                if ((p.curves[0] && std::isfinite(*p.curves[0])) ||
                    (p.curves[1] && std::isfinite(*p.curves[1]))) {
                    lo = std::min(lo, std::log10(p.value));
                    hi = std::max(hi, std::log10(p.value));
                }
            if (lo <= hi) {
                ++drawnStudies;
                const QString range = QStringLiteral(" axis %1..%2, points %3..%4")
                                          .arg(axis->min())
                                          .arg(axis->max())
                                          .arg(lo)
                                          .arg(hi);
                QVERIFY2(axis->min() <= lo && axis->max() >= hi, qPrintable(where + range));
                QVERIFY2(axis->min() >= lo - 0.5 - 1e-9 && axis->max() <= hi + 0.5 + 1e-9,
                         qPrintable(where + range));
                QVERIFY2(!axis->categoriesLabels().isEmpty(), where.constData());
            } else {
                QVERIFY2(axis->categoriesLabels().isEmpty(), where.constData());
            }
            int faulted = 0;
            for (const StudyRow& r : w->studyRows())
                faulted += r.error.empty() ? 0 : 1;
            const QString note = child<QLabel>(w, "StudyNoteLabel")->text();
            if (faulted > 0)
                QVERIFY2(note.contains(QString::fromUtf8("błąd): %1").arg(faulted)),
                         qPrintable(where + ' ' + note));
            else
                QVERIFY2(!note.contains(QString::fromUtf8("błąd")), qPrintable(where + ' ' + note));
        }
        QVERIFY(drawnStudies > 0);
    }

    // "Zapisz badanie..." column by column: under each header every line holds that
    // figure of the window's study row for the same value (a faulted row its message);
    // two columns swapped, or a caption over the wrong column, differ.
    void savedStudyColumnsUnderTheirHeaders_data() {
        QTest::addColumn<bool>("fromZero");
        QTest::newRow("shaft diameter, every run completes") << false;
        QTest::newRow("shaft diameter from 0, faulted rows") << true;
    }
    void savedStudyColumnsUnderTheirHeaders() {
        QFETCH(bool, fromZero);
        if (fromZero) {
            reopenWith(kShaftDiameter, 0);
            boxes.clear(); // the results window's own run faults at 0
        }
        WhatIfWindow* w = openStudyTab(kShaftDiameter);
        const std::vector<StudyRow>& rows = w->studyRows();
        QCOMPARE(rows.size(), std::size_t(kStudyPoints));
        QCOMPARE(rows.front().error.empty(), !fromZero);
        savePath = dir.filePath(QStringLiteral("kolumny.csv"));
        child<QPushButton>(w, "SaveStudyButton")->click();
        QVERIFY(boxes.empty());
        QFile file(savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // From a working value of 0 the values are spaced evenly, else logarithmically.
        const std::vector<std::string> faults = test_support::studyCsvPlFaults(
            file.readAll().toStdString(), rows, Mechanism::Travel, kShaftDiameter,
            fromZero ? Spacing::Even : Spacing::Logarithmic);
        QVERIFY2(faults.empty(), faults.empty() ? "" : faults.front().c_str());
    }

    void ratioRowsOfTheDynamicFactorAndPeriod() {
        // The table's last two rows: the dynamic factor and the period of the original and
        // the variant, as the dynamics window writes them, and their ratio.
        WhatIfWindow* w = openStudyTab(kShaftDiameter);
        child<QTabWidget>(w, "ViewTabs")->setCurrentIndex(0);
        child<QSlider>(w, "ParamSlider")->setValue(1400);
        w->runPendingUpdate();
        auto* grid = child<QTableWidget>(w, "ExtremesGrid");
        QCOMPARE(grid->rowCount(), 8);
        QCOMPARE(grid->verticalHeaderItem(6)->text(), QString::fromUtf8("współczynnik dynamiczny"));
        QCOMPARE(grid->verticalHeaderItem(7)->text(), QString::fromUtf8("okres drgań nietłumionych"));
        MechanismRecord original;
        original.travel = TravelTopicParams;
        const MechanismRecord variant = w->variantRecord();
        QVERIFY(variant.field(kShaftDiameter) != original.field(kShaftDiameter));
        const auto arrays = std::make_unique<ResultArrays>();
        const auto dynamicsOf = [&](const MechanismRecord& r) {
            const ScenarioResult run = runScenario(r, Scenario::TravelBraking, 500, *arrays);
            return computeRunDynamics(completedRun(r, run), nullptr);
        };
        const RunDynamics o = dynamicsOf(original);
        const RunDynamics v = dynamicsOf(variant);
        const auto shown = [](const RunDynamics& d, const char* name) {
            for (const DynamicsRow& r : dynamicsRows(d, Scenario::TravelBraking))
                if (r.name == name)
                    return QString::fromStdString(r.value);
            return QString();
        };
        QCOMPARE(grid->item(6, 0)->text(), shown(o, "współczynnik dynamiczny"));
        QCOMPARE(grid->item(6, 1)->text(), shown(v, "współczynnik dynamiczny"));
        QCOMPARE(grid->item(7, 0)->text(), shown(o, "okres drgań nietłumionych"));
        QCOMPARE(grid->item(7, 1)->text(), shown(v, "okres drgań nietłumionych"));
        QCOMPARE(grid->item(6, 2)->text(),
                 QString::fromStdString(
                     formatGeneral(*v.dynamicFactor.value / *o.dynamicFactor.value, 4)));
        QCOMPARE(grid->item(7, 2)->text(),
                 QString::fromStdString(formatGeneral(*v.period.value / *o.period.value, 4)));
        // A thicker shaft is stiffer: a shorter period.
        QVERIFY(*v.period.value < *o.period.value);
    }

    void savedStudyIsTheRunnersStudy() {
        // A parameter with working value 0: the study is linear from 0, spaced as --vary
        // spaces its values, so both give the same file for the same values.
        reopenWith(kBacklash, 0);
        WhatIfWindow* w = openStudyTab(kBacklash);
        QVERIFY(!w->studyChart().logarithmic());
        savePath = dir.filePath(QStringLiteral("badanie"));
        child<QPushButton>(w, "SaveStudyButton")->click();
        QVERIFY(boxes.empty());
        QFile file(savePath + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();

        std::string values;
        for (int i = 0; i < TravelParams::kFieldCount; ++i)
            values += (i ? ";" : "") + shortestNumberText(TravelTopicParams.field(i), ',');
        const std::string label(trimBlanks(entryFormLabel(Mechanism::Travel, kBacklash)));
        const double highest = w->scale().highest();
        const std::vector<std::string> args{
            "--mechanism", "travel",
            "--values",    values,
            "--scenario",  "braking",
            "--steps",     "500",
            "--vary",      label + "=0:" + shortestNumberText(highest, ',') + ":41",
            "--format",    "csv-pl"};
        std::ostringstream out, err;
        sim::runCommandLine(args, out, err);
        QCOMPARE(saved, QByteArray::fromStdString(out.str()));
        QCOMPARE(saved.count('\n'), kStudyPoints + 1);
    }

    // A working value W other than 0: the window spaces its 41 values logarithmically from
    // W / 4 to 4 W, and kolvera-sim --vary 'LABEL=W/4:4W:41:log' writes the same file, byte
    // for byte, with "logarytmiczny" in its spacing column. (Evenly spaced, --vary's rows
    // would differ from the window's in all but the ends.)
    void savedLogarithmicStudyIsTheRunnersLogStudy_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("working");
        QTest::newRow("shaft diameter") << kShaftDiameter << 0.0; // the topic's own value
        QTest::newRow("backlash 0,01") << kBacklash << 0.01;      // not exactly binary
    }
    void savedLogarithmicStudyIsTheRunnersLogStudy() {
        QFETCH(int, field);
        QFETCH(double, working);
        if (working != 0)
            reopenWith(field, working);
        WhatIfWindow* w = openStudyTab(field);
        QVERIFY(w->studyChart().logarithmic());
        QCOMPARE(w->studySpacing(), Spacing::Logarithmic);
        const double value = TravelTopicParams.field(field);
        savePath = dir.filePath(QStringLiteral("badanie-log"));
        child<QPushButton>(w, "SaveStudyButton")->click();
        QVERIFY(boxes.empty());
        QFile file(savePath + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.startsWith("\xEF\xBB\xBF"));
        QVERIFY(saved.contains(";rozstaw wartości\n"));
        QVERIFY(saved.contains(";logarytmiczny\n"));

        std::string values;
        for (int i = 0; i < TravelParams::kFieldCount; ++i)
            values += (i ? ";" : "") + shortestNumberText(TravelTopicParams.field(i), ',');
        const std::string label(trimBlanks(entryFormLabel(Mechanism::Travel, field)));
        const std::string range = shortestNumberText(value / 4, ',') + ":" +
                                  shortestNumberText(value * 4, ',') + ":41";
        const auto runner = [&](const std::string& spacing) {
            std::ostringstream out, err;
            sim::runCommandLine({"--mechanism", "travel", "--values", values, "--scenario",
                                 "braking", "--steps", "500", "--vary",
                                 label + "=" + range + spacing, "--format", "csv-pl"},
                                out, err);
            return QByteArray::fromStdString(out.str());
        };
        QCOMPARE(saved, runner(":log"));
        QVERIFY(saved != runner(""));
    }

    // The figure list: the load's sway against a parameter, with the rope length the sway
    // window set, and the file it saves as kolvera-sim's.
    void theLoadsSwayAgainstAParameter() {
        SwayRopeLength = 8; // as the sway window sets it
        // The backlash from 0: a study spaced evenly, as kolvera-sim --vary spaces it.
        reopenWith(kBacklash, 0);
        child<QSlider>("TrackBar1")->setValue(25); // braking over 2500 steps
        WhatIfWindow* w = openStudyTab(kBacklash);
        auto* figures = child<QComboBox>(w, "StudyFigureList");
        QCOMPARE(figures->count(), 2);
        QCOMPARE(figures->itemText(0), QString::fromUtf8("współczynniki dynamiczne"));
        QCOMPARE(figures->itemText(1), QString::fromUtf8("kołysanie ładunku"));
        QCOMPARE(figures->currentIndex(), 0);
        QVERIFY(!child<QWidget>(w, "StudyFigureList")->accessibleName().isEmpty());
        QVERIFY(!w->studyRows().front().sway); // the factors need no sway
        const int before = w->studyRunCount();
        figures->setCurrentIndex(1);
        emit figures->activated(1);
        QCOMPARE(w->studyFigure(), StudyFigure::LoadSway);
        QCOMPARE(w->studyRunCount(), before + 1);
        const std::vector<StudyRow>& rows = w->studyRows();
        QCOMPARE(rows.size(), std::size_t(kStudyPoints));
        const std::vector<double> values = w->studyValues();
        StudyArrays arrays;
        QList<QPointF> expected;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const StudyRow plain = runStudyRow(w->workingRecord(), Scenario::TravelBraking, 2500,
                                               kBacklash, values[k], arrays,
                                               SwayOptions{8, false});
            QVERIFY(rows[k].sway && plain.sway);
            QCOMPARE(rows[k].sway->ropeLength, 8.0);
            QVERIFY(rows[k].sway->residualAngle.value == plain.sway->residualAngle.value);
            if (plain.sway->residualAngle.value && plain.sway->maxAngle.value)
                expected << QPointF(values[k], *plain.sway->residualAngle.value);
        }
        ui::StudyChart& chart = w->studyChart();
        QVERIFY(expected.size() > kStudyPoints / 2);
        QCOMPARE(chart.series(1)->points(), expected);
        QCOMPARE(chart.chart()->title(), QString::fromUtf8("Kołysanie ładunku w zakresie suwaka"));
        QCOMPARE(chart.series(1)->name(), QString::fromUtf8("amplituda wahań resztkowych θ_res"));

        // A new rope length in the sway window: the study takes it when it is computed next.
        SwayRopeLength = 12;
        w->refreshStudy();
        QCOMPARE(w->studyRows().front().sway->ropeLength, 12.0);

        // "Zapisz badanie...": the file kolvera-sim --vary ... --rope 12 --format csv-pl writes.
        savePath = dir.filePath(QStringLiteral("kolysanie"));
        child<QPushButton>(w, "SaveStudyButton")->click();
        QFile file(savePath + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("amplituda wahań resztkowych [°]"));
        const std::vector<std::string> faults = test_support::studyCsvPlFaults(
            saved.toStdString(), w->studyRows(), Mechanism::Travel, kBacklash);
        QVERIFY2(faults.empty(), faults.empty() ? "" : faults.front().c_str());
        std::string typed;
        for (int i = 0; i < TravelParams::kFieldCount; ++i)
            typed += (i ? ";" : "") + shortestNumberText(TravelTopicParams.field(i), ',');
        const std::string label(trimBlanks(entryFormLabel(Mechanism::Travel, kBacklash)));
        std::ostringstream out, err;
        sim::runCommandLine({"--mechanism", "travel", "--values", typed, "--scenario", "braking",
                             "--steps", "2500", "--vary",
                             label + "=0:" + shortestNumberText(w->scale().highest(), ',') + ":41",
                             "--rope", "12", "--format", "csv-pl"},
                            out, err);
        QCOMPARE(saved, QByteArray::fromStdString(out.str()));
        SwayRopeLength.reset();
    }

    // The rope length, last in the travel parameters: the runs stay as they are, the study
    // shows the sway against it.
    void theRopeLengthIsAParameter() {
        child<QSlider>("TrackBar1")->setValue(25);
        const int rope = TravelParams::kFieldCount;
        WhatIfWindow* w = openStudyTab(rope);
        QCOMPARE(w->field(), rope);
        QCOMPARE(w->studyFigure(), StudyFigure::LoadSway);
        QCOMPARE(child<QComboBox>(w, "StudyFigureList")->currentIndex(), 1);
        // From a quarter to four times the default 10 m.
        QCOMPARE(w->scale().lowest(), kDefaultRopeLength / 4);
        QCOMPARE(w->scale().highest(), kDefaultRopeLength * 4);
        const MechanismRecord variant = w->variantRecord();
        for (int i = 0; i < TravelParams::kFieldCount; ++i)
            QCOMPARE(variant.field(i), w->workingRecord().field(i));
        QVERIFY(!child<QPushButton>(w, "SaveVariantButton")->isEnabled());
        QVERIFY(child<QLabel>(w, "StatusLabel")->text().startsWith(QString::fromUtf8("Długość liny")));
        const std::vector<StudyRow>& rows = w->studyRows();
        const std::vector<double> values = w->studyValues();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            QCOMPARE(rows[k].dt, rows.front().dt);
            QVERIFY(rows[k].sway);
            QCOMPARE(rows[k].sway->ropeLength, values[k]);
        }
        QCOMPARE(w->studyChart().parameterName(), QString::fromUtf8("Długość liny [m]"));
        // Another parameter again: the variant can be saved.
        auto* list = child<QComboBox>(w, "ParamList");
        list->setCurrentIndex(kShaftDiameter);
        emit list->activated(kShaftDiameter);
        w->runPendingUpdate();
        QVERIFY(child<QPushButton>(w, "SaveVariantButton")->isEnabled());
        QVERIFY(child<QLabel>(w, "StatusLabel")->text().isEmpty());
    }
};

KOLVERA_QTEST_MAIN(TestStudy)
#include "test_study.moc"
