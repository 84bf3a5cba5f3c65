// Whether a run is long enough for its figures (coverage and the steps needed), the damped
// period against the peaks of a long run, and the braking figures against the zero
// crossings in the arrays.
#include "records/params.h"
#include "records/topics.h"
#include "model/runs.h"
#include "analysis/dynamics.h"
#include "analysis/run.h"
#include "analysis/series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace kolvera {
namespace {

MechanismRecord topicRecord(Mechanism m, int topic) {
    return convertTopic(m, topic);
}

struct CheckedRun {
    std::unique_ptr<ResultArrays> arrays = std::make_unique<ResultArrays>();
    ScenarioResult result;
    RunDynamics dynamics;
};

CheckedRun runWithDynamics(const MechanismRecord& rec, Scenario s, int steps) {
    CheckedRun r;
    r.result = runScenario(rec, s, steps, *r.arrays);
    r.dynamics = computeRunDynamics(completedRun(rec, r.result));
    return r;
}

// ---------------------------------------------------------------- the rule on a fixture

// Series 1 of a travel start-up written by hand: a single peak at point `peak`, flat
// elsewhere.
std::unique_ptr<ResultArrays> onePeak(int points, int peak) {
    auto a = std::make_unique<ResultArrays>();
    for (int i = 1; i <= points; ++i)
        a->a1[static_cast<std::size_t>(i)] = i == peak ? 2.0 : 1.0;
    return a;
}

TEST(Coverage, APeriodMustFollowThePeakInsideTheRun) {
    // dt = 0,125 s and a period of 1,25 s = 10 points (both exact in binary): the run covers
    // from the point 10 points after its peak.
    struct Case {
        int points, peak;
        bool covers;
    };
    const Case cases[] = {
        {50, 40, true},  // 10 points after: exactly one period
        {49, 40, false}, // one point short
        {50, 50, false}, // the peak at the run's last point
        {100, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, peak at " << c.peak);
        const auto a = onePeak(c.points, c.peak);
        EXPECT_EQ(runCovers(Scenario::TravelStartUp, *a, c.points, 0.125, 1.25), c.covers);
    }
    // A higher peak later in a longer run moves the peak: the shorter run covered, the
    // longer one, whose peak is at its end, does not.
    auto a = onePeak(60, 10);
    a->a1[60] = 3.0;
    EXPECT_TRUE(runCovers(Scenario::TravelStartUp, *a, 50, 0.125, 1.25));
    EXPECT_FALSE(runCovers(Scenario::TravelStartUp, *a, 60, 0.125, 1.25));
}

TEST(Coverage, TravelBrakingCoversOnceTheTrolleyHasStopped) {
    // Series 1 rising to the run's last point, but om2 reached 0 at point 20: the whole
    // braking is seen. Cut before the stop, the same run is too short.
    auto a = onePeak(30, 30);
    for (int i = 1; i <= 30; ++i) {
        a->a1[static_cast<std::size_t>(i)] = i;
        a->a3[static_cast<std::size_t>(i)] = 1.0 - i / 20.0;
    }
    EXPECT_TRUE(runCovers(Scenario::TravelBraking, *a, 30, 0.125, 1.25));
    EXPECT_FALSE(runCovers(Scenario::TravelBraking, *a, 19, 0.125, 1.25));
    // Hoisting braking has no such rule: a load that stops is not the end of its figures.
    const auto h = std::make_unique<ResultArrays>(*a);
    EXPECT_FALSE(runCovers(Scenario::HoistLifting, *h, 30, 0.125, 1.25));
}

// ---------------------------------------------------------------- the built-in runs

TEST(Coverage, HoistingTopic7StartUpAtTheDefaultStepsIsTooShort) {
    // The load is not yet lifted at 100 steps: the peak of S is the run's last point.
    const MechanismRecord rec = topicRecord(Mechanism::Hoisting, 7);
    const CheckedRun r = runWithDynamics(rec, Scenario::HoistStartUp, 100);
    const RunDynamics& d = r.dynamics;
    ASSERT_TRUE(d.coverage);
    EXPECT_FALSE(d.coverage->covered);
    ASSERT_TRUE(d.coverage->stepsNeeded);
    EXPECT_EQ(*d.coverage->stepsNeeded, 400);
    ASSERT_TRUE(d.verdict);
    EXPECT_EQ(*d.verdict, StepVerdict::TooShort);
    EXPECT_EQ(verdictKey(*d.verdict), "too-short");
    for (const DynamicQuantity* q : {&d.dynamicFactor, &d.staticFactor, &d.peakTime}) {
        EXPECT_FALSE(q->has());
        EXPECT_EQ(q->withheld, Withheld::TooShort);
    }
    // What does not depend on the run's length stays.
    for (const DynamicQuantity* q : {&d.omega0, &d.period, &d.dampedPeriod, &d.dampingRatio,
                                     &d.steady, &d.omegaDt})
        EXPECT_TRUE(q->has());
    const std::vector<DynamicsRow> rows = dynamicsRows(d, Scenario::HoistStartUp);
    EXPECT_EQ(rows[kDynamicFactorRow].value, "");
    EXPECT_EQ(rows[kDynamicFactorRow].fault, "za krótki przebieg");
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "stepsNeeded")].value, "400");
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "verdict")].value, "za krótki przebieg");
    EXPECT_EQ(sliderAdvice(*d.coverage, 2500), "Przesuń suwak na pozycję 4 (400 kroków) lub dalej.");
    const std::string sentence = verdictSentence(d, Scenario::HoistStartUp);
    EXPECT_EQ(sentence.rfind("Za krótki przebieg: po największej wartości S nie mija okres "
                             "drgań tłumionych (0,39 s)",
                             0),
              0u)
        << sentence;
    EXPECT_NE(sentence.find("Potrzeba co najmniej 400 kroków."), std::string::npos) << sentence;

    // At the steps needed the factor is the long run's (within 0,5 %), and it was far off
    // at 100 steps (0,589 against 1,132).
    const CheckedRun enough = runWithDynamics(rec, Scenario::HoistStartUp, 400);
    const CheckedRun longRun = runWithDynamics(rec, Scenario::HoistStartUp, 2500);
    ASSERT_TRUE(enough.dynamics.covers());
    ASSERT_TRUE(enough.dynamics.dynamicFactor.has());
    const double reference = *longRun.dynamics.dynamicFactor.value;
    EXPECT_NEAR(*enough.dynamics.dynamicFactor.value, reference, 0.005 * reference);
    EXPECT_NEAR(reference, 1.1315, 1e-4);
    EXPECT_LT(r.result.extremes.max1 / *d.steady.value, 0.6);
    EXPECT_EQ(*enough.dynamics.verdict, StepVerdict::Accurate);
    EXPECT_EQ(*enough.dynamics.coverage->stepsNeeded, 400);
}

