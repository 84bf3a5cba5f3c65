// The sway figures: a constant acceleration worked by hand, the steps a short run needs,
// what stops the analysis, the rows, sentences and chart points the windows, the report
// and kolvera-sim share.
#include "core/errors.h"
#include "records/topics.h"
#include "model/sway.h"
#include "model/travel.h"
#include "analysis/series.h"
#include "analysis/sway.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace kolvera {
namespace {

using std::numbers::pi;
// Taken from the model's own constant, so the hand-worked values below use the same gravity as the
// code under test.
constexpr double g = kSwayGravity;
// Multiply radians by this to get degrees, divide degrees by it to get radians; the figures hold
// angles in degrees, while the formulas below need radians.
constexpr double kDeg = 180 / pi;

// Matches a fragment inside a note, so a test can check one phrase without fixing the whole
// sentence. An empty list gives false.
bool contains(const std::vector<std::string>& notes, const std::string& part) {
    return std::any_of(notes.begin(), notes.end(),
                       [&](const std::string& n) { return n.find(part) != std::string::npos; });
}

// A step is rounded up to the next hundred, with two edges: step 0 still needs 100 steps, and
// anything past 100000 has no answer. So 101 gives 200, 100000 stays as it is, and 100001 gives an
// empty optional.
TEST(SwayCoverage, StepsNeededAreWholeHundreds) {
    const struct {
        int step;
        std::optional<int> needed;
    } cases[] = {{0, 100},        {1, 100},         {100, 100},          {101, 200},
                 {5234, 5300},    {99901, 100000},  {100000, 100000},    {100001, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(stepsReachingStep(c.step), c.needed);
    }
}

// A constant a = 0.4 m/s^2 for half a pendulum period (see tests/model/test_sway.cpp): the
// trolley alone (I2 = 1000 kg m^2 at r = 0.25 m), pushed by a negative resistance, with a
// load of 10 mg.
struct HalfPeriod {
    double a = 0.4, l = 8, r = 0.25;
    // The period repeats the rope length 8 as a literal, so a change to l must be made here too.
    // With g near 9.81 it is about 5.67 s.
    double tp = 2 * pi * std::sqrt(8 / g);
    TravelParams p;
    TravelCoefficients c;
    explicit HalfPeriod(double acceleration = 0.4) : a(acceleration) {
        p.wheelDiameter = 2 * r;
        p.hoistedMass = 1e-5;
        p.gearRatio = 1;
        // The rated speed is set to what the trolley has after half a period, so the acceleration
        // ends there. For a = 0.4: v = 0.4 · 2.84 = 1.13 m/s, over r = 0.25 that is 4.54 rad/s, or
        // about 43.3 rpm. The gear ratio of 1 makes motor and wheel speed equal.
        p.motorSpeed = 30 * (a * tp / 2 / r) / pi;
        c.I1 = 2;
        c.I2 = 1000;
        c.M1 = 0;
        // With no drive moment, the resistance alone moves I2: -1000 · 0.4 / 0.25 = -1600 Nm, and
        // 1600 · 0.25 / 1000 gives back 0.4 m/s^2. I1 takes no part in this motion.
        c.M2 = -c.I2 * a / r;
        // A thousandth of the period puts the half period at step 500, so a run of 1000 steps
        // passes it with room to spare.
        c.dt = tp / 1000;
    }
};

TEST(SwayFigures, ConstantAccelerationForHalfAPeriodByHand) {
    const HalfPeriod x;
    const SwayFigures f = analyseSway(Scenario::TravelStartUp, x.p, x.c, 1000, x.l).figures;
    ASSERT_TRUE(f.hasFigures());
    ASSERT_TRUE(f.coverage.covered);
    EXPECT_NEAR(*f.period.value, x.tp, 1e-12);
    // The load's 10 mg pull slows the trolley by a few parts in 10^10.
    EXPECT_NEAR(*f.instant.value, x.tp / 2, 1e-8);
    EXPECT_NEAR(*f.meanAcceleration.value, x.a, 1e-9);
    EXPECT_NEAR(*f.quasiStaticAngle.value, x.a / g * kDeg, 1e-7);
    // theta = (a/g)(1 - cos(wp t)): 2a/g at half a period, left as the residual amplitude.
    EXPECT_NEAR(*f.maxAngle.value, 2 * x.a / g * kDeg, 1e-5);
    // At half a period the load is at rest relative to the trolley, so the free swing about the
    // vertical starts from its extreme and keeps that whole angle as amplitude, about 4.67 degrees
    // here.
    EXPECT_NEAR(*f.residualAngle.value, 2 * x.a / g * kDeg, 1e-5);
    // The swing is the sideways distance of the load, rope length times the sine of the angle: 8 ·
    // sin(0.0815) is about 0.65 m.
    EXPECT_NEAR(*f.residualSwing.value, x.l * std::sin(2 * x.a / g), 1e-6);
    // This force is the load's weight times the angle in radians, the horizontal pull for small
    // angles and not the tension in the rope. Here it is about 8e-6 N.
    EXPECT_NEAR(*f.maxRopeForce.value, 1e-5 * g * 2 * x.a / g, 1e-10);
    // The nearest whole period is one: the same speed in twice the time.
    EXPECT_NEAR(*f.cancellingTime.value, x.tp, 1e-12);
    EXPECT_NEAR(*f.cancellingAcceleration.value, x.a / 2, 1e-9);
    // The estimate moves both inertias and the load as one rigid body: -1600 + 1002 · 0.2 / 0.25 =
    // -798.4 Nm, the load's own term being negligible.
    EXPECT_NEAR(*f.cancellingMoment.value,
                x.c.M2 + (x.c.I1 + x.c.I2 + 1e-5 * x.r * x.r) * (x.a / 2) / x.r, 1e-6);
    EXPECT_EQ(f.direction, 1);
    EXPECT_FALSE(f.largeAngle);
}

TEST(SwayFigures, CancellingTimeIsTheNextWholePeriod) {
    // t_a of 1.2, 2 and 2.7 periods: 2, 2 and 3 periods.
    HalfPeriod x;
    // The case of exactly 2.0 guards the rounding up: the load slows the trolley minutely, and an
    // instant a hair past two periods must not be pushed on to three.
    for (const auto& [fraction, periods] : {std::pair{1.2, 2.0}, {2.0, 2.0}, {2.7, 3.0}}) {
        SCOPED_TRACE(fraction);
        x.p.motorSpeed = 30 * (x.a * fraction * x.tp / x.r) / pi;
        // At 1000 steps per period, 5000 steps cover five periods, enough for the longest case,
        // which ends near step 2700.
        const SwayFigures f = analyseSway(Scenario::TravelStartUp, x.p, x.c, 5000, x.l).figures;
        ASSERT_TRUE(f.coverage.covered);
        EXPECT_NEAR(*f.cancellingTime.value, periods * x.tp, 1e-9);
        // Both motions reach the same speed, so acceleration times time is unchanged: for 2.7
        // periods it is 0.4 · 2.7 / 3 = 0.36 m/s^2.
        EXPECT_NEAR(*f.cancellingAcceleration.value,
                    x.a * *f.instant.value / *f.cancellingTime.value, 1e-9);
    }
}

TEST(SwayFigures, TopicOneFiguresHangTogether) {
    const TravelParams p = convertTravelTopic(1);
    for (Scenario s : {Scenario::TravelStartUp, Scenario::TravelBraking}) {
        SCOPED_TRACE(static_cast<int>(s));
        // The coefficients must be computed in the form that matches the scenario, since
        // analyseSway receives the two separately.
        const TravelCoefficients c = computeTravelCoefficients(
            p, s == Scenario::TravelStartUp ? TravelForm::StartUp : TravelForm::Braking);
        const SwayAnalysis a = analyseSway(s, p, c, 2500, 10);
        const SwayFigures& f = a.figures;
        ASSERT_TRUE(f.coverage.covered);
        // The load on the rope is the hoisted mass and the hook block together, not the hoisted
        // mass alone.
        EXPECT_EQ(f.loadMass, 6480);
        EXPECT_NEAR(*f.maxRopeForce.value, 6480 * g * *f.maxAngle.value / kDeg, 1e-9);
        EXPECT_NEAR(*f.residualSwing.value, 10 * std::sin(*f.residualAngle.value / kDeg), 1e-12);
        EXPECT_EQ(f.direction, s == Scenario::TravelStartUp ? 1 : -1);
        // The moment the cancelling time needs, against the run's own M1: a gentler start.
        if (s == Scenario::TravelStartUp) {
            EXPECT_LT(*f.cancellingMoment.value, c.M1);
        }
        EXPECT_EQ(swayRows(f).size(), kSwayRowCount);
        // The advice on steps comes from the step at which the run met its instant, rounded up to
        // whole hundreds.
        EXPECT_EQ(f.coverage.stepsNeeded, stepsReachingStep(*a.run->instantStep));
    }
}

TEST(SwayFigures, AShortRunSaysSoAndHowManyStepsItNeeds) {
    // Travel topic 2's start-up reaches the rated speed after 10400 steps.
    const TravelParams p = convertTravelTopic(2);
    const TravelCoefficients c = computeTravelCoefficients(p, TravelForm::StartUp);
    const SwayFigures f = analyseSway(Scenario::TravelStartUp, p, c, 2500, 10).figures;
    // A run that is too short still has figures; hasFigures() and coverage.covered answer
    // different questions, and callers need both.
    ASSERT_TRUE(f.hasFigures());
    EXPECT_FALSE(f.coverage.covered);
    ASSERT_TRUE(f.coverage.stepsNeeded.has_value());
    const int needed = *f.coverage.stepsNeeded;
    EXPECT_EQ(needed % 100, 0);
    // The advised count is the smallest whole hundred that works: with 10400 advised, 10300 steps
    // still fall short.
    EXPECT_FALSE(analyseSway(Scenario::TravelStartUp, p, c, needed - 100, 10).figures.coverage.covered);
    EXPECT_TRUE(analyseSway(Scenario::TravelStartUp, p, c, needed, 10).figures.coverage.covered);

    // The period follows from the rope and gravity, so it is known even when the run does not
    // reach its instant.
    EXPECT_TRUE(f.period.has());
    EXPECT_FALSE(f.instant.has());
    const std::vector<DynamicsRow> rows = swayRows(f);
    ASSERT_EQ(rows.size(), kSwayRowCount);
    EXPECT_EQ(rows[2].value, formatGeneral(*f.period.value, 5)); // the period needs no instant
    for (std::size_t k = 3; k < rows.size(); ++k)
        EXPECT_EQ(rows[k].value, "za krótki przebieg") << rows[k].name;
    const std::vector<std::string> notes = swayNotes(f);
    EXPECT_TRUE(contains(notes, "Za krótki przebieg: wózek osiąga prędkość znamionową dopiero po " +
                                    std::to_string(needed) + " krokach, a przebieg ma ich 2500."));
    EXPECT_EQ(swayStepsAdvice(f), "Potrzeba co najmniej " + std::to_string(needed) + " kroków.");

    // Topic 12's drive is weaker than the resistance: the trolley never starts.
    const TravelParams weak = convertTravelTopic(12);
    const SwayFigures never =
        analyseSway(Scenario::TravelStartUp, weak,
                    computeTravelCoefficients(weak, TravelForm::StartUp), 2500, 10)
            .figures;
    // Neither a covered run nor a step count exists here, so the note names the 100000-step limit
    // and the advice is an empty string instead of a number.
    EXPECT_FALSE(never.coverage.covered);
    EXPECT_FALSE(never.coverage.stepsNeeded.has_value());
    EXPECT_TRUE(contains(swayNotes(never), "nie osiąga prędkości znamionowej w 100000 krokach"));
    EXPECT_EQ(swayStepsAdvice(never), "");
}

TEST(SwayFigures, WhatStopsTheAnalysis) {
    const TravelParams topic = convertTravelTopic(1);
    const TravelCoefficients c = computeTravelCoefficients(topic, TravelForm::StartUp);
    // NaN compares false with any number and infinity is greater than zero, so neither a plain "<=
    // 0" nor a plain "> 0" test would reject both.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Scenario scenario;
        double rope;
        double hoisted;
        double gearRatio;
        const char* note;
    } cases[] = {
        {"zero rope", Scenario::TravelStartUp, 0, 6300, 14.7, "Długość liny musi być liczbą dodatnią."},
        {"negative rope", Scenario::TravelStartUp, -3, 6300, 14.7, "Długość liny musi być liczbą dodatnią."},
        {"rope NaN", Scenario::TravelStartUp, nan, 6300, 14.7, "Długość liny musi być liczbą dodatnią."},
        {"rope inf", Scenario::TravelStartUp, inf, 6300, 14.7, "Długość liny musi być liczbą dodatnią."},
        {"negative load", Scenario::TravelStartUp, 10, -500, 14.7,
         "Masa podnoszona i masa zblocza razem muszą być liczbą nieujemną."},
        {"hoisting", Scenario::HoistLifting, 10, 6300, 14.7,
         "Kołysanie ładunku liczy się dla mechanizmu jazdy."},
        {"a rope too short for the step", Scenario::TravelStartUp, 1e-6, 6300, 14.7,
         "Lina jest za krótka dla kroku całkowania tego przebiegu"},
        {"no rated speed", Scenario::TravelStartUp, 10, 6300, 0,
         "Obliczenia kołysania przerwał błąd: dzielenie przez zero."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TravelParams p = topic;
        p.hoistedMass = k.hoisted;
        p.gearRatio = k.gearRatio;
        // The coefficients stay those of the unchanged topic, so what stops the analysis is the
        // altered parameter, rope or scenario. The gear ratio of 0 must come back as a note, not
        // as an exception out of this call.
        const SwayAnalysis a = analyseSway(k.scenario, p, c, 2500, k.rope);
        EXPECT_FALSE(a.figures.hasFigures());
        EXPECT_FALSE(a.run.has_value());
        EXPECT_TRUE(swayRows(a.figures).empty());
        // A stopped analysis leaves no partial results: no figures, run or rows, and exactly one
        // note with the reason. The size is asserted first because the next line indexes the note.
        ASSERT_EQ(swayNotes(a.figures).size(), 1u);
        EXPECT_NE(swayNotes(a.figures)[0].find(k.note), std::string::npos) << swayNotes(a.figures)[0];
    }
}

TEST(SwayFigures, NoLoadNoSway) {
    TravelParams p = convertTravelTopic(5);
    // Both masses must be cleared, since the load is their sum. Unlike a negative load, zero is
    // accepted: the run is covered, its angles and force are exactly 0 and the direction is 0.
    p.hoistedMass = 0;
    p.hookBlockMass = 0;
    const SwayFigures f =
        analyseSway(Scenario::TravelBraking, p, computeTravelCoefficients(p, TravelForm::Braking),
                    2500, 10)
            .figures;
    ASSERT_TRUE(f.coverage.covered);
    EXPECT_TRUE(f.noLoad);
    EXPECT_EQ(*f.maxAngle.value, 0.0);
    EXPECT_EQ(*f.residualAngle.value, 0.0);
    EXPECT_EQ(*f.maxRopeForce.value, 0.0);
    EXPECT_EQ(f.direction, 0);
    EXPECT_TRUE(contains(swayNotes(f), "na linie nic nie wisi"));
}

TEST(SwayFigures, NotesOnDirectionLinearityAndTheEstimate) {
    // 1.2 m/s^2 for half a period swings the load to 2a/g = 14 degrees.
    const HalfPeriod hard(1.2);
    const SwayFigures big = analyseSway(Scenario::TravelStartUp, hard.p, hard.c, 1000, hard.l).figures;
    ASSERT_TRUE(big.coverage.covered);
    EXPECT_NEAR(*big.maxAngle.value, 2 * 1.2 / g * kDeg, 1e-4);
    // The limit for the note is 10 degrees: 1.2 m/s^2 gives about 14, while 0.4 m/s^2 gives about
    // 4.7 and stays quiet.
    EXPECT_TRUE(big.largeAngle);
    EXPECT_TRUE(contains(swayNotes(big), "przekracza 10°"));
    // 0.4 m/s^2 stays below: no such note.
    EXPECT_FALSE(contains(swayNotes(analyseSway(Scenario::TravelStartUp, HalfPeriod().p,
                                                HalfPeriod().c, 1000, 8)
                                        .figures),
                          "przekracza 10°"));

    // Topic 9's start-up: the load trails; the estimate is said to be one.
    const TravelParams p = convertTravelTopic(9);
    const TravelCoefficients up = computeTravelCoefficients(p, TravelForm::StartUp);
    const std::vector<std::string> notes =
        swayNotes(analyseSway(Scenario::TravelStartUp, p, up, 2500, 10).figures);
    EXPECT_TRUE(contains(notes, "do tyłu"));
    EXPECT_TRUE(contains(notes, "szacunek dla bryły sztywnej"));
    EXPECT_TRUE(contains(notes, "M2 + (I1 + I2 + m_L·r²)·a/r; w tym przebiegu M1 = " +
                                    formatGeneral(up.M1, 5) + " Nm."));

    // Topic 1's braking: the load runs ahead; its resistance alone stops it within a period.
    const TravelParams t1 = convertTravelTopic(1);
    const SwayFigures down =
        analyseSway(Scenario::TravelBraking, t1, computeTravelCoefficients(t1, TravelForm::Braking),
                    2500, 10)
            .figures;
    ASSERT_TRUE(down.coverage.covered);
    EXPECT_FALSE(down.largeAngle);
    EXPECT_TRUE(contains(swayNotes(down), "do przodu"));
    // The sign is checked before the note because the note on a negative estimate depends on it.
    EXPECT_LT(*down.cancellingMoment.value, 0);
    EXPECT_TRUE(contains(swayNotes(down), "Szacunek jest ujemny"));
}

TEST(SwayCurve, RunAndFreeParts) {
    const TravelParams p = convertTravelTopic(1);
    const TravelCoefficients c = computeTravelCoefficients(p, TravelForm::StartUp);
    const SwayAnalysis a = analyseSway(Scenario::TravelStartUp, p, c, 2500, 10);
    // A reference into the analysis, so a must outlive it.
    const SwayRun& run = *a.run;
    const SwayCurve curve = swayCurve(run, 200);
    ASSERT_FALSE(curve.run.empty());
    // The point count asked for is not a strict limit: up to two more are accepted, and the first
    // point and the one at the instant must be present.
    EXPECT_LE(curve.run.size(), 202u);
    EXPECT_EQ(curve.run.front().t, 0.0);
    // The integrated part ends at the instant, where the free swing begins.
    EXPECT_EQ(curve.run.back().t, run.instant);
    ASSERT_EQ(curve.free.size(), static_cast<std::size_t>(kSwayFreePoints + 1));
    EXPECT_EQ(curve.free.front().t, run.instant);
    // The integrated and free parts are separate lists that share the instant, so their angles
    // must agree there or the drawn curve would jump.
    EXPECT_NEAR(curve.free.front().angle, curve.run.back().angle, 1e-12);
    // The free part spans two pendulum periods after the instant.
    EXPECT_NEAR(curve.free.back().t - run.instant, 2 * *a.figures.period.value, 1e-9);
    // The free swing stays within the residual amplitude.
    for (const SwayPoint& q : curve.free)
        EXPECT_LE(std::abs(q.angle), *a.figures.residualAngle.value + 1e-9);

    // A short run: its own steps only, up to its last one.
    const TravelParams t2 = convertTravelTopic(2);
    const SwayAnalysis shortRun = analyseSway(
        Scenario::TravelStartUp, t2, computeTravelCoefficients(t2, TravelForm::StartUp), 2500, 10);
    const SwayCurve partial = swayCurve(*shortRun.run, 300);
    // Without an instant there is no state from which a free swing could start, so that part stays
    // empty.
    EXPECT_TRUE(partial.free.empty());
    EXPECT_NEAR(partial.run.back().t, 2500 * shortRun.run->dt, 1e-12);
    EXPECT_LE(partial.run.size(), 302u);
}

} // namespace
} // namespace kolvera
