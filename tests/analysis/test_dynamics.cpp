// The dynamics of a run: natural vibration, steady value, factors, peak time, the step
// check and its verdict, against values worked out here from the run's coefficients and
// arrays; and the shown rows and sentences.
#include "core/errors.h"
#include "records/params.h"
#include "records/topics.h"
#include "model/runs.h"
#include "analysis/arrays.h"
#include "analysis/dynamics.h"
#include "analysis/run.h"
#include "analysis/series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

namespace kolvera {
namespace {

MechanismRecord travelRecord(int topic) {
    MechanismRecord r;
    r.mechanism = Mechanism::Travel;
    r.travel = convertTravelTopic(topic);
    return r;
}

MechanismRecord hoistRecord(int topic) {
    MechanismRecord r;
    r.mechanism = Mechanism::Hoisting;
    r.hoist = convertHoistTopic(topic);
    return r;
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

// The two-mass figures in one notation, taken from the coefficients by hand.
struct Masses {
    long double m1, m2, f1, f2, k, h, dt;
};

// The drawn series 1 at point i, written out here: braking while lowering stores the
// rope force with reversed sign.
double drawnSeries1(const CheckedRun& r, int i) {
    const double a = r.arrays->a1[static_cast<std::size_t>(i)];
    return r.result.scenario == Scenario::HoistLowering ? -a : a;
}

struct ScenarioCase {
    Scenario s;
    // Steady value of series 1 from m1 a = (force on 1) - S, m2 a = (force on 2) + S.
    std::function<long double(const Masses&)> steady;
    // Steps that produced index i.
    int (*stepsOfIndex)(int);
};

int sameIndex(int i) {
    return i;
}
int startAtIndexOne(int i) {
    return i - 1;
}

void checkCase(const CheckedRun& r, const ScenarioCase& c, const Masses& m) {
    const RunDynamics& d = r.dynamics;
    const long double omega0 = std::sqrt(m.k * (m.m1 + m.m2) / (m.m1 * m.m2));
    ASSERT_TRUE(d.omega0.has());
    EXPECT_NEAR(*d.omega0.value, omega0, 1e-12L * omega0);
    EXPECT_NEAR(*d.period.value, 2 * std::numbers::pi_v<long double> / omega0, 1e-12);
    EXPECT_NEAR(*d.frequency.value * *d.period.value, 1.0, 1e-14);
    const long double zeta = m.h * (m.m1 + m.m2) / (2 * omega0 * m.m1 * m.m2);
    EXPECT_NEAR(*d.dampingRatio.value, zeta, 1e-12L * zeta);
    EXPECT_NEAR(*d.omegaDt.value, omega0 * m.dt, 1e-12);

    const long double steady = c.steady(m);
    ASSERT_TRUE(d.steady.has());
    EXPECT_NEAR(*d.steady.value, steady, 1e-9L * std::fabs(steady));

    // A run too short for its peak states no factor and no peak time: they would be
    // those of a peak that may still be exceeded.
    ASSERT_TRUE(d.coverage);
    if (!d.coverage->covered) {
        for (const DynamicQuantity* q : {&d.dynamicFactor, &d.staticFactor, &d.peakTime}) {
            EXPECT_FALSE(q->has());
            EXPECT_EQ(q->withheld, Withheld::TooShort);
        }
        EXPECT_EQ(d.verdict, StepVerdict::TooShort);
        return;
    }

    // max1 and its first point, by a plain scan of the drawn series.
    double max1 = drawnSeries1(r, 1);
    int peak = 1;
    for (int i = 2; i <= d.figuresEnd; ++i)
        if (drawnSeries1(r, i) > max1) {
            max1 = drawnSeries1(r, i);
            peak = i;
        }
    ASSERT_TRUE(d.dynamicFactor.has());
    EXPECT_NEAR(*d.dynamicFactor.value, max1 / steady, 1e-9);
    ASSERT_TRUE(d.staticFactor.has());
    EXPECT_NEAR(*d.staticFactor.value, max1 / m.f2, 1e-9);
    ASSERT_TRUE(d.peakTime.has());
    EXPECT_DOUBLE_EQ(*d.peakTime.value, static_cast<double>(c.stepsOfIndex(peak) * m.dt));
}

TEST(Dynamics, TravelTopicOneAgainstHandFigures) {
    // Start-up: M1 drives mass 1, M2 resists on mass 2; braking: the brake moment
    // decelerates mass 1, M2 mass 2, and the moment is stored negated.
    const ScenarioCase cases[] = {
        {Scenario::TravelStartUp,
         [](const Masses& m) { return (m.f1 * m.m2 + m.f2 * m.m1) / (m.m1 + m.m2); }, sameIndex},
        {Scenario::TravelBraking,
         [](const Masses& m) { return (m.f1 * m.m2 - m.f2 * m.m1) / (m.m1 + m.m2); }, sameIndex},
    };
    for (const ScenarioCase& c : cases) {
        for (int steps : {100, 2500}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.s) << " steps " << steps);
            const CheckedRun r = runWithDynamics(travelRecord(1), c.s, steps);
            const TravelCoefficients& t = r.result.travel;
            checkCase(r, c, {t.I1, t.I2, t.M1, t.M2, t.k, t.h, t.dt});
        }
    }
}

TEST(Dynamics, HoistingTopicOneAgainstHandFigures) {
    const ScenarioCase cases[] = {
        // Motor force up on mass 1, weight down on mass 2.
        {Scenario::HoistStartUp,
         [](const Masses& m) { return (m.f1 * m.m2 + m.f2 * m.m1) / (m.m1 + m.m2); },
         startAtIndexOne},
        // Brake and weight both decelerate the upward motion.
        {Scenario::HoistLifting,
         [](const Masses& m) { return (m.f2 * m.m1 - m.f1 * m.m2) / (m.m1 + m.m2); }, sameIndex},
        // Lowering: the brake holds mass 1 back, the weight drives mass 2 on; tension > 0.
        {Scenario::HoistLowering,
         [](const Masses& m) { return (m.f1 * m.m2 + m.f2 * m.m1) / (m.m1 + m.m2); }, sameIndex},
    };
    for (const ScenarioCase& c : cases) {
        for (int steps : {100, 2500}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.s) << " steps " << steps);
            const CheckedRun r = runWithDynamics(hoistRecord(1), c.s, steps);
            const HoistCoefficients& h = r.result.hoist;
            checkCase(r, c, {h.m1, h.m2, h.S1, h.S2, h.k, h.h, h.dt});
        }
    }
}

