// Travel model: the reduced coefficients, the time step, the two runs and their faults.
#include "fault_of.h"
#include "core/errors.h"
#include "records/topics.h"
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

class TravelRun : public ::testing::Test {
protected:
    // One set of arrays for the whole fixture, as the program has (2.4 MB).
    static std::unique_ptr<ResultArrays> arrays;
    static void SetUpTestSuite() { arrays = std::make_unique<ResultArrays>(); }
    static void TearDownTestSuite() { arrays.reset(); }
    ResultArrays& R() { return *arrays; }

    void fill(double value) {
        R().a1.fill(value);
        R().a2.fill(value);
        R().a3.fill(value);
    }
    void startUp(const TravelParams& p, int steps) {
        R().clear(steps);
        integrateTravelStartUp(p, computeTravelCoefficients(p, TravelForm::StartUp), steps, R());
    }
    void braking(const TravelParams& p, int steps) {
        R().clear(steps);
        integrateTravelBraking(p, computeTravelCoefficients(p, TravelForm::Braking), steps, R());
    }
};
std::unique_ptr<ResultArrays> TravelRun::arrays;

TEST(TravelCoefficientsTest, TopicOneBothForms) {
    const TravelParams p = convertTravelTopic(1);
    const TravelCoefficients s = computeTravelCoefficients(p, TravelForm::StartUp);
    const TravelCoefficients b = computeTravelCoefficients(p, TravelForm::Braking);
    // Worked by hand from the topic values.
    EXPECT_NEAR(s.I1, 0.101 * 14.7 * 14.7 * 0.94 + 0.48, 1e-12);
    EXPECT_NEAR(b.I1, 0.101 * 14.7 * 14.7 / 0.94 + 0.48, 1e-12);
    EXPECT_NEAR(s.M1, 45000 * 3.3 * 14.7 * 0.94 / (pi * 750), 1e-10);
    EXPECT_NEAR(b.M1, 14 * 14.7 / 0.94, 1e-12);
    EXPECT_DOUBLE_EQ(s.I2, 39.5425);
    EXPECT_EQ(s.M2, 250);
    EXPECT_EQ(s.k, 78550);
    EXPECT_EQ(s.h, 0.005 * s.k);
    // n = 3 at start-up, 6 when braking: the braking step is twice the start-up one.
    EXPECT_EQ(s.dt, 3 / 4000.0);
    EXPECT_EQ(b.dt, 6 / 4000.0);
    EXPECT_EQ(b.dt, 2 * s.dt);
    for (auto field : {&TravelCoefficients::I2, &TravelCoefficients::M2, &TravelCoefficients::k,
                       &TravelCoefficients::h})
        EXPECT_EQ(s.*field, b.*field);
    EXPECT_NEAR(s.omega0, std::sqrt((s.I1 + s.I2) * s.k / (s.I1 * s.I2)), 1e-12);
}

TEST(TravelCoefficientsTest, InputsThatMustNotMatter) {
    const TravelParams p = convertTravelTopic(5);
    TravelParams q = p;
    q.hoistedMass = 1;
    q.hookBlockMass = 99999;
    for (auto form : {TravelForm::StartUp, TravelForm::Braking}) {
        const TravelCoefficients a = computeTravelCoefficients(p, form);
        const TravelCoefficients b = computeTravelCoefficients(q, form);
        EXPECT_EQ(a.I1, b.I1);
        EXPECT_EQ(a.M1, b.M1);
        EXPECT_EQ(a.dt, b.dt);
    }
    TravelParams r = p;
    r.brakeTorque = 1234;
    const TravelCoefficients a = computeTravelCoefficients(p, TravelForm::StartUp);
    const TravelCoefficients c = computeTravelCoefficients(r, TravelForm::StartUp);
    EXPECT_EQ(a.M1, c.M1);
    EXPECT_EQ(a.I1, c.I1);
    EXPECT_NE(computeTravelCoefficients(r, TravelForm::Braking).M1,
              computeTravelCoefficients(p, TravelForm::Braking).M1);
}