// Every built-in topic and scenario: the steps needed are the smallest multiple of 100 that
// covers (the run one slider position shorter does not), found the same from a short run
// and from a long one, and at most 500 steps.
TEST(Coverage, StepsNeededAreTheSmallestCoveringMultipleOfAHundred) {
    for (Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        for (int topic = 1; topic <= 20; ++topic) {
            const MechanismRecord rec = topicRecord(m, topic);
            for (Scenario s : scenariosOf(m)) {
                SCOPED_TRACE(testing::Message()
                             << "topic " << topic << " scenario " << static_cast<int>(s));
                const CheckedRun shortRun = runWithDynamics(rec, s, 100);
                ASSERT_TRUE(shortRun.dynamics.coverage);
                ASSERT_TRUE(shortRun.dynamics.coverage->stepsNeeded);
                const int n = *shortRun.dynamics.coverage->stepsNeeded;
                EXPECT_EQ(n % 100, 0);
                EXPECT_LE(n, 500);
                EXPECT_EQ(shortRun.dynamics.coverage->covered, n == 100);
                const CheckedRun atN = runWithDynamics(rec, s, n);
                EXPECT_TRUE(atN.dynamics.coverage->covered);
                if (n > 100) {
                    const CheckedRun below = runWithDynamics(rec, s, n - 100);
                    EXPECT_FALSE(below.dynamics.coverage->covered);
                    EXPECT_EQ(*below.dynamics.verdict, StepVerdict::TooShort);
                }
                const CheckedRun longRun = runWithDynamics(rec, s, 2500);
                EXPECT_EQ(longRun.dynamics.coverage->stepsNeeded, n);
                auto scratch = std::make_unique<ResultArrays>();
                EXPECT_EQ(coveringSteps(s, rec, 100, *scratch), n);
            }
        }
    }
}