// Undamped start-up with no backlash and mass 2 free from the start (M2 = 0): the
// shaft moment is M1 I2 / (I1 + I2) (1 - cos omega0 t), twice the steady value at its
// peak. With an odd number of steps per period the peak falls between points, so the
// sampled factor is 1 + cos(pi / n) and tends to 2 as the step shrinks.
TEST(Dynamics, UndampedStartUpFactorTendsToTwo) {
    MechanismRecord rec = travelRecord(1);
    rec.travel.reducedBacklash = 0;
    TravelCoefficients c;
    c.I1 = 2;
    c.I2 = 3;
    c.M1 = 100;
    c.M2 = 0;
    c.k = 1e4;
    c.h = 0;
    c.omega0 = std::sqrt(c.k * (c.I1 + c.I2) / (c.I1 * c.I2));
    const double period = 2 * std::numbers::pi / c.omega0;
    double lastError = 1;
    for (int n : {21, 81, 321}) {
        SCOPED_TRACE(n);
        c.dt = period / n;
        auto arrays = std::make_unique<ResultArrays>();
        clearTravelResults(*arrays, n);
        HoistCoefficients unused;
        integrateRun(Scenario::TravelStartUp, rec.travel, rec.hoist, c, unused, n, *arrays);
        CompletedRun run;
        run.scenario = Scenario::TravelStartUp;
        run.steps = n;
        run.record = &rec;
        run.travel = c;
        run.arrays = arrays.get();
        run.extremes = computeSeriesExtremes(*arrays, n, Scenario::TravelStartUp);
        const RunDynamics d = computeRunDynamics(run);
        EXPECT_NEAR(*d.steady.value, 100.0 * 3 / 5, 1e-12);
        EXPECT_NEAR(*d.dampingRatio.value, 0.0, 0.0);
        const double sampled = 1 + std::cos(std::numbers::pi / n);
        EXPECT_NEAR(*d.dynamicFactor.value, sampled, 1e-4); // within the RK4 error
        const double error = std::fabs(*d.dynamicFactor.value - 2);
        EXPECT_LT(error, lastError);
        lastError = error;
        EXPECT_FALSE(d.staticFactor.has()); // M2 = 0: no static load
        EXPECT_TRUE(d.staticFactor.fault.empty());
    }
    EXPECT_LT(lastError, 1e-4);
}

