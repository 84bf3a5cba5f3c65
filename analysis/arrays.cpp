/*
 * Holds the results window's arrays and step count, and runs the model steps by handing these,
 * with the working parameters and last coefficients, to the overloads that take them as arguments.
 */
#include "analysis/arrays.h"

#include "records/params.h"
#include "model/runs.h"
#include "analysis/series.h"

#include <algorithm>

namespace kolvera {

ResultArrays Results;
int StepCount = 0;

void clearTravelResults() {
    clearTravelResults(Results, StepCount);
}

void computeRunCoefficients(Scenario s) {
    computeRunCoefficients(s, TravelWorkParams, HoistWorkParams, LastTravelCoefficients,
                           LastHoistCoefficients);
}

void integrateRun(Scenario s) {
    integrateRun(s, TravelWorkParams, HoistWorkParams, LastTravelCoefficients,
                 LastHoistCoefficients, StepCount, Results);
}

MechanismRecord workingRecord(Mechanism m) {
    MechanismRecord record;
    record.mechanism = m;
    record.travel = TravelWorkParams;
    record.hoist = HoistWorkParams;
    return record;
}

ScenarioResult lastRun(Scenario s) {
    ScenarioResult run;
    run.scenario = s;
    run.steps = std::clamp(StepCount, 0, kMaxRunSteps);
    run.travel = LastTravelCoefficients;
    run.hoist = LastHoistCoefficients;
    run.extremes = LastSeriesExtremes;
    // A pointer to the shared arrays, not a copy: the next run or clearing changes what an earlier
    // returned result shows.
    run.arrays = &Results;
    return run;
}

} // namespace kolvera
