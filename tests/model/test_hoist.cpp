// Hoisting model: coefficients, time step, hoistStep and the three runs.
#include "fault_of.h"
#include "core/errors.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "model/travel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace kolvera {
namespace {

using std::numbers::pi;

// Fills in ratedRopeSpeed separately, from the total ratio just computed, because the lifting run
// takes its starting drive speed from it; ZeroTimeStepFreezesTheState relies on exactly that
// value.
HoistCoefficients brakingOf(const HoistParams& p) {
    HoistCoefficients c = computeHoistCoefficients(p, HoistForm::Braking);
    c.ratedRopeSpeed = computeRatedRopeSpeed(p, c.totalRatio);
    return c;
}

// The tests of this suite share one ResultArrays, allocated before the first and released after
// the last, so values left by one run are still there for the next. A test that checks for
// untouched entries must call fill first.
class HoistRun : public ::testing::Test {
protected:
    static std::unique_ptr<ResultArrays> arrays;
    static void SetUpTestSuite() { arrays = std::make_unique<ResultArrays>(); }
    static void TearDownTestSuite() { arrays.reset(); }
    ResultArrays& R() { return *arrays; }
    void fill(double v) {
        R().a1.fill(v);
        R().a2.fill(v);
        R().a3.fill(v);
    }
    // Searches a1 from index 1, leaving index 0 out. The strict comparison keeps the earliest of
    // equal maxima, and n below 2 returns 1 without comparing anything.
    int argMax1(int n) {
        int best = 1;
        for (int j = 2; j <= n; ++j)
            if (R().a1[j] > R().a1[best])
                best = j;
        return best;
    }
    int argMin1(int n) {
        int best = 1;
        for (int j = 2; j <= n; ++j)
            if (R().a1[j] < R().a1[best])
                best = j;
        return best;
    }
};
std::unique_ptr<ResultArrays> HoistRun::arrays;

TEST(HoistCoefficientsTest, TopicOneBothForms) {
    const HoistParams p = convertHoistTopic(1);
    const HoistCoefficients d = computeHoistCoefficients(p, HoistForm::Drive);
    const HoistCoefficients b = computeHoistCoefficients(p, HoistForm::Braking);
    // The efficiencies act in opposite directions in the two forms, so the reduced masses differ,
    // and with them the natural frequency and the time step. The rope values k and h are common to
    // both.
    EXPECT_EQ(d.dt, 0.005);
    EXPECT_EQ(b.dt, 0.004);
    EXPECT_EQ(d.k, b.k);
    EXPECT_EQ(d.h, b.h);
    EXPECT_EQ(d.h, 0.01 * d.k);
    EXPECT_NEAR(d.k, 160000 * 57.3 / (2 * 19.3), 1e-8);
    EXPECT_NEAR(d.totalRatio, 5.66 * 4.26, 1e-13);
    // Load side, worked by hand: mt = 6385 kg through a 2-fold pulley block.
    EXPECT_NEAR(d.m2, 6385 / 4.0 / 0.961, 1e-9);
    // Driving divides by the pulley efficiency 0.961 and braking multiplies by it: m2 is about
    // 1661 against 1534, and S2 about 33221 against 30680.
    EXPECT_NEAR(b.m2, 6385 / 4.0 * 0.961, 1e-9);
    EXPECT_NEAR(d.S2, 6385 * 10 / 0.961 / 2, 1e-8);
    EXPECT_NEAR(b.S2, 6385 * 10 * 0.961 / 2, 1e-8);
    // Drive side: inertias reduced to the drum axis, then to its circumference.
    const double i = 5.66 * 4.26;
    // An inertia on a faster shaft counts with the square of its ratio to the drum and with the
    // efficiencies in between. The three terms come to about 25.8, 31.8 and 581.3, so the fastest
    // shaft dominates.
    const double jd = (2.24 + 0.21 + 24) * 0.975 + (0.05 + 1.8) * 4.26 * 4.26 * 0.975 * 0.97 +
                      (0.01 + 0.57 + 0.51) * i * i * 0.975 * 0.97 * 0.97;
    EXPECT_NEAR(d.reducedInertia, jd, 1e-9);
    // 4 J / D^2 is J / r^2: about 638.9 on a drum of diameter 0.28 gives an m1 of about 32600.
    EXPECT_NEAR(d.m1, 4 * jd / (0.28 * 0.28), 1e-7);
    EXPECT_NEAR(d.S1, 90000 * 14.5 / (pi * 710) * i * 0.975 * 0.97 * 0.97 / 0.28, 1e-8);
    // Losses help the brake, so the efficiencies divide here, where they multiply the motor torque
    // above. Despite the different sources the two forces are close: about 46200 driving and 45100
    // braking.
    EXPECT_NEAR(b.S1, 2 * 240 * i / (0.975 * 0.97 * 0.97) / 0.28, 1e-8);
    EXPECT_NE(d.m1, b.m1);
    EXPECT_NEAR(computeRatedRopeSpeed(p, d.totalRatio), pi * 0.28 * 710 / (60 * i), 1e-15);
}

TEST(HoistCoefficientsTest, InputsThatMustNotMatter) {
    const HoistParams p = convertHoistTopic(7);
    HoistParams rope = p;
    rope.ropeDiameter = 99;
    HoistParams brake = p;
    brake.brakingTorque = 1;
    HoistParams power = p;
    power.motorPower = 1;
    // Compares with exact equality, so an input that must not matter may not even change the
    // rounding.
    const auto same = [](const HoistCoefficients& a, const HoistCoefficients& b) {
        return a.m1 == b.m1 && a.m2 == b.m2 && a.S1 == b.S1 && a.S2 == b.S2 && a.k == b.k &&
               a.h == b.h && a.dt == b.dt;
    };
    for (auto form : {HoistForm::Drive, HoistForm::Braking})
        EXPECT_TRUE(same(computeHoistCoefficients(p, form), computeHoistCoefficients(rope, form)));
    EXPECT_TRUE(same(computeHoistCoefficients(p, HoistForm::Drive),
                     computeHoistCoefficients(brake, HoistForm::Drive)));
    // The power is set to 1 rather than 0 and the speed is kept, because the braking form also
    // works out the motor torque first and then overwrites it in S1.
    EXPECT_TRUE(same(computeHoistCoefficients(p, HoistForm::Braking),
                     computeHoistCoefficients(power, HoistForm::Braking)));
}

TEST(HoistTimeStepTest, WholeMillisecondsWithoutFloor) {
    // The step is a hundredth of the period, cut down to whole milliseconds: 0.5999 s gives 5.999
    // ms and so 0.005, while 0.6001 s gives 0.006. Periods under 0.1 s end at zero, a step the
    // integrators must accept.
    const struct {
        double period; // s
        double dt;
    } cases[] = {{0.55, 0.005}, {0.5999, 0.005}, {0.6001, 0.006}, {0.099, 0.0},
                 {0.05, 0.0},   {1.0001, 0.01},  {12.34, 0.123}};
    for (const auto& c : cases)
        EXPECT_EQ(hoistTimeStep(2 * pi / c.period), c.dt) << c.period;
    EXPECT_EQ(faultOf([] { (void)hoistTimeStep(0); }), kDivisionByZeroMessage);
    // Here the period is still finite, about 6e300 s, so the fault is an invalid operation and not
    // a division by zero.
    EXPECT_EQ(faultOf([] { (void)hoistTimeStep(1e-300); }), kInvalidOperationMessage);
}

TEST(HoistCoefficientsTest, FaultsStoreFieldByField) {
    // Marks a field as not yet written. It has to differ from whatever the calculation stores in
    // the cases below, or a stored field would pass for an untouched one.
    constexpr double kOld = -7;
    const HoistParams base = convertHoistTopic(1);
    // Fields in the order they are stored; S1 is stored up to three times (see below).
    const struct {
        const char* what;
        std::function<void(HoistParams&)> change;
        HoistForm form;
        std::string message;
        // The position of the faulting field in this order. With drum diameter 0 the count is 3:
        // S1, totalRatio and reducedInertia are stored, and the division for m1 faults.
        int storedCount; // of S1, totalRatio, reducedInertia, m1, m2, S2, k, h, omega0, dt
        double s1;       // value left in S1 (kOld: untouched)
    } cases[] = {
        {"speed 0, drive", [](HoistParams& p) { p.motorSpeed = 0; }, HoistForm::Drive,
         kDivisionByZeroMessage, 0, kOld},
        {"speed 0 stops braking too", [](HoistParams& p) { p.motorSpeed = 0; }, HoistForm::Braking,
         kDivisionByZeroMessage, 0, kOld},
        {"power and speed 0",
         [](HoistParams& p) {
             // Zero divided by zero is an invalid operation, whereas the nonzero power of the
             // cases above gives a division by zero.
             p.motorSpeed = 0;
             p.motorPower = 0;
         },
         HoistForm::Drive, kInvalidOperationMessage, 0, kOld},
        {"drum efficiency 0, braking", [](HoistParams& p) { p.drumEfficiency = 0; },
         HoistForm::Braking, kDivisionByZeroMessage, 2, 90000 * 14.5 / (pi * 710)},
        {"pulley efficiency 0, drive", [](HoistParams& p) { p.pulleyEfficiency = 0; },
         HoistForm::Drive, kDivisionByZeroMessage, 2, 90000 * 14.5 / (pi * 710)},
        {"drum diameter 0", [](HoistParams& p) { p.drumDiameter = 0; }, HoistForm::Braking,
         kDivisionByZeroMessage, 3, 480},
        {"pulley ratio 0", [](HoistParams& p) { p.pulleyRatio = 0; }, HoistForm::Braking,
         kDivisionByZeroMessage, 4, 480},
        {"no load",
         [](HoistParams& p) {
             // With no mass to lift, the fields up to h are still stored, which makes eight; the
             // fault comes at omega0, which needs the load's reduced mass as a divisor.
             p.hoistedMass = 0;
             p.hookBlockMass = 0;
         },
         HoistForm::Drive, kDivisionByZeroMessage, 8, 0},
        {"lift height 0", [](HoistParams& p) { p.liftHeight = 0; }, HoistForm::Drive,
         kDivisionByZeroMessage, 6, 0},
        {"rope section 0", [](HoistParams& p) { p.ropeSection = 0; }, HoistForm::Braking,
         kDivisionByZeroMessage, 9, 0},
        {"negative rope section", [](HoistParams& p) { p.ropeSection = -57.3; }, HoistForm::Drive,
         kInvalidOperationMessage, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HoistParams p = base;
        c.change(p);
        // The calculation writes into the caller's struct, so what it stored before the fault can
        // still be read after it.
        HoistCoefficients t{kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOld};
        EXPECT_EQ(faultOf([&] { computeHoistCoefficientsInto(p, c.form, t); }), c.message);
        const double fields[] = {t.S1, t.totalRatio, t.reducedInertia, t.m1, t.m2, t.S2,
                                 t.k,  t.h,          t.omega0,         t.dt};
        // Starts at 1 because S1, field 0, is rewritten along the way and is checked by value
        // below.
        for (int f = 1; f < 10; ++f)
            EXPECT_EQ(fields[f] != kOld, f < c.storedCount) << "field " << f;
        // A zero in the table means that S1 has its last value, which is checked only for having
        // changed. The other values tell the stages apart: about 585 is the motor torque, 480 the
        // doubled braking torque.
        if (c.s1 != 0)
            EXPECT_NEAR(t.S1, c.s1, 1e-9 * std::fabs(c.s1));
        else
            EXPECT_NE(t.S1, kOld);
        EXPECT_EQ(t.ratedRopeSpeed, kOld);
    }
    HoistParams noRatio = base;
    noRatio.stage1Ratio = 0;
    EXPECT_EQ(faultOf([&] { (void)computeRatedRopeSpeed(noRatio, 0.0); }), kDivisionByZeroMessage);
}

TEST_F(HoistRun, StartUpTopicOne) {
    const HoistParams p = convertHoistTopic(1);
    const HoistCoefficients c = computeHoistCoefficients(p, HoistForm::Drive);
    fill(3);
    integrateHoistStartUp(p, c, 100, R());
    EXPECT_EQ(R().a1[1], 0);
    EXPECT_EQ(R().a2[1], 0);
    EXPECT_EQ(R().a3[1], 0);
    int firstAbove = 0;
    for (int j = 1; j <= 100 && firstAbove == 0; ++j)
        if (R().a1[j] > c.S2)
            firstAbove = j;
    EXPECT_EQ(firstAbove, 56);
    // The load is released by the force at the start of a step. State 56 is the first above S2, so
    // the step from 56 to 57 is the first to move the load.
    for (int j = 1; j <= 56; ++j)
        EXPECT_EQ(R().a3[j], 0) << j;
    EXPECT_GT(R().a3[57], 0);
    // Index 81 is the state after 80 steps of 0.005 s, so the rope force peaks at 0.4 s.
    EXPECT_EQ(argMax1(100), 81);
    EXPECT_EQ(R().a1[101], 3);
    EXPECT_EQ(R().a1[0], 3); // index 0 is not the run's
}

TEST_F(HoistRun, StartUpEdges) {
    const HoistParams p = convertHoistTopic(1);
    const HoistCoefficients c = computeHoistCoefficients(p, HoistForm::Drive);
    fill(3);
    integrateHoistStartUp(p, c, 1, R()); // only index 1, zeros
    EXPECT_EQ(R().a2[1], 0);
    EXPECT_EQ(R().a2[2], 3);

    HoistParams noSlack = p;
    noSlack.slack = 0; // mass 1 starts at rest
    integrateHoistStartUp(noSlack, c, 2, R());
    // From rest, one step gives nearly S1 / m1 * dt, about 0.0071; the one percent leaves room for
    // the rope force that builds up within the step.
    EXPECT_NEAR(R().a2[2], c.S1 / c.m1 * c.dt, 1e-2 * c.S1 / c.m1 * c.dt);

    HoistCoefficients heavy = c;
    heavy.S2 = 1e12; // never lifted: the load rests for the whole run
    integrateHoistStartUp(p, heavy, 300, R());
    for (int j = 1; j <= 300; ++j)
        EXPECT_EQ(R().a3[j], 0);

    HoistParams negative = p;
    negative.slack = -0.1;
    // The runs above have overwritten the arrays, so the marker is needed again to show that the
    // fault comes before the first store.
    fill(3);
    EXPECT_EQ(faultOf([&] { integrateHoistStartUp(negative, c, 100, R()); }),
              kInvalidOperationMessage);
    EXPECT_EQ(R().a1[1], 3); // the previous run's values stay
}

TEST_F(HoistRun, BrakingWhileLiftingTopicOne) {
    const HoistParams p = convertHoistTopic(1);
    integrateHoistLifting(p, brakingOf(p), 100, R());
    EXPECT_GT(R().a2[56], 0);
    // The step in which the drive stops is not shortened: its slightly negative speed is recorded
    // at 57, and the drive is held at exactly zero from 58 on.
    EXPECT_LT(R().a2[57], 0);
    EXPECT_GT(R().a2[57], -0.01);
    for (int j = 58; j <= 100; ++j)
        EXPECT_EQ(R().a2[j], 0) << j;
    EXPECT_LT(R().a3[100], 0);
    // Before braking the rope carries the weight.
    EXPECT_NEAR(R().a1[1], brakingOf(p).S2, 0.05 * brakingOf(p).S2);
}

TEST_F(HoistRun, BrakingWhileLoweringTopicOne) {
    const HoistParams p = convertHoistTopic(1);
    const HoistCoefficients c = brakingOf(p);
    integrateHoistLowering(p, c, 100, R());
    // In the lowering run the drive speed is positive downwards, so the rope force comes out
    // negative and its strongest value is a minimum, hence argMin1 below.
    for (int j = 1; j <= 100; ++j)
        EXPECT_LT(R().a1[j], 0) << j;
    EXPECT_GT(R().a2[100], 0); // still moving
    // The longer run starts again from index 1 and overwrites the first. The drive stops at index
    // 300, after 299 steps of 0.004 s, or about 1.2 s.
    integrateHoistLowering(p, c, 400, R());
    EXPECT_GT(R().a2[299], 0);
    EXPECT_LT(R().a2[300], 0);
    EXPECT_GT(R().a2[300], -0.01);
    for (int j = 301; j <= 400; ++j)
        EXPECT_EQ(R().a2[j], 0) << j;
    EXPECT_EQ(argMin1(400), 60);
}

TEST_F(HoistRun, ZeroTimeStepFreezesTheState) {
    const HoistParams p = convertHoistTopic(1);
    HoistCoefficients c = brakingOf(p);
    c.dt = 0;
    integrateHoistLifting(p, c, 50, R());
    for (int j = 2; j <= 50; ++j) {
        EXPECT_EQ(R().a1[j], R().a1[1]);
        EXPECT_EQ(R().a2[j], c.ratedRopeSpeed);
    }
    HoistCoefficients d = computeHoistCoefficients(p, HoistForm::Drive);
    d.dt = 0;
    integrateHoistStartUp(p, d, 50, R());
    // Index 1 is recorded as zeros even when mass 1 has gained speed in the slack, so the frozen
    // speed is compared from index 2.
    for (int j = 3; j <= 50; ++j)
        EXPECT_EQ(R().a2[j], R().a2[2]);
}

// The start-up of the hoist and of the travel are the same two-mass problem with the
// load held until the coupling force exceeds it; the hoisting index j holds the state
// after j - 1 steps, the travel index i after i steps. Two separately written steps
// must agree.
TEST_F(HoistRun, StartUpAgreesWithTheTravelIntegrator) {
    const HoistParams hp = convertHoistTopic(3);
    const HoistCoefficients hc = computeHoistCoefficients(hp, HoistForm::Drive);
    // Filled by position, so the order must follow the fields of TravelCoefficients.
    const TravelCoefficients tc{hc.m1, hc.m2, hc.S1, hc.S2, hc.k, hc.h, hc.omega0, hc.dt};
    TravelParams tp;
    tp.reducedBacklash = hp.slack;
    auto travel = std::make_unique<ResultArrays>();
    // One step fewer than the hoist: its index 400 is the state after 399 steps, travel index 399.
    integrateTravelStartUp(tp, tc, 399, *travel);
    integrateHoistStartUp(hp, hc, 400, R());
    for (int j = 2; j <= 400; ++j) {
        ASSERT_NEAR(R().a1[j], travel->a1[j - 1], 1e-9 * hc.S2) << j;
        ASSERT_NEAR(R().a2[j], travel->a2[j - 1], 1e-12) << j;
        ASSERT_NEAR(R().a3[j], travel->a3[j - 1], 1e-12) << j;
    }
}

// Mass 1 held, no damping: mass 2 oscillates on the rope about its static position,
// x2(t) = s2 b2/c2 + (x2(0) - s2 b2/c2) cos(Wt) + v2(0)/W sin(Wt), W^2 = c2.
TEST(HoistStepTest, HeldDriveClosedFormAndFourthOrder) {
    HoistRatios r;
    r.a1 = 123; // must not matter while mass 1 is held
    r.b2 = 10;
    r.c1 = 5;
    r.c2 = 400;
    const double W = std::sqrt(r.c2), s2 = -1;
    const double rest = s2 * r.b2 / r.c2;
    const HoistState start{0.0, 0.7, 0.05, 0.3};
    const auto exactX = [&](double t) {
        return rest + (start.x2 - rest) * std::cos(W * t) + start.v2 / W * std::sin(W * t);
    };
    const auto exactV = [&](double t) {
        return -(start.x2 - rest) * W * std::sin(W * t) + start.v2 * std::cos(W * t);
    };
    const double tEnd = 4 * 2 * pi / W;
    double errors[2];
    for (int halvings = 0; halvings < 2; ++halvings) {
        // Both passes cover the same four periods, with 200 and then 400 steps. Halving the step
        // of a fourth-order method divides the error by about 16, which the bounds 13 and 19
        // enclose.
        const int steps = 200 << halvings;
        HoistState s = start;
        for (int j = 0; j < steps; ++j) {
            s = hoistStep(s, r, -1, s2, HeldMass::Mass1, tEnd / steps);
            ASSERT_EQ(s.x1, 0.0);
            ASSERT_EQ(s.v1, 0.0);
        }
        // Distance in the phase plane, so that phase and amplitude errors both count.
        errors[halvings] = std::hypot(s.x2 - exactX(tEnd), (s.v2 - exactV(tEnd)) / W);
        EXPECT_LT(errors[halvings], 1e-4 * std::fabs(start.x2 - rest));
    }
    EXPECT_GT(errors[0] / errors[1], 13.0);
    EXPECT_LT(errors[0] / errors[1], 19.0);
}

TEST(HoistStepTest, HeldLoadStaysAtZero) {
    HoistRatios r{2, 3, 50, 60, 0.5, 0.6};
    HoistState s{0.1, 0.2, 0.3, 0.4}; // a held load starts the step at rest
    // The step sets a held load to zero position and speed whatever state it is given, while mass
    // 1 moves on.
    const HoistState n = hoistStep(s, r, 1, -1, HeldMass::Mass2, 0.01);
    EXPECT_EQ(n.x2, 0.0);
    EXPECT_EQ(n.v2, 0.0);
    EXPECT_GT(n.x1, s.x1);
}

} // namespace
} // namespace kolvera