TEST(Dynamics, ShortRopeIsAZeroStep) {
    // Lift height 0,5 m: the rope's period is below 0.1 s, dt = 0, nothing moves.
    MechanismRecord rec = hoistRecord(1);
    rec.hoist.liftHeight = 0.5;
    for (Scenario s : scenariosOf(Mechanism::Hoisting)) {
        SCOPED_TRACE(static_cast<int>(s));
        const CheckedRun r = runWithDynamics(rec, s, 100);
        ASSERT_EQ(r.result.hoist.dt, 0.0);
        ASSERT_TRUE(r.dynamics.verdict);
        EXPECT_EQ(*r.dynamics.verdict, StepVerdict::ZeroStep);
        EXPECT_EQ(*r.dynamics.omegaDt.value, 0.0);
        EXPECT_EQ(*r.dynamics.peakTime.value, 0.0);
        const std::string sentence = verdictSentence(r.dynamics, s);
        EXPECT_EQ(sentence.rfind("Krok całkowania równy 0 (okres drgań własnych 0,0", 0), 0u)
            << sentence;
        EXPECT_NE(sentence.find("jest krótszy niż 0,1 s): przebiegi nie zmieniają się w czasie."),
                  std::string::npos)
            << sentence;
    }
}

TEST(Dynamics, StepAboveTheStabilityLimitIsUnstable) {
    // A very stiff shaft on the 0.3 ms floor of the travel step: omega0 dt beyond 2 sqrt 2.
    // Few steps, so the run completes before it grows out of range.
    MechanismRecord rec = travelRecord(1);
    rec.travel.shaftLength = 0.05;
    const CheckedRun r = runWithDynamics(rec, Scenario::TravelStartUp, 8);
    ASSERT_EQ(r.result.travel.dt, 0.0003);
    ASSERT_GE(*r.dynamics.omegaDt.value, 2 * std::sqrt(2.0));
    ASSERT_TRUE(r.dynamics.verdict);
    EXPECT_EQ(*r.dynamics.verdict, StepVerdict::Unstable);
    EXPECT_EQ(verdictSentence(r.dynamics, Scenario::TravelStartUp)
                  .rfind("Metoda niestabilna przy tym kroku: ω0·dt = ", 0),
              0u);
}

TEST(Dynamics, StiffShaftIsInaccurate) {
    // Travel topic 1 with a 100 mm shaft (1250 mm in the topic): the period is so short
    // that dt sits on its 0.3 ms floor, and in the start-up the moment reaches M2 within
    // a step, so the instant mass 2 starts, and with it the peak, moves by more than 1 %
    // at half the step.
    MechanismRecord rec = travelRecord(1);
    rec.travel.shaftLength = 100;
    const CheckedRun r = runWithDynamics(rec, Scenario::TravelStartUp, 2500);
    ASSERT_TRUE(r.dynamics.verdict);
    EXPECT_EQ(*r.dynamics.verdict, StepVerdict::Inaccurate) << *r.dynamics.stepCheckSeries1.value;
    EXPECT_GT(*r.dynamics.stepCheckSeries1.value, kAdequateStepCheck);
}

