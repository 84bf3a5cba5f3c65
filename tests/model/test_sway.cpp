// The load's sway during travel: the pendulum on the trolley against hand and limit cases
// (constant acceleration, free and coupled swings), the instant the acceleration ends, and
// the travel part of the run against the specified travel runs.
#include "core/errors.h"
#include "records/topics.h"
#include "model/sway.h"
#include "model/travel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace kolvera {
namespace {

using std::numbers::pi;
constexpr double g = kSwayGravity;

double period(double l) {
    return 2 * pi * std::sqrt(l / g);
}

// The residual amplitude [rad] the free swing keeps after `s`: sqrt(th^2 + (th'/wp)^2).
double residual(const SwayState& s, double l) {
    const double wp = std::sqrt(g / l);
    return std::hypot(s.theta, s.thetaDot / wp);
}

// A trolley on its own, driven by nothing but a constant acceleration a [m/s^2]: no shaft
// (k = h = 0), no motor (M1 = 0) and a negative resistance M2 = -I2 a / r pushing mass 2.
// The load is a milligram so that its pull on the trolley is nothing: the acceleration stays
// a. The start-up ends at the rated speed pi n / (30 i) = a tEnd / r.
struct ConstantAcceleration {
    TravelParams p;
    TravelCoefficients c;
};
ConstantAcceleration constantAcceleration(double a, double tEnd, double dt) {
    ConstantAcceleration x;
    x.p.wheelDiameter = 0.5; // r = 0.25 m
    x.p.hoistedMass = 1e-6;
    x.p.gearRatio = 1;
    x.p.motorSpeed = 30 * (a * tEnd / 0.25) / pi;
    x.c.I1 = 1;
    x.c.I2 = 1000;
    x.c.M2 = -x.c.I2 * a / 0.25;
    x.c.dt = dt;
    return x;
}

TEST(SwayRun, ConstantAccelerationForWholeAndHalfPeriods) {
    // From rest under a constant a for t_a the load leaves with (2a/g) |sin(pi t_a / T_p)|:
    // nothing after a whole period, the most after half of one.
    const double a = 0.4, l = 8;
    const double tp = period(l);
    struct Case {
        double fraction; // t_a / T_p
        double expected; // residual / (2a/g)
        double tolerance;
    };
    for (const Case& k : {Case{1.0, 0.0, 0.01}, Case{0.5, 1.0, 0.01}, Case{2.0, 0.0, 0.01},
                          Case{0.25, std::sin(pi / 4), 0.01}}) {
        SCOPED_TRACE(k.fraction);
        const double ta = k.fraction * tp;
        const ConstantAcceleration x = constantAcceleration(a, ta, tp / 997);
        const SwayRun run = runSway(Scenario::TravelStartUp, x.p, x.c, 100000, l);
        ASSERT_TRUE(run.covered());
        EXPECT_NEAR(run.instant, ta, 1e-9 * tp);
        EXPECT_NEAR(residual(run.atInstant, l) / (2 * a / g), k.expected, k.tolerance);
        // The load trails behind a trolley that speeds up.
        EXPECT_GT(run.peakTheta, 0);
    }
}

TEST(SwayRun, ConstantAccelerationFollowsTheClosedForm) {
    // theta(t) = (a/g) (1 - cos(wp t)) for a constant a from rest.
    const double a = 0.3, l = 5;
    const double wp = std::sqrt(g / l);
    const ConstantAcceleration x = constantAcceleration(a, 3.0, 0.002);
    const SwayRun run = runSway(Scenario::TravelStartUp, x.p, x.c, 2000, l);
    ASSERT_TRUE(run.covered());
    for (int i : {1, 100, 700, 1499}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(run.theta[static_cast<std::size_t>(i)], a / g * (1 - std::cos(wp * i * 0.002)),
                    1e-9);
    }
    EXPECT_NEAR(run.atInstant.theta, a / g * (1 - std::cos(wp * 3.0)), 1e-9);
    EXPECT_NEAR(run.atInstant.thetaDot, a / g * wp * std::sin(wp * 3.0), 1e-9);
}

// Zero crossings of theta (linear interpolation) from a state swinging freely.
std::vector<double> crossings(const SwayModel& m, SwayState s, double dt, int steps,
                              SwayHolds holds) {
    std::vector<double> at;
    for (int i = 1; i <= steps; ++i) {
        const SwayState next = swayStep(m, s, dt, holds);
        if ((s.theta < 0) != (next.theta < 0))
            at.push_back((i - 1) * dt + dt * s.theta / (s.theta - next.theta));
        s = next;
    }
    return at;
}

TEST(SwayRun, FreeSwingAboutAHeldTrolleyHasThePendulumsPeriod) {
    for (double l : {2.0, 10.0, 30.0}) {
        SCOPED_TRACE(l);
        SwayModel m;
        m.gOverL = g / l;
        m.rOverL = 0.2 / l;
        m.coupling = 50;
        m.pendulum = true;
        SwayState s;
        s.theta = 0.05;
        const double dt = period(l) / 500;
        const std::vector<double> z = crossings(m, s, dt, 2600, {false, true});
        ASSERT_GE(z.size(), 9u);
        // Eight half periods between the first and the ninth crossing.
        EXPECT_NEAR((z[8] - z[0]) / 4, period(l), 1e-6 * period(l));
        // The analytic free swing the chart draws after the instant.
        SwayRun run;
        run.ropeLength = l;
        run.instantStep = 0;
        run.atInstant = s;
        EXPECT_NEAR(freeSwayAngle(run, period(l)), 0.05, 1e-12);
        EXPECT_NEAR(freeSwayAngle(run, period(l) / 2), -0.05, 1e-12);
    }
}

TEST(SwayRun, CoupledSwingOfAFreeTrolley) {
    // No shaft moment and no resistance (the shaft's moment balances the resistance): the
    // trolley of mass m_t = I2 / r^2 and the load swing together with the period
    // 2 pi sqrt(l m_t / (g (m_t + m_L))).
    const double r = 0.2, l = 6, mt = 2000;
    for (double mL : {500.0, 2000.0, 6000.0}) {
        SCOPED_TRACE(mL);
        TravelParams p;
        p.wheelDiameter = 2 * r;
        p.hoistedMass = mL - 100;
        p.hookBlockMass = 100;
        TravelCoefficients c;
        c.I1 = 1;
        c.I2 = mt * r * r;
        const SwayModel m = swayModel(p, c, TravelForm::StartUp, l);
        SwayState s;
        s.theta = 0.02;
        const double expected = 2 * pi * std::sqrt(l * mt / (g * (mt + mL)));
        const std::vector<double> z = crossings(m, s, expected / 400, 2100, {});
        ASSERT_GE(z.size(), 9u);
        EXPECT_NEAR((z[8] - z[0]) / 4, expected, 1e-6 * expected);
    }
}

TEST(SwayRun, NothingSwingsWithoutLoadOrAcceleration) {
    // A trolley moving at a steady speed: theta stays exactly 0.
    SwayModel m;
    m.gOverL = g / 10;
    m.rOverL = 0.025;
    m.coupling = 20;
    m.pendulum = true;
    SwayState s;
    s.om2 = 3;
    for (int i = 0; i < 1000; ++i)
        s = swayStep(m, s, 0.001, {});
    EXPECT_EQ(s.theta, 0.0);
    EXPECT_EQ(s.om2, 3.0);

    // Travel topic 1 without a load: nothing hangs, nothing swings.
    TravelParams p = convertTravelTopic(1);
    p.hoistedMass = 0;
    p.hookBlockMass = 0;
    for (Scenario sc : {Scenario::TravelStartUp, Scenario::TravelBraking}) {
        const TravelCoefficients c = computeTravelCoefficients(
            p, sc == Scenario::TravelStartUp ? TravelForm::StartUp : TravelForm::Braking);
        const SwayRun run = runSway(sc, p, c, 2500, 10);
        ASSERT_TRUE(run.covered());
        for (double th : run.theta)
            ASSERT_EQ(th, 0.0);
        EXPECT_EQ(run.atInstant.theta, 0.0);
        EXPECT_EQ(run.atInstant.thetaDot, 0.0);
        EXPECT_EQ(run.peakTheta, 0.0);
    }

    // A start-up whose rated speed is 0 has ended before it began.
    p = convertTravelTopic(1);
    p.motorSpeed = 0;
    const SwayRun still = runSway(Scenario::TravelStartUp, p,
                                  computeTravelCoefficients(convertTravelTopic(1), TravelForm::StartUp),
                                  100, 10);
    ASSERT_TRUE(still.instantStep.has_value());
    EXPECT_EQ(*still.instantStep, 0);
    EXPECT_EQ(still.instant, 0.0);
    EXPECT_EQ(still.peakTheta, 0.0);
}

// The first index at which the travel run's om2 reaches the target (start-up) or 0 (braking).
int firstReaching(const ResultArrays& r, int steps, bool startUp, double target) {
    for (int i = 1; i <= steps; ++i)
        if (startUp ? r.a3[static_cast<std::size_t>(i)] >= target : r.a3[static_cast<std::size_t>(i)] <= 0)
            return i;
    return -1;
}

TEST(SwayRun, WithoutLoadTheTrolleyMovesAsInTheTravelRuns) {
    // No load: the four travel states are the travel runs' own, so the instant's step is the
    // first index at which the travel run's om2 reaches the target, for every topic.
    const auto arrays = std::make_unique<ResultArrays>();
    for (int topic = 1; topic <= 20; ++topic) {
        TravelParams p = convertTravelTopic(topic);
        p.hoistedMass = 0;
        p.hookBlockMass = 0;
        const double rated = pi * p.motorSpeed / (30 * p.gearRatio);
        for (bool startUp : {true, false}) {
            SCOPED_TRACE(testing::Message() << "topic " << topic << (startUp ? " start-up" : " braking"));
            const TravelCoefficients c =
                computeTravelCoefficients(p, startUp ? TravelForm::StartUp : TravelForm::Braking);
            const int steps = 20000;
            arrays->clear(steps);
            if (startUp)
                integrateTravelStartUp(p, c, steps, *arrays);
            else
                integrateTravelBraking(p, c, steps, *arrays);
            const SwayRun run = runSway(startUp ? Scenario::TravelStartUp : Scenario::TravelBraking,
                                        p, c, steps, 10);
            const int expected = firstReaching(*arrays, steps, startUp, rated);
            if (expected < 0) {
                EXPECT_FALSE(run.covered());
                continue;
            }
            ASSERT_TRUE(run.instantStep.has_value());
            EXPECT_EQ(*run.instantStep, expected);
            // The instant lies within its step, where om2 is the target.
            EXPECT_GT(run.instant, (expected - 1) * c.dt);
            EXPECT_LE(run.instant, expected * c.dt);
            EXPECT_NEAR(run.atInstant.om2, startUp ? rated : 0.0, 1e-9 * rated);
        }
    }
}

TEST(SwayRun, TopicOneBrakingStopsAtTheTravelRunsIndex) {
    // The braking of travel topic 1 has om2 first negative at index 442; without a load the
    // trolley stops within that step.
    TravelParams p = convertTravelTopic(1);
    p.hoistedMass = 0;
    p.hookBlockMass = 0;
    const SwayRun run = runSway(Scenario::TravelBraking, p,
                                computeTravelCoefficients(p, TravelForm::Braking), 500, 10);
    ASSERT_TRUE(run.instantStep.has_value());
    EXPECT_EQ(*run.instantStep, 442);
    EXPECT_TRUE(run.covered());
    EXPECT_FALSE(runSway(Scenario::TravelBraking, p,
                         computeTravelCoefficients(p, TravelForm::Braking), 441, 10)
                     .covered());
}

TEST(SwayRun, TheLoadTrailsInStartUpAndLeadsInBraking) {
    for (int topic = 1; topic <= 20; ++topic) {
        SCOPED_TRACE(topic);
        const TravelParams p = convertTravelTopic(topic);
        const SwayRun up = runSway(Scenario::TravelStartUp, p,
                                   computeTravelCoefficients(p, TravelForm::StartUp), 100000, 10);
        const SwayRun down = runSway(Scenario::TravelBraking, p,
                                     computeTravelCoefficients(p, TravelForm::Braking), 100000, 10);
        if (up.covered()) {
            EXPECT_GT(up.peakTheta, 0);
        }
        ASSERT_TRUE(down.covered());
        EXPECT_LT(down.peakTheta, 0);
    }
}

TEST(SwayRun, TheLoadsPullSlowsTheTrolley) {
    // Topic 1 carries a load 2.6 times the trolley's reduced mass: with its pull the
    // start-up takes longer than the trolley alone would.
    const TravelParams loaded = convertTravelTopic(1);
    TravelParams empty = loaded;
    empty.hoistedMass = 0;
    empty.hookBlockMass = 0;
    const TravelCoefficients c = computeTravelCoefficients(loaded, TravelForm::StartUp);
    const SwayRun withLoad = runSway(Scenario::TravelStartUp, loaded, c, 100000, 10);
    const SwayRun without = runSway(Scenario::TravelStartUp, empty, c, 100000, 10);
    ASSERT_TRUE(withLoad.covered());
    ASSERT_TRUE(without.covered());
    EXPECT_GT(withLoad.instant, without.instant);
}

TEST(SwayRun, CoverageNamesTheStepOfTheInstant) {
    const TravelParams p = convertTravelTopic(2);
    const TravelCoefficients c = computeTravelCoefficients(p, TravelForm::StartUp);
    const SwayRun longRun = runSway(Scenario::TravelStartUp, p, c, 100000, 10);
    ASSERT_TRUE(longRun.instantStep.has_value());
    const int step = *longRun.instantStep;
    const SwayRun shorter = runSway(Scenario::TravelStartUp, p, c, step - 1, 10);
    const SwayRun exact = runSway(Scenario::TravelStartUp, p, c, step, 10);
    EXPECT_FALSE(shorter.covered());
    EXPECT_EQ(shorter.instantStep, longRun.instantStep);
    // What a short run keeps: the angle at each of its own steps, as the long run had it.
    ASSERT_EQ(shorter.theta.size(), static_cast<std::size_t>(step));
    EXPECT_EQ(shorter.theta.back(), longRun.theta[static_cast<std::size_t>(step - 1)]);
    EXPECT_TRUE(exact.covered());
    EXPECT_EQ(exact.instant, longRun.instant);
}

TEST(SwayRun, AnglesAtEveryIndexOfTheRun) {
    const TravelParams p = convertTravelTopic(1);
    const TravelCoefficients c = computeTravelCoefficients(p, TravelForm::Braking);
    const SwayRun run = runSway(Scenario::TravelBraking, p, c, 2500, 10);
    ASSERT_TRUE(run.covered());
    const int k = *run.instantStep;
    EXPECT_EQ(swayAngleAtIndex(run, k - 1), run.theta.back());
    EXPECT_EQ(swayAngleAtIndex(run, k), freeSwayAngle(run, k * c.dt));
    EXPECT_EQ(swayAngleAtIndex(run, 2500), freeSwayAngle(run, 2500 * c.dt));
}

TEST(SwayRun, FaultsOfTheRunAreThrown) {
    TravelParams p = convertTravelTopic(1);
    const TravelCoefficients c = computeTravelCoefficients(p, TravelForm::StartUp);
    // A rope of no length.
    EXPECT_THROW(runSway(Scenario::TravelStartUp, p, c, 100, 0), FloatingPointError);
    // A gear ratio of 0 has no rated speed.
    p.gearRatio = 0;
    EXPECT_THROW(runSway(Scenario::TravelStartUp, p, c, 100, 10), FloatingPointError);
    // A huge load's pull overflows the states.
    p = convertTravelTopic(1);
    p.hoistedMass = 1e300;
    EXPECT_THROW(runSway(Scenario::TravelStartUp, p, c, 2500, 10), FloatingPointError);
    // Not a travel scenario.
    EXPECT_THROW(runSway(Scenario::HoistStartUp, convertTravelTopic(1), c, 100, 10), KolveraError);
}

} // namespace
} // namespace kolvera
