// The parameter study window "Zmiana parametru", driven by its controls offscreen: its
// curves against plain runs of the same records, what it leaves untouched, coalescing of
// changes, faults, following the results window, and input while that window is modal.
#include "exact_compare.h"
#include "qtest_main.h"
#include "results_window_fixture.h"

#include "drawing/chart.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/params.h"
#include "records/recordfile.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "results/Unit6.h"
#include "analysis/arrays.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/series.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/messages.h"
#include "ui/registry.h"
#include "results/whatif.h"

#include <QAction>
#include <QChartView>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace kolvera;
using kolvera::ui::FormBase;
using kolvera::ui::WhatIfWindow;

namespace {

constexpr int kShaftDiameter = 14; // travel field "Srednica walu [mm]"
constexpr int kBacklash = 17;      // travel field "Luz zredukowany [rad]"

// Everything the results window and the program's module-level state hold that the
// study must leave as it was.
struct ProgramState {
    TravelParams travelKeyboard, travelTopic, travelWork;
    HoistParams hoistKeyboard, hoistWork;
    InputModeValue inputMode = InputModeValue::TravelTopic;
    int stepCount = 0;
    std::unique_ptr<ResultArrays> results = std::make_unique<ResultArrays>();
    TravelCoefficients travelCoefficients;
    HoistCoefficients hoistCoefficients;
    SeriesExtremes extremes;
    SeriesScaling scaling;
    std::vector<QList<QPointF>> chartPoints;
    QStringList texts; // titles, readouts, list selections, slider, buttons

    static ProgramState take(TForm6& form) {
        ProgramState s;
        s.travelKeyboard = TravelKeyboardParams;
        s.travelTopic = TravelTopicParams;
        s.travelWork = TravelWorkParams;
        s.hoistKeyboard = HoistKeyboardParams;
        s.hoistWork = HoistWorkParams;
        s.inputMode = InputMode;
        s.stepCount = StepCount;
        *s.results = Results;
        s.travelCoefficients = LastTravelCoefficients;
        s.hoistCoefficients = LastHoistCoefficients;
        s.extremes = LastSeriesExtremes;
        s.scaling = LastSeriesScaling;
        ui::ResultsChart& c = form.resultsChart();
        for (int n = 1; n <= 3; ++n) {
            s.chartPoints.push_back(c.points(n));
            s.texts << c.seriesTitle(n);
        }
        s.texts << c.titleText();
        // The results window's own controls (the study window is a child of it).
        for (auto* e : form.findChildren<QLineEdit*>())
            if (e->window() == &form)
                s.texts << e->objectName() + '=' + e->text();
        for (auto* b : form.findChildren<QComboBox*>())
            if (b->window() == &form)
                s.texts << b->objectName() + '=' + QString::number(b->currentIndex());
        for (auto* r : form.findChildren<QRadioButton*>())
            s.texts << r->objectName() + '=' + QString::number(r->isChecked());
        s.texts << QString::number(form.findChild<QSlider*>(QStringLiteral("TrackBar1"))->value());
        return s;
    }

    template <typename T> static bool same(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    void compare(const ProgramState& o) const {
        QVERIFY(same(travelKeyboard, o.travelKeyboard));
        QVERIFY(same(travelTopic, o.travelTopic));
        QVERIFY(same(travelWork, o.travelWork));
        QVERIFY(same(hoistKeyboard, o.hoistKeyboard));
        QVERIFY(same(hoistWork, o.hoistWork));
        QCOMPARE(inputMode, o.inputMode);
        QCOMPARE(stepCount, o.stepCount);
        QVERIFY(same(*results, *o.results));
        QVERIFY(same(travelCoefficients, o.travelCoefficients));
        QVERIFY(same(hoistCoefficients, o.hoistCoefficients));
        QVERIFY(same(extremes, o.extremes));
        QVERIFY(same(scaling, o.scaling));
        QVERIFY(chartPoints == o.chartPoints);
        QCOMPARE(texts, o.texts);
    }
};

// The working record as the runs read it, built here on its own.
MechanismRecord workRecordOf(Mechanism m) {
    MechanismRecord r;
    r.mechanism = m;
    r.travel = TravelWorkParams;
    r.hoist = HoistWorkParams;
    return r;
}

} // namespace

class TestWhatIf : public QObject, kolvera::test_support::ResultsWindowFixture {
    Q_OBJECT