TEST(Dynamics, WithoutTheStepCheckTheRestIsTheSame) {
    // No scratch arrays: the step check, its series-1 value and a verdict that needs them
    // are none; every other quantity is the one computed with the check, and a step that
    // needs no check (unstable, zero) is still judged.
    struct Case {
        MechanismRecord rec;
        Scenario s;
        int steps;
        std::optional<StepVerdict> verdict;
    };
    MechanismRecord stiff = travelRecord(1);
    stiff.travel.shaftLength = 0.05;
    MechanismRecord shortRope = hoistRecord(1);
    shortRope.hoist.liftHeight = 0.5;
    const Case cases[] = {
        {travelRecord(1), Scenario::TravelBraking, 2500, std::nullopt},
        {hoistRecord(1), Scenario::HoistLowering, 1000, std::nullopt},
        {stiff, Scenario::TravelStartUp, 8, StepVerdict::Unstable},
        {shortRope, Scenario::HoistStartUp, 100, StepVerdict::ZeroStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.s));
        const CheckedRun full = runWithDynamics(c.rec, c.s, c.steps);
        const RunDynamics d = computeRunDynamics(completedRun(c.rec, full.result), nullptr);
        for (auto q :
             {&RunDynamics::omega0, &RunDynamics::frequency, &RunDynamics::period,
              &RunDynamics::dampingRatio, &RunDynamics::steady, &RunDynamics::dynamicFactor,
              &RunDynamics::staticFactor, &RunDynamics::peakTime, &RunDynamics::omegaDt})
            EXPECT_EQ((d.*q).value, (full.dynamics.*q).value);
        EXPECT_FALSE(d.stepCheck.max1.has());
        EXPECT_FALSE(d.stepCheck.min3.has());
        EXPECT_FALSE(d.stepCheckSeries1.has());
        EXPECT_EQ(d.verdict, c.verdict);
    }
}

// Every built-in topic, every scenario, at the shortest and the longest run of the
// window: the step is fit for its purpose; a run too short for its peak says so, and at
// its steps needed the step is fit too.
TEST(Dynamics, EveryBuiltInRunIsAccurateOrAdequate) {
    for (Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        for (int topic = 1; topic <= 20; ++topic) {
            const MechanismRecord rec =
                m == Mechanism::Travel ? travelRecord(topic) : hoistRecord(topic);
            for (Scenario s : scenariosOf(m)) {
                for (int steps : {100, 2500}) {
                    SCOPED_TRACE(testing::Message() << "topic " << topic << " scenario "
                                                    << static_cast<int>(s) << " steps " << steps);
                    CheckedRun r = runWithDynamics(rec, s, steps);
                    ASSERT_TRUE(r.dynamics.verdict) << r.dynamics.verdictFault;
                    if (*r.dynamics.verdict == StepVerdict::TooShort) {
                        ASSERT_TRUE(r.dynamics.coverage->stepsNeeded);
                        r = runWithDynamics(rec, s, *r.dynamics.coverage->stepsNeeded);
                        ASSERT_TRUE(r.dynamics.verdict);
                    }
                    const StepVerdict v = *r.dynamics.verdict;
                    EXPECT_TRUE(v == StepVerdict::Accurate || v == StepVerdict::Adequate)
                        << verdictKey(v) << " " << r.dynamics.stepCheckSeries1.value.value_or(-1);
                }
            }
        }
    }
}

// The step check reads the window's arrays and writes only its own: the module-level
// state of the results window is exactly as before.
TEST(Dynamics, StepCheckLeavesTheWindowStateUntouched) {
    HoistWorkParams = convertHoistTopic(1);
    StepCount = 700;
    computeRunCoefficients(Scenario::HoistLowering);
    integrateRun(Scenario::HoistLowering);
    LastSeriesExtremes = computeSeriesExtremes(Results, StepCount, Scenario::HoistLowering);
    LastSeriesScaling = computeSeriesScaling(LastSeriesExtremes);

    const auto before = std::make_unique<ResultArrays>(Results);
    const HoistCoefficients coefficients = LastHoistCoefficients;
    const TravelCoefficients travel = LastTravelCoefficients;
    const SeriesExtremes extremes = LastSeriesExtremes;
    const SeriesScaling scaling = LastSeriesScaling;

    MechanismRecord rec;
    rec.mechanism = Mechanism::Hoisting;
    rec.hoist = HoistWorkParams;
    CompletedRun run;
    run.scenario = Scenario::HoistLowering;
    run.steps = StepCount;
    run.record = &rec;
    run.hoist = LastHoistCoefficients;
    run.arrays = &Results;
    run.extremes = LastSeriesExtremes;
    const RunDynamics d = computeRunDynamics(run);
    ASSERT_TRUE(d.stepCheckSeries1.has());

    EXPECT_EQ(std::memcmp(before.get(), &Results, sizeof(ResultArrays)), 0);
    EXPECT_EQ(StepCount, 700);
    EXPECT_EQ(std::memcmp(&coefficients, &LastHoistCoefficients, sizeof coefficients), 0);
    EXPECT_EQ(std::memcmp(&travel, &LastTravelCoefficients, sizeof travel), 0);
    EXPECT_EQ(std::memcmp(&extremes, &LastSeriesExtremes, sizeof extremes), 0);
    EXPECT_EQ(std::memcmp(&scaling, &LastSeriesScaling, sizeof scaling), 0);
}

