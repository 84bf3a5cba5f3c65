// The model part of a run on the module-level state, and what a failed run leaves.
#include "core/errors.h"
#include "records/params.h"
#include "records/topics.h"
#include "model/hoist.h"
#include "analysis/arrays.h"
#include "model/travel.h"

#include <gtest/gtest.h>

namespace kolvera {
namespace {

// Runs the three steps in order on shared module-level state: clear, coefficients, integration.
// Nothing resets that state between tests, so each test first sets its own parameters and
// StepCount.
TEST(ModuleRuns, TravelRunZeroesThenFills) {
    TravelWorkParams = convertTravelTopic(1);
    StepCount = 300;
    Results.a1.fill(8);
    Results.a2.fill(8);
    Results.a3.fill(8);
    clearTravelResults();
    EXPECT_EQ(Results.a1[0], 0);
    // Clearing a2 starts at index 1 and ends at StepCount, so the filler 8 survives at 0 and 301.
    EXPECT_EQ(Results.a2[0], 8);
    EXPECT_EQ(Results.a2[300], 0);
    EXPECT_EQ(Results.a2[301], 8);
    computeRunCoefficients(Scenario::TravelBraking);
    EXPECT_EQ(LastTravelCoefficients.dt, 6 / 4000.0);
    integrateRun(Scenario::TravelBraking);
    // At 300 the trolley is still moving: topic 1 braking first goes below zero at index 442.
    EXPECT_GT(Results.a2[300], 0);
    EXPECT_EQ(Results.a2[301], 8);
}

TEST(ModuleRuns, FailedTravelRunLeavesMixedCoefficientsAndZeros) {
    TravelWorkParams = convertTravelTopic(1);
    StepCount = 100;
    computeRunCoefficients(Scenario::TravelStartUp);
    // A copy, because the next computation overwrites the shared coefficients field by field.
    const TravelCoefficients before = LastTravelCoefficients;
    TravelWorkParams.shaftLength = 0; // k divides by zero
    TravelWorkParams.gearRatio = 20;
    clearTravelResults();
    EXPECT_THROW(computeRunCoefficients(Scenario::TravelBraking), FloatingPointError);
    // Fields are stored in the order I1, M1, I2, M2, k, so the fault at k comes after these two.
    // M1 becomes 14 * 20 / 0.94, about 298, instead of the start-up's 871.
    EXPECT_NE(LastTravelCoefficients.I1, before.I1); // braking form, new ratio
    EXPECT_NE(LastTravelCoefficients.M1, before.M1);
    EXPECT_EQ(LastTravelCoefficients.k, before.k); // the previous run's
    EXPECT_EQ(LastTravelCoefficients.dt, before.dt);
    EXPECT_EQ(Results.a1[50], 0);
}

TEST(ModuleRuns, HoistBrakingRunsSetTheRatedSpeed) {
    HoistWorkParams = convertHoistTopic(1);
    StepCount = 400;
    LastHoistCoefficients.ratedRopeSpeed = 0;
    computeRunCoefficients(Scenario::HoistLowering);
    EXPECT_EQ(LastHoistCoefficients.dt, 0.004);
    EXPECT_EQ(LastHoistCoefficients.ratedRopeSpeed, 0); // not before the integration step
    integrateRun(Scenario::HoistLowering);
    EXPECT_NEAR(LastHoistCoefficients.ratedRopeSpeed, 0.4317068821, 1e-9);
    // The speed drops to exactly 0 between indices 300 and 301, about 1.2 s at a dt of 0.004, well
    // inside the 400 steps.
    EXPECT_LT(Results.a2[300], 0);
    EXPECT_EQ(Results.a2[301], 0);
}

TEST(ModuleRuns, FailedHoistRunKeepsThePreviousArrays) {
    HoistWorkParams = convertHoistTopic(1);
    StepCount = 100;
    computeRunCoefficients(Scenario::HoistStartUp);
    integrateRun(Scenario::HoistStartUp);
    const double kept = Results.a1[60];
    HoistWorkParams.slack = -1;
    // The negative slack passes this step unnoticed; only the integration faults on it, before
    // index 60 is overwritten.
    computeRunCoefficients(Scenario::HoistStartUp);
    EXPECT_THROW(integrateRun(Scenario::HoistStartUp), FloatingPointError);
    EXPECT_EQ(Results.a1[60], kept);
}

} // namespace
} // namespace kolvera