TEST(Coverage, SearchStartsAtTheStepsAskedForAndEndsAt100000) {
    auto scratch = std::make_unique<ResultArrays>();
    const MechanismRecord rec = topicRecord(Mechanism::Hoisting, 7);
    // From 250: 250 itself does not cover (400 is needed), the next multiple 300 neither.
    EXPECT_EQ(coveringSteps(Scenario::HoistStartUp, rec, 250, *scratch), 400);
    // A run that covers already is its own answer.
    EXPECT_EQ(coveringSteps(Scenario::HoistStartUp, rec, 450, *scratch), 450);
    EXPECT_EQ(coveringSteps(Scenario::HoistStartUp, rec, 100001, *scratch), std::nullopt);
    // A rope so short that its period is below 0,1 s: dt = 0, time stands still and no run
    // covers.
    MechanismRecord shortRope = topicRecord(Mechanism::Hoisting, 1);
    shortRope.hoist.liftHeight = 0.5;
    EXPECT_EQ(coveringSteps(Scenario::HoistStartUp, shortRope, 100, *scratch), std::nullopt);
}

// ---------------------------------------------------------------- the damped period

// Local maxima of series 1 after its first peak, each placed by the parabola through the
// point and its neighbours [s].
std::vector<double> maximaTimes(const CheckedRun& r) {
    const Scenario s = r.result.scenario;
    const double dt = r.result.dt();
    std::vector<double> times;
    for (int i = 2; i < r.result.steps; ++i) {
        const double a = series1Value(*r.arrays, i - 1, s);
        const double b = series1Value(*r.arrays, i, s);
        const double c = series1Value(*r.arrays, i + 1, s);
        if (b > a && b >= c) {
            const double shift = 0.5 * (a - c) / (a - 2 * b + c);
            times.push_back(pointX(i, s, dt) + shift * dt);
        }
    }
    return times;
}

TEST(Coverage, DampedPeriodIsTheSpacingOfTheChartsPeaks) {
    struct Case {
        Mechanism m;
        int topic;
        Scenario s;
        int steps;
    };
    const Case cases[] = {
        // zeta 0,418: the undamped period 0,037576 s is 10 % shorter than the spacing
        {Mechanism::Travel, 3, Scenario::TravelStartUp, 600},
        {Mechanism::Travel, 1, Scenario::TravelStartUp, 2500},
        {Mechanism::Hoisting, 7, Scenario::HoistStartUp, 2500},
        {Mechanism::Hoisting, 1, Scenario::HoistStartUp, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << " " << static_cast<int>(c.s));
        const CheckedRun r = runWithDynamics(topicRecord(c.m, c.topic), c.s, c.steps);
        const std::vector<double> t = maximaTimes(r);
        ASSERT_GE(t.size(), 3u);
        const double td = *r.dynamics.dampedPeriod.value;
        const double zeta = *r.dynamics.dampingRatio.value;
        EXPECT_DOUBLE_EQ(td, *r.dynamics.period.value / std::sqrt(1 - zeta * zeta));
        // The first two spacings after the first peak (later peaks fade into the steady value).
        for (std::size_t k = 1; k < 3; ++k)
            EXPECT_NEAR(t[k] - t[k - 1], td, 0.01 * td) << k;
        if (c.topic == 3) {
            EXPECT_NEAR(*r.dynamics.period.value, 0.037576, 1e-6);
            EXPECT_GT(t[1] - t[0], 1.05 * *r.dynamics.period.value);
        }
    }
}