// The step check's arrays may hold anything from before (another run, a longer one, a
// run that faulted): every scenario gives the same six changes, to the bit, on arrays
// filled with NaN and with large values as on fresh zeroed ones.
TEST(Dynamics, StepCheckDoesNotDependOnWhatItsArraysHeld) {
    const auto sameCheck = [](const StepCheck& a, const StepCheck& b) {
        const DynamicQuantity StepCheck::*fields[] = {&StepCheck::max1, &StepCheck::min1,
                                                      &StepCheck::max2, &StepCheck::min2,
                                                      &StepCheck::max3, &StepCheck::min3};
        for (const auto field : fields) {
            if (!(a.*field).value || !(b.*field).value)
                return false;
            if (std::memcmp(&*(a.*field).value, &*(b.*field).value, sizeof(double)) != 0)
                return false;
        }
        return true;
    };
    for (Scenario s : {Scenario::TravelStartUp, Scenario::TravelBraking, Scenario::HoistStartUp,
                       Scenario::HoistLifting, Scenario::HoistLowering}) {
        SCOPED_TRACE(static_cast<int>(s));
        const MechanismRecord rec = isTravel(s) ? travelRecord(4) : hoistRecord(4);
        const CheckedRun r = runWithDynamics(rec, s, 400);
        for (const double filler : {std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
            auto scratch = std::make_unique<ResultArrays>();
            scratch->a1.fill(filler);
            scratch->a2.fill(filler);
            scratch->a3.fill(filler);
            const RunDynamics d = computeRunDynamics(completedRun(rec, r.result), *scratch);
            EXPECT_TRUE(sameCheck(d.stepCheck, r.dynamics.stepCheck)) << filler;
            EXPECT_EQ(d.verdict, r.dynamics.verdict);
        }
    }
}

// The step check compares the six extremes with those of the run at dt / 2 read at the
// same times, worked out here with an integration of our own.
TEST(Dynamics, StepCheckIsTheRelativeChangeOfEachExtreme) {
    const MechanismRecord rec = hoistRecord(3);
    for (Scenario s : scenariosOf(Mechanism::Hoisting)) {
        SCOPED_TRACE(static_cast<int>(s));
        const CheckedRun r = runWithDynamics(rec, s, 300);
        HoistCoefficients half = r.result.hoist;
        half.dt /= 2;
        TravelCoefficients unused;
        auto fine = std::make_unique<ResultArrays>();
        integrateRun(s, rec.travel, rec.hoist, unused, half, 600, *fine);
        // Index j of the run is after j steps, or j - 1 in the start-up.
        const int offset = s == Scenario::HoistStartUp ? 1 : 0;
        double fineMax2 = -INFINITY, fineMin2 = INFINITY;
        for (int j = 1; j <= 300; ++j) {
            const double v = fine->a2[static_cast<std::size_t>(2 * j - offset)];
            fineMax2 = std::max(fineMax2, v);
            fineMin2 = std::min(fineMin2, v);
        }
        const SeriesExtremes& e = r.result.extremes;
        const double range = e.max2 - e.min2;
        EXPECT_NEAR(*r.dynamics.stepCheck.max2.value, std::fabs(fineMax2 - e.max2) / range, 1e-15);
        EXPECT_NEAR(*r.dynamics.stepCheck.min2.value, std::fabs(fineMin2 - e.min2) / range, 1e-15);
        EXPECT_EQ(*r.dynamics.stepCheckSeries1.value,
                  std::max(*r.dynamics.stepCheck.max1.value, *r.dynamics.stepCheck.min1.value));
    }
}

// Point i is at its simulated time: a run at dt and the same run at dt / 2 (twice the
// steps) drawn on one time axis lie on one curve. For each point of the run the finer run
// has a point at exactly the same x, and there the two values of series 1 agree to the
// step check's accuracy (with x not the simulated time they would be far apart).
TEST(Dynamics, RunsAtTwoStepsShareOneTimeAxis) {
    for (Scenario s : {Scenario::TravelStartUp, Scenario::TravelBraking, Scenario::HoistStartUp,
                       Scenario::HoistLifting, Scenario::HoistLowering}) {
        SCOPED_TRACE(static_cast<int>(s));
        const MechanismRecord rec = isTravel(s) ? travelRecord(1) : hoistRecord(1);
        const int steps = 400;
        const CheckedRun r = runWithDynamics(rec, s, steps);
        TravelCoefficients travel = r.result.travel;
        HoistCoefficients hoist = r.result.hoist;
        travel.dt /= 2;
        hoist.dt /= 2;
        auto fine = std::make_unique<ResultArrays>();
        if (isTravel(s))
            clearTravelResults(*fine, 2 * steps);
        integrateRun(s, rec.travel, rec.hoist, travel, hoist, 2 * steps, *fine);
        const double dt = r.result.dt();
        const double range = r.result.extremes.max1 - r.result.extremes.min1;
        int k = 1;
        for (int i = 1; i <= steps; ++i) {
            const double x = pointX(i, s, dt);
            while (k < 2 * steps && pointX(k, s, dt / 2) < x)
                ++k;
            ASSERT_EQ(pointX(k, s, dt / 2), x) << i;
            EXPECT_NEAR(series1Value(*fine, k, s), series1Value(*r.arrays, i, s), 0.01 * range)
                << i;
        }
    }
}

TEST(Dynamics, AFaultMakesItsQuantityNoneWithTheMessage) {
    // Masses of opposite sign summing to zero: the steady value divides by zero, and the
    // dynamic factor that needs it is none with the same reason; the rest stands.
    const CheckedRun base = runWithDynamics(travelRecord(1), Scenario::TravelStartUp, 1000);
    CompletedRun run = completedRun(travelRecord(1), base.result);
    const MechanismRecord rec = travelRecord(1);
    run.record = &rec;
    run.travel.I2 = -run.travel.I1;
    const RunDynamics d = computeRunDynamics(run);
    EXPECT_FALSE(d.steady.has());
    EXPECT_EQ(d.steady.fault, kDivisionByZeroMessage);
    EXPECT_FALSE(d.dynamicFactor.has());
    EXPECT_EQ(d.dynamicFactor.fault, kDivisionByZeroMessage);
    EXPECT_TRUE(d.omega0.has());
    EXPECT_TRUE(d.staticFactor.has());
    const std::vector<DynamicsRow> rows = dynamicsRows(d, Scenario::TravelStartUp);
    EXPECT_EQ(rows[kSteadyRow].value, "błąd");
    EXPECT_EQ(rows[kSteadyRow].fault, kDivisionByZeroMessage);

    // Without the record the step check cannot run: it and the verdict are none, with a
    // note, and nothing else changes.
    run = completedRun(rec, base.result);
    run.record = nullptr;
    const RunDynamics noRecord = computeRunDynamics(run);
    EXPECT_FALSE(noRecord.stepCheck.max1.has());
    EXPECT_FALSE(noRecord.stepCheck.max1.fault.empty());
    EXPECT_FALSE(noRecord.verdict);
    EXPECT_EQ(noRecord.verdictFault, noRecord.stepCheck.max1.fault);
    EXPECT_EQ(*noRecord.dynamicFactor.value, *base.dynamics.dynamicFactor.value);
}

// The verdict at each of its limits, one double below, on and one double above it (the
// neighbours computed from the limit itself): a step check of series 1 up to and
// including kAccurateStepCheck is accurate, up to and including kAdequateStepCheck
// adequate, above it inaccurate; omega0 dt from kRk4StabilityLimit on is unstable
// whatever the check; a zero step is told as such, the smallest step that is not zero
// is judged by its check.
//
// The run is made up so that both figures come out exactly as chosen: omega0 = 1 rad/s,
// so omega0 dt is dt; series 1 of the run spans -1..0, and the finer run's max1 is the
// check c itself, so that the relative change |c - 0| / (0 - -1) is c.
TEST(Dynamics, VerdictJustBelowOnAndJustAboveEachLimit) {
    const auto below = [](double limit) { return std::nextafter(limit, 0.0); };
    const auto above = [](double limit) { return std::nextafter(limit, 1e9); };
    const double smallCheck = kAccurateStepCheck / 2;
    const double stableDt = 0.5;
    struct Case {
        const char* name;
        double dt; // s, and omega0 dt
        double check;
        StepVerdict verdict;
    };
    const Case cases[] = {
        {"below the accurate limit", stableDt, below(kAccurateStepCheck), StepVerdict::Accurate},
        {"on the accurate limit", stableDt, kAccurateStepCheck, StepVerdict::Accurate},
        {"above the accurate limit", stableDt, above(kAccurateStepCheck), StepVerdict::Adequate},
        {"below the adequate limit", stableDt, below(kAdequateStepCheck), StepVerdict::Adequate},
        {"on the adequate limit", stableDt, kAdequateStepCheck, StepVerdict::Adequate},
        {"above the adequate limit", stableDt, above(kAdequateStepCheck), StepVerdict::Inaccurate},
        {"no change at all", stableDt, 0.0, StepVerdict::Accurate},
        {"below the stability limit", below(kRk4StabilityLimit), smallCheck, StepVerdict::Accurate},
        {"on the stability limit", kRk4StabilityLimit, smallCheck, StepVerdict::Unstable},
        {"above the stability limit", above(kRk4StabilityLimit), smallCheck,
         StepVerdict::Unstable},
        {"unstable whatever the check", kRk4StabilityLimit, above(kAdequateStepCheck),
         StepVerdict::Unstable},
        {"a zero step", 0.0, smallCheck, StepVerdict::ZeroStep},
        {"the smallest step above zero", std::numeric_limits<double>::denorm_min(), smallCheck,
         StepVerdict::Accurate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompletedRun run;
        run.scenario = Scenario::TravelStartUp;
        run.steps = 100;
        run.travel = {1, 1, 2, 1, 1, 0, 1.0, c.dt}; // I1, I2, M1, M2, k, h, omega0, dt
        run.extremes = {0, -1, 1, 0, 1, 0};         // max1, min1, max2, min2, max3, min3
        FinerRun finer;
        finer.extremes = run.extremes;
        finer.extremes->max1 = c.check;
        const RunDynamics d = computeRunDynamics(run, finer);
        ASSERT_TRUE(d.omegaDt.has());
        ASSERT_EQ(*d.omegaDt.value, c.dt);
        ASSERT_TRUE(d.stepCheckSeries1.has());
        ASSERT_EQ(*d.stepCheckSeries1.value, c.check);
        ASSERT_TRUE(d.verdict) << d.verdictFault;
        EXPECT_EQ(verdictKey(*d.verdict), verdictKey(c.verdict));
    }
}

TEST(DynamicsTexts, RowsAndSentences) {
    RunDynamics d;
    d.omega0.value = 83.456789;
    d.period.value = 2 * std::numbers::pi / 83.456789;
    d.steady.value = 1234.56789;
    d.dynamicFactor.value = 1.87654;
    d.stepCheck.max1.value = 0.0002;
    d.stepCheck.min1.value = 0.0001;
    d.stepCheckSeries1.value = 0.0002;
    d.coverage = Coverage{true, 300, true};
    d.verdict = StepVerdict::Accurate;
    const std::vector<DynamicsRow> rows = dynamicsRows(d, Scenario::TravelBraking);
    // The fixed rows, three braking rows, omega0 dt, coverage, steps needed, six checks,
    // the series-1 check and the verdict.
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_EQ(rows[kOmega0Row].value, "83,457");
    EXPECT_EQ(rows[kOmega0Row].unit, "rad/s");
    EXPECT_EQ(rows[1].value, "brak"); // not computed: none without a fault
    EXPECT_EQ(rows[kPeriodRow].name, "okres drgań nietłumionych");
    EXPECT_EQ(rows[kDampedPeriodRow].name, "okres drgań tłumionych");
    EXPECT_EQ(rows[kSteadyRow].name, "wartość ustalona M");
    EXPECT_EQ(rows[kSteadyRow].value, "1234,568");
    EXPECT_EQ(rows[kSteadyRow].unit, "Nm");
    EXPECT_EQ(rows[kDynamicFactorRow].value, "1,877");
    EXPECT_EQ(rows[9].name, "czas hamowania (om1 = 0)");
    EXPECT_EQ(rows[10].name, "czas zatrzymania (om2 = 0)");
    EXPECT_EQ(rows[11].name, "droga zatrzymania wózka");
    EXPECT_EQ(rows[11].unit, "m");
    // ω0·dt is the step measured against the vibration, not a count of steps.
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "omegaDt")].name, "krok względny ω0·dt");
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "omegaDt")].unit, "-");
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "covered")].value, "tak");
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "stepsNeeded")].value, "300");
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "stepCheckSeries1")].value, "0,02");
    EXPECT_EQ(rows[dynamicsRowIndex(rows, "stepCheckSeries1")].unit, "%");
    EXPECT_EQ(rows.back().key, "verdict");
    EXPECT_EQ(rows.back().value, "wystarczający");
    EXPECT_EQ(dynamicsRowsText({rows[0], rows[kDynamicFactorRow]}),
              "częstość kołowa drgań własnych ω0\t83,457\trad/s\n"
              "współczynnik dynamiczny\t1,877\t-\n");
    EXPECT_EQ(verdictSentence(d, Scenario::TravelBraking),
              "Krok całkowania wystarczający: M max zmienia się o 0,02 % przy kroku dwa razy "
              "mniejszym.");
    // The sentence names the extreme whose change judges the step.
    d.stepCheck.min1.value = 0.034;
    d.stepCheckSeries1.value = 0.034;
    d.verdict = StepVerdict::Inaccurate;
    EXPECT_EQ(verdictSentence(d, Scenario::HoistLifting),
              "Krok całkowania za duży: S min zmienia się o 3,4 % przy kroku dwa razy "
              "mniejszym, więc przebiegi nie są wiarygodne.");
    d.period.value = 0.0812;
    d.verdict = StepVerdict::ZeroStep;
    EXPECT_EQ(verdictSentence(d, Scenario::HoistStartUp),
              "Krok całkowania równy 0 (okres drgań własnych 0,081 s jest krótszy niż 0,1 s): "
              "przebiegi nie zmieniają się w czasie.");
    EXPECT_EQ(verdictKey(StepVerdict::ZeroStep), "zero-step");
    EXPECT_EQ(verdictKey(StepVerdict::Adequate), "adequate");
    EXPECT_EQ(verdictKey(StepVerdict::TooShort), "too-short");

    // A withheld value: an empty cell with its reason, in parentheses on the clipboard.
    d.dynamicFactor = DynamicQuantity{{}, {}, Withheld::TooShort};
    const std::vector<DynamicsRow> start = dynamicsRows(d, Scenario::TravelStartUp);
    ASSERT_EQ(start.size(), 20u); // no braking rows
    EXPECT_EQ(start[kDynamicFactorRow].value, "");
    EXPECT_EQ(dynamicsRowsText({start[kDynamicFactorRow]}),
              "współczynnik dynamiczny\t(za krótki przebieg)\t-\n");
}

