// Random parameter records (fixed seed) through all five scenarios at several step
// counts, each followed by the series arithmetic of a run (extremes, scaling) and the
// chart of the run, drawn as the window draws it into a small image (offscreen). Every
// run must either complete with finite values everywhere it wrote, or stop with one of
// the three floating-point messages - and after a stop nothing non-finite may be left in
// the arrays, since the window would draw it. A chart that cannot be laid out for some
// range of values hangs the test.
#include "core/errors.h"
#include "drawing/chart.h"
#include "drawing/chartrun.h"
#include "drawing/swaychart.h"
#include "records/params.h"
#include "model/hoist.h"
#include "model/runs.h"
#include "model/travel.h"
#include "analysis/arrays.h"
#include "analysis/series.h"
#include "analysis/sway.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>

using namespace kolvera;

namespace {

// Topic 1 of each table: the centre of the "plausible" draws.
const TravelParams kTravelCentre{6300, 180,  1800, 2000, 3.3, 750,  14.7, 0.94,  0.25, 0.001,
                                 0.05, 0.05, 0.24, 0.24, 50,  1250, 14,   0.005, 350};

HoistParams hoistCentre() {
    HoistParams h;
    const double v[25] = {10000, 300,  10,  4,   0.97, 16, 100, 0.4,  30,   950,  0.5, 0.3, 0.01,
                          0.2,   0.02, 0.3, 0.3, 5,    6,  8,   0.97, 0.97, 0.98, 500, 0.01};
    for (int i = 0; i < 25; ++i)
        h.field(i) = v[i];
    return h;
}

// One field: mostly a plausible value around the centre, often something hostile.
double draw(std::mt19937_64& rng, double centre) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double pick = u(rng);
    if (pick < 0.08)
        return 0.0;
    if (pick < 0.16)
        return -centre * std::exp(std::uniform_real_distribution<double>(-3, 3)(rng));
    if (pick < 0.20)
        return std::pow(10.0, std::uniform_real_distribution<double>(100, 308)(rng));
    if (pick < 0.24)
        return std::pow(10.0, -std::uniform_real_distribution<double>(100, 320)(rng));
    if (pick < 0.26)
        return -std::pow(10.0, std::uniform_real_distribution<double>(100, 308)(rng));
    const double c = centre == 0 ? 1.0 : centre;
    return c * std::exp(std::uniform_real_distribution<double>(-4, 4)(rng));
}

// The chart drawn as the window draws it after the run, at a small size.
void drawChart(kolvera::ui::ResultsChart& chart, Scenario s, int steps) {
    kolvera::ui::drawFinishedRun(
        chart, s, Results, steps,
        kolvera::runTimeStep(s, kolvera::LastTravelCoefficients, kolvera::LastHoistCoefficients));
    QImage image(160, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    chart.render(&painter, QRectF(0, 0, 160, 100));
}

bool allFinite(int steps) {
    for (int i = 0; i <= steps; ++i)
        if (!std::isfinite(Results.a1[i]) || !std::isfinite(Results.a2[i]) ||
            !std::isfinite(Results.a3[i]))
            return false;
    return true;
}

} // namespace