TEST(TravelTimeStepTest, GridAndFloor) {
    const struct {
        double period; // s, 2 pi / omega0
        TravelForm form;
        double dt;
    } cases[] = {
        {0.09, TravelForm::StartUp, 3 / 4000.0}, // 40 T = 3.6
        {0.09, TravelForm::Braking, 7 / 4000.0}, // 80 T = 7.2
        {0.049, TravelForm::StartUp, 0.0003},    // n = 1 -> 0.00025, raised to the floor
        {0.024, TravelForm::Braking, 0.0003},     {0.02, TravelForm::StartUp, 0.0003}, // n = 0
        {0.051, TravelForm::StartUp, 2 / 4000.0}, {1.0, TravelForm::StartUp, 40 / 4000.0},
        {1.0, TravelForm::Braking, 80 / 4000.0},  {2.5, TravelForm::Braking, 200 / 4000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(travelTimeStep(2 * pi / c.period, c.form), c.dt);
    }
    EXPECT_EQ(faultOf([] { (void)travelTimeStep(0, TravelForm::StartUp); }),
              kDivisionByZeroMessage);
    EXPECT_EQ(faultOf([] { (void)travelTimeStep(1e-200, TravelForm::Braking); }),
              kInvalidOperationMessage);
}

// A fault stops the computation at the faulting quantity: the quantities before it are
// stored with the new values, the others keep what was there.
TEST(TravelCoefficientsTest, FaultsStoreFieldByField) {
    constexpr double kOld = -7;
    const TravelParams base = convertTravelTopic(1);
    const struct {
        const char* what;
        std::function<void(TravelParams&)> change;
        TravelForm form;
        std::string message;
        int storedCount; // of I1, M1, I2, M2, k, h, omega0, dt in this order
    } cases[] = {
        {"motor speed 0", [](TravelParams& p) { p.motorSpeed = 0; }, TravelForm::StartUp,
         kDivisionByZeroMessage, 1},
        {"power and speed 0",
         [](TravelParams& p) {
             p.motorSpeed = 0;
             p.motorPower = 0;
         },
         TravelForm::StartUp, kInvalidOperationMessage, 1},
        {"speed 0 does not matter when braking", [](TravelParams& p) { p.motorSpeed = 0; },
         TravelForm::Braking, "", 8},
        {"efficiency 0 when braking", [](TravelParams& p) { p.gearEfficiency = 0; },
         TravelForm::Braking, kDivisionByZeroMessage, 0},
        {"shaft length 0", [](TravelParams& p) { p.shaftLength = 0; }, TravelForm::StartUp,
         kDivisionByZeroMessage, 4},
        {"negative stiffness", [](TravelParams& p) { p.shaftLength = -1250; }, TravelForm::StartUp,
         kInvalidOperationMessage, 6},
        {"I1 = 0",
         [](TravelParams& p) {
             p.brakeDrumInertia = p.motorInertia = p.motorCouplingInertia = 0;
             p.shaftCoupling1Inertia = 0;
         },
         TravelForm::StartUp, kDivisionByZeroMessage, 6},
        {"I1 = I2 = 0",
         [](TravelParams& p) {
             p.brakeDrumInertia = p.motorInertia = p.motorCouplingInertia = 0;
             p.shaftCoupling1Inertia = p.shaftCoupling2Inertia = 0;
             p.wheelDiameter = 0;
         },
         TravelForm::Braking, kInvalidOperationMessage, 6},
        {"dt quotient beyond 64 bits", [](TravelParams& p) { p.shaftDiameter = 1e-60; },
         TravelForm::StartUp, kInvalidOperationMessage, 7},
        {"M1 beyond the double range", [](TravelParams& p) { p.motorPower = 1e308; },
         TravelForm::StartUp, kOverflowMessage, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TravelParams p = base;
        c.change(p);
        TravelCoefficients target{kOld, kOld, kOld, kOld, kOld, kOld, kOld, kOld};
        EXPECT_EQ(faultOf([&] { computeTravelCoefficientsInto(p, c.form, target); }), c.message);
        const double fields[] = {target.I1, target.M1, target.I2,     target.M2,
                                 target.k,  target.h,  target.omega0, target.dt};
        for (int f = 0; f < 8; ++f) {
            EXPECT_EQ(fields[f] != kOld, f < c.storedCount) << "field " << f;
            EXPECT_TRUE(std::isfinite(fields[f]));
        }
    }
}

TEST_F(TravelRun, StartUpTopicOnePhases) {
    const TravelParams p = convertTravelTopic(1);
    startUp(p, 100);
    // Phase 1 covers indices 1..3: R3 is 0 there, R1[3] is the first value not below M2.
    EXPECT_LT(R().a1[2], 250);
    EXPECT_GE(R().a1[3], 250);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(R().a3[i], 0) << i;
    for (int i = 4; i <= 100; ++i)
        EXPECT_NE(R().a3[i], 0) << i;
    EXPECT_EQ(R().a1[0], 0);
    EXPECT_GT(R().a2[1], std::sqrt(0.8 * 870.88 * 0.005 / 20.9956)); // left the backlash moving
}

TEST_F(TravelRun, StartUpTopicFourSinglePhaseOneStep) {
    const TravelParams p = convertTravelTopic(4);
    startUp(p, 100);
    EXPECT_GT(R().a1[1], computeTravelCoefficients(p, TravelForm::StartUp).M2);
    EXPECT_EQ(R().a3[1], 0);
    EXPECT_NE(R().a3[2], 0);
}

TEST_F(TravelRun, StartUpPhaseEdges) {
    TravelParams p = convertTravelTopic(1);
    p.travelResistance = 0; // M2 = 0: no phase 1 at all
    startUp(p, 50);
    EXPECT_NE(R().a3[1], 0);

    p = convertTravelTopic(1);
    p.travelResistance = 1e9; // never reached: mass 2 rests for the whole run
    startUp(p, 80);
    for (int i = 1; i <= 80; ++i)
        EXPECT_EQ(R().a3[i], 0);

    p = convertTravelTopic(1);
    p.reducedBacklash = 0; // mass 1 starts at rest
    fill(9);
    startUp(p, 10);
    const TravelCoefficients c = computeTravelCoefficients(p, TravelForm::StartUp);
    EXPECT_NEAR(R().a2[1], c.M1 / c.I1 * c.dt, 1e-2 * c.M1 / c.I1 * c.dt);
    EXPECT_EQ(R().a1[11], 9); // indices above the step count are not touched
}

TEST_F(TravelRun, BrakingTopicOneStopsAtIndex442) {
    const TravelParams p = convertTravelTopic(1);
    braking(p, 500);
    EXPECT_GT(R().a2[441], 0);
    EXPECT_LT(R().a2[442], 0);    // unclamped value of the stopping step
    EXPECT_GT(R().a2[442], -0.1); // ... and a small one
    for (int i = 443; i <= 500; ++i)
        EXPECT_EQ(R().a2[i], 0) << i;
    int firstNegativeOm2 = 0;
    for (int i = 1; i <= 500 && firstNegativeOm2 == 0; ++i)
        if (R().a3[i] < 0)
            firstNegativeOm2 = i;
    EXPECT_EQ(firstNegativeOm2, 442);
    // With mass 1 held, mass 2 swings about the twist at which the shaft carries M2;
    // that moment holds mass 2 against the resistance and is stored as -M2.
    braking(p, 20000);
    EXPECT_NEAR(R().a1[20000], -250, 1.0);
    EXPECT_NEAR(R().a3[20000], 0, 1e-3);
}

TEST_F(TravelRun, BrakingInitialSpeedAndNoStop) {
    TravelParams p = convertTravelTopic(1);
    p.reducedBacklash = 0; // both masses start at the reduced motor speed
    braking(p, 1);
    const TravelCoefficients c = computeTravelCoefficients(p, TravelForm::Braking);
    const double omega = pi * 750 / (30 * 14.7);
    EXPECT_NEAR(R().a2[1], omega - c.M1 / c.I1 * c.dt, 1e-3);
    braking(convertTravelTopic(1), 100); // too short to stop
    for (int i = 1; i <= 100; ++i)
        EXPECT_GT(R().a2[i], 0);
}

TEST_F(TravelRun, IntegrationFaultsKeepWhatWasStored) {
    TravelParams p = convertTravelTopic(1);
    p.reducedBacklash = -0.005;
    fill(5);
    const TravelCoefficients cs = computeTravelCoefficients(p, TravelForm::StartUp);
    EXPECT_EQ(faultOf([&] { integrateTravelStartUp(p, cs, 100, R()); }), kInvalidOperationMessage);
    EXPECT_EQ(R().a1[0], 5);
    EXPECT_EQ(R().a2[1], 5);

    // Take-up time: a1 = b2 divides by zero, a1 < b2 has no square root, and so has a
    // negative backlash with a1 > b2.
    TravelCoefficients cb = computeTravelCoefficients(convertTravelTopic(1), TravelForm::Braking);
    TravelCoefficients equal = cb;
    equal.M1 = cb.M2 / cb.I2 * cb.I1;
    const TravelParams ok = convertTravelTopic(1);
    EXPECT_EQ(faultOf([&] { integrateTravelBraking(ok, equal, 10, R()); }), kDivisionByZeroMessage);
    TravelCoefficients weak = cb;
    weak.M1 = 0;
    EXPECT_EQ(faultOf([&] { integrateTravelBraking(ok, weak, 10, R()); }),
              kInvalidOperationMessage);
    cb.M1 = 1000;
    EXPECT_EQ(faultOf([&] { integrateTravelBraking(p, cb, 10, R()); }), kInvalidOperationMessage);
    TravelParams noGear = ok;
    noGear.gearRatio = 0;
    EXPECT_EQ(faultOf([&] { integrateTravelBraking(noGear, cb, 10, R()); }),
              kDivisionByZeroMessage);
}

TEST_F(TravelRun, DivergingRunEndsWithOverflowAndNoInfStored) {
    // A step far beyond the stability limit of RK4 (omega0 dt ~ 14) blows up.
    TravelCoefficients c{1, 1, 1, 0, 1e6, 0, 0, 0.01};
    const TravelParams p = convertTravelTopic(1);
    fill(0);
    EXPECT_EQ(faultOf([&] { integrateTravelStartUp(p, c, 2500, R()); }), kOverflowMessage);
    int written = 0;
    for (int i = 1; i <= 2500; ++i) {
        EXPECT_TRUE(std::isfinite(R().a1[i]) && std::isfinite(R().a2[i]) &&
                    std::isfinite(R().a3[i]));
        if (R().a2[i] != 0)
            written = i;
    }
    EXPECT_GT(written, 10);
    EXPECT_LT(written, 2500);
}

// Undamped two-mass shaft, constant moment M1 on mass 1, no resistance (phase 1 is
// empty): the twist is e(t) = a1/W^2 (1 - cos Wt) + w0/W sin Wt with W^2 = k/I1 + k/I2.
struct FreeShaft {
    double I1 = 2, I2 = 3, M1 = 10, k = 1000, backlash = 0.05;
    double w0() const { return std::sqrt(0.8 * M1 * backlash / I1); }
    double W() const { return std::sqrt(k / I1 + k / I2); }
    double moment(double t) const {
        const double a1 = M1 / I1, W2 = W() * W();
        return k * (a1 / W2 * (1 - std::cos(W() * t)) + w0() / W() * std::sin(W() * t));
    }
    double om2(double t) const {
        const double a1 = M1 / I1, W2 = W() * W(), c2 = k / I2;
        return c2 * (a1 / W2 * (t - std::sin(W() * t) / W()) + w0() / W2 * (1 - std::cos(W() * t)));
    }
    double om1(double t) const { return w0() + (M1 * t - I2 * om2(t)) / I1; }
    TravelCoefficients coefficients(double dt) const { return {I1, I2, M1, 0, k, 0, W(), dt}; }
    TravelParams params() const {
        TravelParams p;
        p.reducedBacklash = backlash;
        return p;
    }
};

TEST_F(TravelRun, UndampedShaftFollowsTheClosedForm) {
    const FreeShaft s;
    const double period = 2 * pi / s.W();
    const double dt = period / 100;
    const int steps = 1000; // ten periods; RK4 drifts in phase by about 1e-8 rad a step
    integrateTravelStartUp(s.params(), s.coefficients(dt), steps, R());
    const double amplitude = s.moment(period / 2);
    for (int i = 1; i <= steps; ++i) {
        const double t = i * dt;
        ASSERT_NEAR(R().a1[i], s.moment(t), 3e-5 * amplitude) << i;
        ASSERT_NEAR(R().a3[i], s.om2(t), 3e-5 * std::fabs(s.om2(steps * dt))) << i;
        ASSERT_NEAR(R().a2[i], s.om1(t), 3e-5 * std::fabs(s.om1(steps * dt))) << i;
    }
}

TEST_F(TravelRun, FourthOrderConvergence) {
    const FreeShaft s;
    const double tEnd = 3 * 2 * pi / s.W();
    double errors[2];
    for (int halvings = 0; halvings < 2; ++halvings) {
        const int steps = 60 << halvings;
        integrateTravelStartUp(s.params(), s.coefficients(tEnd / steps), steps, R());
        errors[halvings] = std::fabs(R().a1[steps] - s.moment(tEnd));
    }
    const double ratio = errors[0] / errors[1];
    EXPECT_GT(ratio, 13.0);
    EXPECT_LT(ratio, 19.0);
}

} // namespace
} // namespace kolvera
