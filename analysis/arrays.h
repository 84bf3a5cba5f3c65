#pragma once
// The results window's module-level state: the program's one set of result arrays and
// the current step count, and the model steps of a run on that state.
#include "model/resultarrays.h"
#include "model/scenario.h"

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

} // namespace kolvera
