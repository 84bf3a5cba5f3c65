#pragma once
// The results window's module-level state: the program's one set of result arrays and
// the current step count, and the model steps of a run on that state.
#include "records/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "analysis/run.h"

namespace kolvera {

extern ResultArrays Results;
extern int StepCount;

// The steps of model/runs.h on the module-level state: TravelWorkParams or
// HoistWorkParams, LastTravelCoefficients or LastHoistCoefficients, StepCount and
// Results. The results window calls them in the order of a run with its own steps in
// between:
//
//   titles ... clearTravelResults() (travel only) -> computeRunCoefficients(s)
//   -> coefficient readout -> integrateRun(s) -> drawing, extremes, scaling.
void clearTravelResults();
void computeRunCoefficients(Scenario s);
void integrateRun(Scenario s);

// The working record of mechanism `m` as the runs read it: TravelWorkParams and
// HoistWorkParams (the record carries both).
MechanismRecord workingRecord(Mechanism m);
// The last run of `s` on this state as runScenario describes a run: StepCount clamped as
// a run clamps it, the last coefficients and extremes, the arrays Results. Its scaling is
// left out (scalingOk false): what reads it here (the dynamics) does not use it.
ScenarioResult lastRun(Scenario s);

} // namespace kolvera