// One order of the verdicts: a fault, a zero step, a run too short, an unstable step, then
// the step check's three. The first that applies is the verdict.
TEST(DynamicsTexts, VerdictKeysOfARunsDynamics) {
    RunDynamics d;
    EXPECT_EQ(verdictKeyOf(d), ""); // not judged
    d.verdictFault = kInvalidOperationMessage;
    EXPECT_EQ(verdictKeyOf(d), "fault");
    d.verdict = StepVerdict::TooShort;
    EXPECT_EQ(verdictKeyOf(d), "too-short");
    d.coverage = Coverage{false, std::nullopt, true};
    EXPECT_EQ(sliderAdvice(*d.coverage, 2500), "Nie wystarcza nawet 100000 kroków.");
    d.coverage = Coverage{false, 3100, true};
    EXPECT_EQ(sliderAdvice(*d.coverage, 2500),
              "Potrzeba więcej niż 2500 kroków, ile daje suwak: kolvera-sim --steps 3100.");
    EXPECT_EQ(stepsNeededText(*d.coverage), "Potrzeba co najmniej 3100 kroków.");
    d.coverage = Coverage{false, std::nullopt, false};
    EXPECT_EQ(sliderAdvice(*d.coverage, 2500), ""); // not searched: nothing to advise
}

} // namespace
} // namespace kolvera