TEST(Coverage, OverdampedModelHasNoDampedPeriodAndWaitsForTheUndampedOne) {
    // A shaft of 30 mm instead of 1250: omega0 grows, and with it zeta = 0.0025 omega0.
    MechanismRecord rec = topicRecord(Mechanism::Travel, 1);
    rec.travel.shaftLength = 30;
    const CheckedRun r = runWithDynamics(rec, Scenario::TravelStartUp, 2500);
    ASSERT_GE(*r.dynamics.dampingRatio.value, 1.0);
    EXPECT_FALSE(r.dynamics.dampedPeriod.has());
    EXPECT_EQ(r.dynamics.dampedPeriod.withheld, Withheld::Overdamped);
    const NaturalVibration nv = naturalVibration(Scenario::TravelStartUp, r.result.travel,
                                                 r.result.hoist);
    EXPECT_EQ(nv.coveragePeriod(), r.dynamics.period.value);
    ASSERT_TRUE(r.dynamics.coverage);
    EXPECT_TRUE(r.dynamics.coverage->covered);
    const std::vector<DynamicsRow> rows = dynamicsRows(r.dynamics, Scenario::TravelStartUp);
    EXPECT_EQ(rows[kDampedPeriodRow].name, "okres drgań tłumionych");
    EXPECT_EQ(rows[kDampedPeriodRow].fault, "model nie drga (ζ ≥ 1)");
    bool noted = false;
    for (const FigureNote& n : r.dynamics.notes)
        noted = noted || n.kind == NoteKind::Overdamped;
    EXPECT_TRUE(noted);
}

// ---------------------------------------------------------------- braking

// The instant the speed `v` (array 2 or 3) first reaches 0, on the straight line between
// the points around it, and the area under it up to there, worked out here.
struct Crossing {
    int index = 0;
    double time = 0;
    double area = 0;
};
Crossing crossing(const std::array<double, kResultCapacity>& v, int steps, double v0, double dt) {
    Crossing c;
    double previous = v0;
    for (int i = 1; i <= steps; ++i) {
        const double now = v[static_cast<std::size_t>(i)];
        if (now <= 0) {
            const double fraction = previous / (previous - now);
            c.index = i;
            c.time = (i - 1 + fraction) * dt;
            c.area += previous * fraction * dt / 2;
            return c;
        }
        c.area += (previous + now) * dt / 2;
        previous = now;
    }
    return c;
}

TEST(Braking, TravelTopic3StopsWhereOm2CrossesZero) {
    const MechanismRecord rec = topicRecord(Mechanism::Travel, 3);
    const CheckedRun r = runWithDynamics(rec, Scenario::TravelBraking, 2500);
    const RunDynamics& d = r.dynamics;
    const double dt = r.result.dt();
    const TravelBrakingStart start = travelBrakingStart(rec.travel, r.result.travel);

    const Crossing trolley = crossing(r.arrays->a3, 2500, start.om2, dt);
    ASSERT_GT(trolley.index, 0);
    ASSERT_TRUE(d.stopTime.has());
    EXPECT_NEAR(*d.stopTime.value, trolley.time, 1e-12);
    EXPECT_GT(*d.stopTime.value, (trolley.index - 1) * dt);
    EXPECT_LE(*d.stopTime.value, trolley.index * dt);
    EXPECT_NEAR(*d.stopTime.value, 1.23, 0.01);
    ASSERT_TRUE(d.stoppingDistance.has());
    EXPECT_NEAR(*d.stoppingDistance.value, trolley.area * rec.travel.wheelDiameter / 2, 1e-12);

    const Crossing motor = crossing(r.arrays->a2, 2500, start.om1, dt);
    ASSERT_TRUE(d.brakingTime.has());
    EXPECT_NEAR(*d.brakingTime.value, motor.time, 1e-12);

    // The figures end at the trolley's stop: afterwards the model drives it backwards and
    // the shaft moment swings far below anything of the braking itself.
    EXPECT_EQ(d.figuresEnd, trolley.index);
    double om2After = 0, momentAfter = 0;
    for (int i = trolley.index + 1; i <= 2500; ++i) {
        om2After = std::min(om2After, r.arrays->a3[static_cast<std::size_t>(i)]);
        momentAfter = std::min(momentAfter, series1Value(*r.arrays, i, Scenario::TravelBraking));
    }
    EXPECT_NEAR(om2After, -0.171, 0.001);
    EXPECT_NEAR(momentAfter, -560.88, 0.01);
    EXPECT_EQ(r.result.extremes.min1, momentAfter);
    const SeriesExtremes braking = computeSeriesExtremes(*r.arrays, trolley.index,
                                                         Scenario::TravelBraking);
    EXPECT_EQ(d.max1, braking.max1);
    ASSERT_TRUE(d.coverage && d.coverage->covered);
    bool noted = false;
    for (const FigureNote& n : d.notes)
        if (n.kind == NoteKind::Mass2Reverses) {
            noted = true;
            EXPECT_EQ(n.value, *d.stopTime.value);
        }
    EXPECT_TRUE(noted);

    // The same run at a quarter of the step stops within a step and travels the same way.
    TravelCoefficients fine = r.result.travel;
    fine.dt /= 4;
    HoistCoefficients unused;
    auto fineArrays = std::make_unique<ResultArrays>();
    clearTravelResults(*fineArrays, 10000);
    integrateRun(Scenario::TravelBraking, rec.travel, rec.hoist, fine, unused, 10000, *fineArrays);
    const Crossing fineStop = crossing(fineArrays->a3, 10000, start.om2, fine.dt);
    EXPECT_NEAR(*d.stopTime.value, fineStop.time, dt);
    EXPECT_NEAR(*d.stoppingDistance.value, fineStop.area * rec.travel.wheelDiameter / 2,
                1e-3 * *d.stoppingDistance.value);
}