    std::unique_ptr<ResultArrays> plainArrays = std::make_unique<ResultArrays>();

    WhatIfWindow* openStudy() {
        form->findChild<QAction*>(QStringLiteral("Zmianaparametru1"))->trigger();
        WhatIfWindow* w = form->whatIfWindow();
        if (!w)
            qFatal("no study window");
        w->runPendingUpdate();
        return w;
    }
    // A user's pick from the parameter list, typing into the value edit, a slider move.
    void pickParameter(WhatIfWindow* w, int field) {
        auto* list = child<QComboBox>(w, "ParamList");
        list->setCurrentIndex(field);
        emit list->activated(field);
        w->runPendingUpdate();
    }
    void type(WhatIfWindow* w, const char* text) {
        auto* edit = child<QLineEdit>(w, "ParamEdit");
        edit->setText(QString::fromUtf8(text));
        emit edit->textEdited(edit->text());
        w->runPendingUpdate();
    }
    void moveSlider(WhatIfWindow* w, int position) {
        child<QSlider>(w, "ParamSlider")->setValue(position);
        w->runPendingUpdate();
    }
    // The highest point of the six curves, which a fitted frame has at its top.
    double highestPoint(WhatIfWindow* w) {
        double highest = -1e300;
        for (int n = 1; n <= 3; ++n)
            for (const QList<QPointF>& p : {w->chart().points(n), w->chart().comparisonPoints(n)})
                for (const QPointF& q : p)
                    highest = std::max(highest, q.y());
        return highest;
    }
    QString status(WhatIfWindow* w) { return child<QLabel>(w, "StatusLabel")->text(); }
    QString cell(WhatIfWindow* w, int row, int column) {
        return child<QTableWidget>(w, "ExtremesGrid")->item(row, column)->text();
    }