TEST(Sweep, RandomRecordsCompleteFiniteOrStopWithAFloatingPointMessage) {
    const std::set<std::string> messages{kDivisionByZeroMessage, kInvalidOperationMessage,
                                         kOverflowMessage};
    const Scenario scenarios[] = {Scenario::TravelStartUp, Scenario::TravelBraking,
                                  Scenario::HoistStartUp, Scenario::HoistLifting,
                                  Scenario::HoistLowering};
    const int stepCounts[] = {100, 700, 2500};
    const HoistParams hCentre = hoistCentre();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "test_sweep";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    kolvera::ui::ResultsChart chart;

    std::mt19937_64 rng(20261217);
    int completed = 0, stopped = 0;
    for (int record = 0; record < 2000; ++record) {
        for (int f = 0; f < TravelParams::kFieldCount; ++f)
            TravelWorkParams.field(f) = draw(rng, kTravelCentre.field(f));
        for (int f = 0; f < HoistParams::kFieldCount; ++f)
            HoistWorkParams.field(f) = draw(rng, hCentre.field(f));
        for (Scenario s : scenarios) {
            for (int steps : stepCounts) {
                StepCount = steps;
                Results.clear(steps);
                Results.a1[0] = Results.a2[0] = Results.a3[0] = 0;
                try {
                    if (isTravel(s))
                        clearTravelResults();
                    computeRunCoefficients(s);
                    integrateRun(s);
                    ASSERT_TRUE(allFinite(steps)) << "record " << record << " scenario "
                                                  << static_cast<int>(s) << " steps " << steps;
                    const SeriesScaling sc =
                        computeSeriesScaling(computeSeriesExtremes(Results, steps, s));
                    for (int i = 1; i <= steps; ++i)
                        ASSERT_TRUE(std::isfinite(scaledValue(series1Value(Results, i, s), sc)));
                    drawChart(chart, s, steps);
                    ++completed;
                } catch (const FloatingPointError& e) {
                    ASSERT_TRUE(messages.count(e.what())) << e.what();
                    ASSERT_TRUE(allFinite(steps))
                        << "non-finite value left after \"" << e.what() << "\", record " << record
                        << " scenario " << static_cast<int>(s) << " steps " << steps;
                    ++stopped;
                }
            }
        }
    }
    // Both outcomes must actually occur, or the draws test nothing.
    EXPECT_GT(completed, 1000);
    EXPECT_GT(stopped, 1000);
    std::printf("runs completed: %d, stopped by a floating-point fault: %d\n", completed, stopped);
    RecordProperty("completed", completed);
    RecordProperty("stopped", stopped);
}

// The load's sway of random travel records on random ropes: never an exception, either the
// figures (finite where they have a value) or a sentence that says why there are none, and
// a chart that draws whatever the angles.
TEST(Sweep, LoadSwayOfRandomRecordsAndRopes) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "test_sweep";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    kolvera::ui::SwayChart chart;
    QImage image(160, 100, QImage::Format_RGB32);

    std::mt19937_64 rng(20261218);
    int figures = 0, problems = 0, covered = 0;
    for (int record = 0; record < 1000; ++record) {
        TravelParams p;
        for (int f = 0; f < TravelParams::kFieldCount; ++f)
            p.field(f) = draw(rng, kTravelCentre.field(f));
        const double rope = std::uniform_real_distribution<double>(0, 1)(rng) < 0.1
                                ? draw(rng, 10.0) * (record % 3 == 0 ? -1 : 1)
                                : draw(rng, 10.0);
        for (Scenario s : {Scenario::TravelStartUp, Scenario::TravelBraking}) {
            TravelCoefficients c;
            try {
                c = computeTravelCoefficients(p, s == Scenario::TravelStartUp
                                                     ? TravelForm::StartUp
                                                     : TravelForm::Braking);
            } catch (const FloatingPointError&) {
                continue; // the run itself faults: there is no sway to ask for
            }
            const SwayAnalysis a = analyseSway(s, p, c, 2500, rope);
            const SwayFigures& f = a.figures;
            if (!f.hasFigures()) {
                ++problems;
                ASSERT_FALSE(a.run.has_value());
                ASSERT_EQ(swayNotes(f).size(), 1u);
                ASSERT_FALSE(swayNotes(f).front().empty());
                continue;
            }
            ++figures;
            covered += f.coverage.covered ? 1 : 0;
            for (const DynamicQuantity* q :
                 {&f.period, &f.instant, &f.meanAcceleration, &f.maxAngle, &f.quasiStaticAngle,
                  &f.residualAngle, &f.residualSwing, &f.maxRopeForce, &f.cancellingTime,
                  &f.cancellingAcceleration, &f.cancellingMoment})
                if (q->value)
                    ASSERT_TRUE(std::isfinite(*q->value)) << "record " << record;
            ASSERT_EQ(swayRows(f).size(), kSwayRowCount);
            const SwayCurve curve = swayCurve(*a.run);
            for (const auto* part : {&curve.run, &curve.free})
                for (const SwayPoint& q : *part)
                    ASSERT_TRUE(std::isfinite(q.t) && std::isfinite(q.angle)) << "record " << record;
            chart.setSway(s, curve);
            QPainter painter(&image);
            chart.render(&painter, QRectF(0, 0, 160, 100));
        }
    }
    // Every outcome occurs, or the draws test nothing.
    EXPECT_GT(figures, 150);
    EXPECT_GT(covered, 50);
    EXPECT_GT(problems, 50);
    std::printf("sway with figures: %d (%d reaching the end of the acceleration), without: %d\n",
                figures, covered, problems);
}