TEST(Braking, UniformDecelerationByHand) {
    // Hoisting braking while lifting, both speeds falling from 2 m/s at 4 m/s^2 and 5 m/s^2
    // (drawn here, not integrated): the load stops at v0/a = 0,4 s after v0^2 / (2a) =
    // 0,4 m of rope travel, 0,1 m of the hook's through a pulley block of 4.
    const double dt = 0.03;
    auto a = std::make_unique<ResultArrays>();
    for (int i = 1; i <= 40; ++i) {
        a->a1[static_cast<std::size_t>(i)] = 100.0; // flat series 1
        a->a2[static_cast<std::size_t>(i)] = 2.0 - 4.0 * i * dt;
        a->a3[static_cast<std::size_t>(i)] = 2.0 - 5.0 * i * dt;
    }
    MechanismRecord rec = topicRecord(Mechanism::Hoisting, 1);
    rec.hoist.pulleyRatio = 4;
    CompletedRun run;
    run.scenario = Scenario::HoistLifting;
    run.steps = 40;
    run.record = &rec;
    run.hoist.m1 = 100;
    run.hoist.m2 = 400;
    run.hoist.k = 1e6;
    run.hoist.h = 1e4;
    run.hoist.S1 = 1000;
    run.hoist.S2 = 4000;
    run.hoist.omega0 = std::sqrt(1e6 * 500.0 / 40000.0);
    run.hoist.dt = dt;
    run.hoist.ratedRopeSpeed = 2.0;
    run.arrays = a.get();
    run.extremes = computeSeriesExtremes(*a, 40, Scenario::HoistLifting);
    const RunDynamics d = computeRunDynamics(run, nullptr);
    EXPECT_NEAR(*d.brakingTime.value, 0.5, 1e-12);
    EXPECT_NEAR(*d.stopTime.value, 0.4, 1e-12);
    EXPECT_NEAR(*d.stoppingDistance.value, 0.1, 1e-12);
    // Hoisting figures do not end at the load's stop.
    EXPECT_EQ(d.figuresEnd, 40);

    // A run that ends before the load stops: none, with the reason.
    run.steps = 10;
    run.extremes = computeSeriesExtremes(*a, 10, Scenario::HoistLifting);
    const RunDynamics early = computeRunDynamics(run, nullptr);
    EXPECT_FALSE(early.stopTime.has());
    EXPECT_EQ(early.stopTime.withheld, Withheld::RunEndsFirst);
    EXPECT_EQ(early.stoppingDistance.withheld, Withheld::RunEndsFirst);
    const std::vector<DynamicsRow> rows = dynamicsRows(early, Scenario::HoistLifting);
    const std::size_t k = dynamicsRowIndex(rows, "stoppingDistance");
    ASSERT_LT(k, rows.size());
    EXPECT_EQ(rows[k].name, "droga zatrzymania ładunku");
    EXPECT_EQ(rows[k].fault, "przebieg kończy się wcześniej");
}

TEST(Braking, StartUpHasNoBrakingRows) {
    const CheckedRun r =
        runWithDynamics(topicRecord(Mechanism::Travel, 3), Scenario::TravelStartUp, 1000);
    const std::vector<DynamicsRow> rows = dynamicsRows(r.dynamics, Scenario::TravelStartUp);
    EXPECT_EQ(dynamicsRowIndex(rows, "stopTime"), rows.size());
    EXPECT_FALSE(r.dynamics.stopTime.has());
    EXPECT_EQ(r.dynamics.stopTime.withheld, Withheld::No);
}

} // namespace
} // namespace kolvera