    // The study's curves against plain runs of the working record and of `variant`, as
    // the study draws them: Series1 of both with the original run's scaling.
    void checkCurves(WhatIfWindow* w, const MechanismRecord& variant) {
        const Scenario s = *w->scenario();
        const int steps = w->steps();
        auto originalArrays = std::make_unique<ResultArrays>();
        const ScenarioResult original =
            runScenario(workRecordOf(mechanismOf(s)), s, steps, *originalArrays);
        const ScenarioResult plain = runScenario(variant, s, steps, *plainArrays);
        const SeriesScaling* scaling = original.scalingOk ? &original.scaling : nullptr;
        ui::ResultsChart& c = w->chart();
        // Each run at the simulated times of its own time step.
        const double dtO = original.dt();
        const double dtV = plain.dt();
        QCOMPARE(c.comparisonPoints(1), ui::series1Points(*originalArrays, steps, s, dtO, scaling));
        QCOMPARE(c.comparisonPoints(2), ui::arrayPoints(originalArrays->a2, steps, s, dtO));
        QCOMPARE(c.comparisonPoints(3), ui::arrayPoints(originalArrays->a3, steps, s, dtO));
        QCOMPARE(c.points(1), ui::series1Points(*plainArrays, steps, s, dtV, scaling));
        QCOMPARE(c.points(2), ui::arrayPoints(plainArrays->a2, steps, s, dtV));
        QCOMPARE(c.points(3), ui::arrayPoints(plainArrays->a3, steps, s, dtV));
        QCOMPARE(c.pointCount(2), steps);
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(cell(w, row, 0),
                     QString::fromStdString(extremeText(original.extremes, row, isTravel(s))));
            QCOMPARE(cell(w, row, 1),
                     QString::fromStdString(extremeText(plain.extremes, row, isTravel(s))));
            // The ratio variant / original, of the unrounded extremes (none to a 0).
            const double o = extremeOf(original.extremes, row);
            const double v = extremeOf(plain.extremes, row);
            QCOMPARE(cell(w, row, 2), o == 0 ? QString::fromUtf8("—")
                                             : QString::fromStdString(formatGeneral(v / o, 4)));
        }
    }
    static double extremeOf(const SeriesExtremes& e, int row) {
        const double values[] = {e.max1, e.min1, e.max2, e.min2, e.max3, e.min3};
        return values[row];
    }
    // Whether some extreme of the variant differs from the original's by more than the
    // ratio's four digits show, so that the ratio column is checked where it tells.
    bool ratiosTell(WhatIfWindow* w) {
        for (int row = 0; row < 6; ++row) {
            const QString r = cell(w, row, 2);
            if (r != QStringLiteral("1") && r != QString::fromUtf8("—"))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase() { recordMessageBoxes(); }

    void init() { showOnTravelTopic1(); }

    void cleanup() {
        // A test that stopped early leaves its stand-in user pointing at its locals.
        ui::setDialogRunner({});
        destroyResultsWindow();
        QVERIFY(boxes.empty());
    }

    void menusOpenTheWindowOwnedByTheResultsWindow() {
        auto* bar = child<QMenuBar>(form.get(), "MainMenu1");
        const QList<QAction*> menus = bar->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("&Plik"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Analiza"));
        QCOMPARE(menus[1]->menu()->actions().at(0)->text(), QStringLiteral("&Zmiana parametru..."));
        // The same item in the chart's pop-up menu opens the same window.
        auto* popupItem = form->findChild<QAction*>(QStringLiteral("Zmianaparametru2"));
        QVERIFY(popupItem);
        QVERIFY(child<QMenu>(form.get(), "PopupMenu1")->actions().contains(popupItem));
        popupItem->trigger();
        WhatIfWindow* w = form->whatIfWindow();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->updatePending()); // filled by the update that follows at once
        QCoreApplication::processEvents();
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Zmiana parametru"));
        QVERIFY(w->isWindow());
        QCOMPARE(w->parentWidget(), form.get());
        form->findChild<QAction*>(QStringLiteral("Zmianaparametru1"))->trigger();
        QCOMPARE(form->whatIfWindow(), w);

        auto* list = child<QComboBox>(w, "ParamList");
        QCOMPARE(list->count(), 19);
        QCOMPARE(list->itemText(6), QStringLiteral("Przelozenie reduktora "));
        QCOMPARE(list->currentIndex(), 0);
        // "Zamknij" of the results window hides the study too.
        form->Zamknij2Click();
        QVERIFY(!w->isVisible());
    }

    void variantIsAPlainRunOfTheChangedRecord_data() {
        QTest::addColumn<InputModeValue>("mode");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed"); // empty: the study's slider is moved instead
        QTest::newRow("travel start-up, shaft diameter typed")
            << InputModeValue::TravelTopic << "RadioButton1" << 1 << "Srednica walu [mm]"
            << "62,5";
        QTest::newRow("travel braking 2500 steps, brake torque by slider")
            << InputModeValue::TravelTopic << "RadioButton2" << 25 << "Moment hamulca [N*m]"
            << "";
        QTest::newRow("hoisting lifting, load typed with exponent")
            << InputModeValue::HoistTopic << "RadioButton2" << 4 << "Masa podnoszona [kg]"
            << "1,2e4";
        QTest::newRow("hoisting lowering, rope section by slider")
            << InputModeValue::HoistTopic << "RadioButton3" << 3 << "Przekrój liny [mm^2]"
            << "";
    }
    void variantIsAPlainRunOfTheChangedRecord() {
        QFETCH(InputModeValue, mode);
        QFETCH(QString, radio);
        QFETCH(int, slider);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        form->hide();
        InputMode = mode;
        form->showModeless();
        child<QRadioButton>(form.get(), radio.toLatin1().constData())->setChecked(true);
        child<QSlider>(form.get(), "TrackBar1")->setValue(slider);
        WhatIfWindow* w = openStudy();
        const Mechanism m = isTravelMode(mode) ? Mechanism::Travel : Mechanism::Hoisting;
        const int field = *fieldByLabel(m, label.toStdString());
        pickParameter(w, field);
        QCOMPARE(w->steps(), slider * 100);

        double expected = 0;
        if (!typed.isEmpty()) {
            type(w, typed.toUtf8().constData());
            expected = textToDouble(typed.toStdString());
        } else {
            moveSlider(w, 1700);
            expected = textToDouble(child<QLineEdit>(w, "ParamEdit")->text().toStdString());
            QCOMPARE(formatGeneral(expected, 5),
                     formatGeneral(w->scale().valueAt(1700), 5)); // the edit shows the value
        }
        COMPARE_EXACTLY(w->variantValue(), expected);
        MechanismRecord variant = workRecordOf(m);
        variant.field(field) = expected;
        checkCurves(w, variant);
        QVERIFY(ratiosTell(w));
        QVERIFY(status(w).isEmpty());
        // Each change of the edit moves the slider to the value's place.
        QCOMPARE(child<QSlider>(w, "ParamSlider")->value(), w->scale().positionOf(expected));

        // "Przywróć": the working value again, the variant equals the original.
        child<QPushButton>(w, "RestoreButton")->click();
        w->runPendingUpdate();
        COMPARE_EXACTLY(w->variantValue(), workRecordOf(m).field(field));
        QCOMPARE(child<QSlider>(w, "ParamSlider")->value(), ParameterScaleMiddle());
        QCOMPARE(w->chart().points(2), w->chart().comparisonPoints(2));
        QCOMPARE(cell(w, 0, 2), QStringLiteral("1"));
    }

    void programStateStaysUntouched() {
        child<QRadioButton>(form.get(), "RadioButton2")->setChecked(true);
        child<QSlider>(form.get(), "TrackBar1")->setValue(7);
        const ProgramState before = ProgramState::take(*form);

        WhatIfWindow* w = openStudy();
        pickParameter(w, kShaftDiameter);
        for (int position : {0, 400, 1999, 2000})
            moveSlider(w, position);
        type(w, "0"); // a faulting variant
        type(w, "1,,");
        pickParameter(w, kBacklash);
        child<QPushButton>(w, "RestoreButton")->click();
        w->runPendingUpdate();
        // Going into the study and back is no return from another window of the
        // program: the results window is not activated again (no reset to start-up).
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
        QApplication::sendEvent(form.get(), &activate);
        w->close();
        QCoreApplication::processEvents();
        QVERIFY(!w->isVisible());
        ProgramState::take(*form).compare(before);
        QVERIFY(boxes.empty());
    }

    void changesWhileAnUpdateIsPendingKeepOnlyTheLatest() {
        WhatIfWindow* w = openStudy();
        pickParameter(w, kShaftDiameter);
        const int runs = w->variantRunCount();
        auto* slider = child<QSlider>(w, "ParamSlider");
        auto* edit = child<QLineEdit>(w, "ParamEdit");
        for (int position : {1100, 1300, 700}) {
            slider->setValue(position);
            QVERIFY(w->updatePending());
        }
        edit->setText(QStringLiteral("44,5"));
        emit edit->textEdited(edit->text());
        QCOMPARE(w->variantRunCount(), runs); // nothing ran yet
        QCoreApplication::processEvents();    // the one posted update
        QVERIFY(!w->updatePending());
        QCOMPARE(w->variantRunCount(), runs + 1);
        QCOMPARE(w->variantValue(), 44.5);
        MechanismRecord variant = workRecordOf(Mechanism::Travel);
        variant.travel.shaftDiameter = 44.5;
        checkCurves(w, variant);
        QCoreApplication::processEvents();
        QCOMPARE(w->variantRunCount(), runs + 1);
    }

    void aDragKeepsTheFrameUntilTheSliderIsReleased() {
        WhatIfWindow* w = openStudy();
        pickParameter(w, kShaftDiameter);
        auto* slider = child<QSlider>(w, "ParamSlider");
        QValueAxis* y = w->chart().axisY();
        slider->setSliderDown(true);
        moveSlider(w, ui::ParameterScale::kPositions); // a stiffer shaft: higher peaks
        const double top = y->max();
        moveSlider(w, ui::ParameterScale::kPositions / 2 - 100);
        QCOMPARE(y->max(), top);      // the frame stays while the curves shrink
        slider->setSliderDown(false); // released: the axes fit the curves again
        w->runPendingUpdate();
        QVERIFY(y->max() < top);
        QCOMPARE(y->max(), highestPoint(w));
    }

    // Keys, clicks on the groove and typing hold the frame as a drag does; the axes are
    // fitted once that input pauses, and at once for a new parameter.
    void streamingInputHoldsTheFrameUntilItPauses() {
        WhatIfWindow* w = openStudy();
        pickParameter(w, kShaftDiameter);
        QVERIFY(!w->refitPending());
        QValueAxis* y = w->chart().axisY();
        auto* slider = child<QSlider>(w, "ParamSlider");
        slider->triggerAction(QAbstractSlider::SliderToMaximum); // the End key
        w->runPendingUpdate();
        const double top = y->max();
        QVERIFY(w->refitPending());
        type(w, "30"); // a weaker shaft: lower peaks
        QCOMPARE(y->max(), top);
        QVERIFY(w->refitPending());
        QTRY_VERIFY_WITH_TIMEOUT(!w->refitPending(), 5 * WhatIfWindow::kRefitDelayMs);
        QVERIFY(y->max() < top);
        QCOMPARE(y->max(), highestPoint(w));

        // A new parameter is a new picture: fitted with its first update.
        slider->triggerAction(QAbstractSlider::SliderToMaximum);
        w->runPendingUpdate();
        QVERIFY(w->refitPending());
        pickParameter(w, 0);
        QVERIFY(!w->refitPending());
        QCOMPARE(y->max(), highestPoint(w));
    }

    // The study draws in the colours chosen in the results window, before and after it
    // is opened.
    void drawsInTheResultsWindowsColours() {
        QColor answer;
        ui::setDialogRunner([&](QDialog& d) {
            auto* colours = qobject_cast<QColorDialog*>(&d);
            if (!colours)
                return int(QDialog::Rejected);
            colours->setCurrentColor(answer);
            return int(QDialog::Accepted);
        });
        answer = QColor(0x00, 0x80, 0x00);
        form->pierwszej1Click();
        WhatIfWindow* w = openStudy();
        QCOMPARE(w->chart().seriesColor(1), answer);
        QCOMPARE(w->chart().comparisonSeries(1)->pen(), ui::ResultsChart::comparisonPen(answer));
        answer = QColor(0x80, 0x40, 0x00);
        form->drugiej1Click();
        QCOMPARE(w->chart().seriesColor(2), answer);
        QCOMPARE(w->chart().seriesColor(3), QColor::fromRgb(ui::kInitialSeriesColors[2]));
        answer = QColor(0xF0, 0xF0, 0xFF);
        form->Wybierzkolorta1Click();
        QVERIFY(!w->chart().gradientVisible());
        QCOMPARE(w->chart().panelColor(), answer);
        form->Gradient1Click();
        QVERIFY(w->chart().gradientVisible());
        ui::setDialogRunner({});
    }

    void faultingVariantShowsItsMessageAndKeepsTheOriginal() {
        child<QRadioButton>(form.get(), "RadioButton2")->setChecked(true);
        WhatIfWindow* w = openStudy();
        pickParameter(w, kShaftDiameter);
        const QList<QPointF> original = w->chart().comparisonPoints(2);
        QVERIFY(!original.isEmpty());

        type(w, "0"); // no shaft: the stiffness divides by zero
        QCOMPARE(status(w), QString::fromUtf8("Wariant nie dał wyniku: dzielenie przez zero"));
        QVERIFY(boxes.empty());
        QCOMPARE(w->chart().comparisonPoints(2), original);
        QCOMPARE(w->chart().pointCount(2), 0);
        for (int row = 0; row < 6; ++row) {
            QVERIFY(!cell(w, row, 0).isEmpty());
            QCOMPARE(cell(w, row, 1), QString::fromUtf8("błąd"));
        }

        type(w, "5,,0"); // not a number: said on the same line, the chart stays
        QCOMPARE(status(w), QString::fromUtf8("Nie przyjęto wartości: „5,,0” nie jest liczbą"));
        QCOMPARE(w->chart().comparisonPoints(2), original);

        type(w, "45"); // the next good value replaces the message
        QVERIFY(status(w).isEmpty());
        MechanismRecord variant = workRecordOf(Mechanism::Travel);
        variant.travel.shaftDiameter = 45;
        checkCurves(w, variant);
        QVERIFY(boxes.empty());
    }

    void followsTheResultsWindow() {
        WhatIfWindow* w = openStudy();
        QCOMPARE(*w->scenario(), Scenario::TravelStartUp);
        pickParameter(w, kShaftDiameter);
        type(w, "40");

        // Scenario and StepCount: the value chosen stays.
        child<QRadioButton>(form.get(), "RadioButton2")->setChecked(true);
        child<QSlider>(form.get(), "TrackBar1")->setValue(9);
        QVERIFY(w->updatePending());
        QCoreApplication::processEvents();
        QCOMPARE(*w->scenario(), Scenario::TravelBraking);
        QCOMPARE(w->steps(), 900);
        QCOMPARE(w->variantValue(), 40.0);
        MechanismRecord variant = workRecordOf(Mechanism::Travel);
        variant.travel.shaftDiameter = 40;
        checkCurves(w, variant);

        // Another record (a new showing of the results window): back to its value.
        form->hide();
        QVERIFY(!w->isVisible());
        TravelTopicParams = convertTravelTopic(7);
        form->showModeless();
        w->show();
        w->runPendingUpdate();
        QCOMPARE(*w->scenario(), Scenario::TravelStartUp);
        QCOMPARE(w->field(), kShaftDiameter);
        COMPARE_EXACTLY(w->variantValue(), TravelTopicParams.shaftDiameter);
        checkCurves(w, workRecordOf(Mechanism::Travel));

        // The other mechanism: its parameters.
        form->hide();
        InputMode = InputModeValue::HoistTopic;
        form->showModeless();
        w->show();
        w->runPendingUpdate();
        QCOMPARE(*w->scenario(), Scenario::HoistStartUp);
        auto* list = child<QComboBox>(w, "ParamList");
        QCOMPARE(list->count(), 25);
        QCOMPARE(list->itemText(2), QString::fromUtf8("Wysokość podnoszoszenia [m]"));
        QCOMPARE(w->field(), 0);
        checkCurves(w, workRecordOf(Mechanism::Hoisting));
    }

    void takesInputWhileTheResultsWindowIsModal() {
        form->hide();
        // A top-level window of no owner is blocked by the modal results window, the
        // study is not: both get the same click through the window system.
        QWidget stranger;
        auto* strangerButton = new QPushButton(QStringLiteral("x"), &stranger);
        int strangerClicks = 0;
        connect(strangerButton, &QPushButton::clicked, [&] { ++strangerClicks; });
        stranger.show();
        bool restored = false;
        bool wasModal = false;
        QTimer::singleShot(0, [&] {
            wasModal = form->isShownModal();
            WhatIfWindow* w = openStudy();
            pickParameter(w, kShaftDiameter);
            type(w, "33");
            auto* restore = child<QPushButton>(w, "RestoreButton");
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                              restore->mapTo(w, restore->rect().center()));
            QTest::mouseClick(stranger.windowHandle(), Qt::LeftButton, {},
                              strangerButton->mapTo(&stranger, strangerButton->rect().center()));
            w->runPendingUpdate();
            restored = w->variantValue() == TravelWorkParams.shaftDiameter;
            form->hide(); // ends the modal loop
        });
        InputMode = InputModeValue::TravelTopic;
        form->showModal();
        QVERIFY(wasModal);
        QVERIFY(restored);
        QCOMPARE(strangerClicks, 0);
        QVERIFY(!form->whatIfWindow()->isVisible());
    }

    void zeroWorkingValueGetsALinearScale() {
        // The backlash of topic 1 set to 0: linear from 0 to four times the largest
        // backlash of the built-in topics.
        double largest = 0;
        for (int t = 1; t <= kTopicCount; ++t)
            largest = std::max(largest, convertTravelTopic(t).reducedBacklash);
        QCOMPARE(ui::zeroValueSpan(Mechanism::Travel, kBacklash), 4 * largest);
        form->hide();
        TravelTopicParams.reducedBacklash = 0;
        form->showModeless();
        WhatIfWindow* w = openStudy();
        pickParameter(w, kBacklash);
        QVERIFY(!w->scale().logarithmic());
        QCOMPARE(child<QSlider>(w, "ParamSlider")->value(), 0);
        QCOMPARE(child<QLabel>(w, "LowestLabel")->text(), QStringLiteral("0"));
        moveSlider(w, ui::ParameterScale::kPositions / 2);
        QCOMPARE(w->variantValue(), textToDouble(formatGeneral(2 * largest, 5)));
        MechanismRecord variant = workRecordOf(Mechanism::Travel);
        variant.travel.reducedBacklash = w->variantValue();
        checkCurves(w, variant);
    }

    // The slider's end labels are written as the value edit takes them: no exponent.
    void sliderEndsAreWrittenAsTheEditTakesThem_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("working");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::newRow("50 t load")
            << 0 << 50000.0 << QStringLiteral("12500") << QStringLiteral("200000");
        QTest::newRow("small backlash")
            << kBacklash << 0.0001 << QStringLiteral("0,000025") << QStringLiteral("0,0004");
    }
    void sliderEndsAreWrittenAsTheEditTakesThem() {
        QFETCH(int, field);
        QFETCH(double, working);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        form->hide();
        TravelTopicParams.field(field) = working;
        form->showModeless();
        WhatIfWindow* w = openStudy();
        pickParameter(w, field);
        QCOMPARE(child<QLabel>(w, "LowestLabel")->text(), lowest);
        QCOMPARE(child<QLabel>(w, "HighestLabel")->text(), highest);
        QCOMPARE(textToDouble(highest.toStdString()), w->scale().highest());
    }

    // The saved record reproduces the run exactly: every text reads back to the value the
    // window ran, also for values of more digits than any readout shows (a typed value and
    // a working value of 17 significant digits).
    void savesTheVariantAsARecordFile_data() {
        QTest::addColumn<QString>("typed"); // empty: the slider is moved instead
        QTest::newRow("slider, five digits") << QString();
        QTest::newRow("typed, seventeen digits") << QStringLiteral("62,123456789012345");
        QTest::newRow("typed with an exponent") << QStringLiteral("6,2000000000000011e1");
    }
    void savesTheVariantAsARecordFile() {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wariant.csv"));
        ui::setDialogRunner([&](QDialog& d) {
            auto* f = qobject_cast<QFileDialog*>(&d);
            if (!f)
                return int(QDialog::Rejected);
            f->selectFile(path);
            return int(QDialog::Accepted);
        });
        // A working value no short text gives.
        const double ratio = std::nextafter(14.7, 100.0);
        QVERIFY(textToDouble(formatGeneral(ratio, 16)) != ratio); // seventeen digits
        form->hide();
        TravelTopicParams.gearRatio = ratio;
        form->showModeless();
        child<QRadioButton>(form.get(), "RadioButton2")->setChecked(true);
        WhatIfWindow* w = openStudy();
        pickParameter(w, kShaftDiameter);
        if (typed.isEmpty())
            moveSlider(w, 1300); // a value of five digits
        else
            type(w, typed.toUtf8().constData());
        const double value = w->variantValue();
        if (!typed.isEmpty()) {
            COMPARE_EXACTLY(value, textToDouble(typed.toStdString()));
            QVERIFY(textToDouble(formatGeneral(value, 15)) != value);
        }
        child<QPushButton>(w, "SaveVariantButton")->click();
        ui::setDialogRunner({});
        // Read back: one record, the variant exactly; its run is the window's variant.
        const RecordFile file = readRecordFile(QFile::encodeName(path).toStdString());
        QCOMPARE(file.size(), std::size_t(1));
        QCOMPARE(file.mechanism(), Mechanism::Travel);
        const MechanismRecord read = file.values(0);
        const MechanismRecord variant = w->variantRecord();
        COMPARE_EXACTLY(variant.travel.gearRatio, ratio);
        COMPARE_EXACTLY(variant.travel.shaftDiameter, value);
        for (int i = 0; i < variant.fieldCount(); ++i)
            COMPARE_EXACTLY(read.field(i), variant.field(i));
        // The name gives the value as exactly.
        const QString name = QString::fromUtf8(file.name(0).data(), qsizetype(file.name(0).size()));
        const QString head = QStringLiteral("Wariant: Srednica walu [mm] = ");
        QVERIFY2(name.startsWith(head), qPrintable(name));
        COMPARE_EXACTLY(textToDouble(name.mid(head.size()).toStdString()), value);
        checkCurves(w, read);
        QVERIFY(boxes.empty());
    }

    void scaleEnds_data() {
        QTest::addColumn<double>("working");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("positive") << 14.7 << 14.7 / 4 << 14.7 * 4;
        QTest::newRow("negative") << -2.0 << -0.5 << -8.0;
        QTest::newRow("zero, linear") << 0.0 << 0.0 << 3.0;
    }
    void scaleEnds() {
        QFETCH(double, working);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const ui::ParameterScale scale(working, 3.0);
        QCOMPARE(scale.valueAt(0), lowest);
        QCOMPARE(scale.valueAt(ui::ParameterScale::kPositions), highest);
        QCOMPARE(scale.positionOf(lowest), 0);
        QCOMPARE(scale.positionOf(highest), ui::ParameterScale::kPositions);
        COMPARE_EXACTLY(scale.valueAt(scale.workingPosition()), working);
        QCOMPARE(scale.positionOf(highest * 10), ui::ParameterScale::kPositions);
        QCOMPARE(scale.positionOf(-highest), 0);
        for (int p = 0; p <= ui::ParameterScale::kPositions; p += 125)
            QCOMPARE(scale.positionOf(scale.valueAt(p)), p);
    }

private:
    static int ParameterScaleMiddle() { return ui::ParameterScale::kPositions / 2; }
};

KOLVERA_QTEST_MAIN(TestWhatIf)
#include "test_whatif.moc"
