#pragma once
// The model part of a scenario run on the program's module-level state: the working
// records, StepCount, the result arrays and the latest coefficients. The results
// window calls these in the order of a run, with its own steps in between:
//
//   titles ... clearTravelResults() (travel only) -> computeRunCoefficients(s)
//   -> coefficient readout -> integrateRun(s) -> drawing, extremes, scaling.
//
// Each throws FloatingPointError and leaves behind exactly what was stored before the
// fault (coefficients field by field, travel arrays zeroed, hoisting arrays as the
// previous run left them, up to the step that faulted).
#include "results/series.h"

namespace kolvera {

// Travel runs start by zeroing indices 1..StepCount of the three arrays and index 0 of
// the first one.
void clearTravelResults();

// Coefficients of the scenario's form from TravelWorkParams or HoistWorkParams into
// LastTravelCoefficients or LastHoistCoefficients, each field stored as computed.
void computeRunCoefficients(Scenario s);

// The integration of the scenario into Results for StepCount steps, from the stored
// coefficients. The two hoisting braking runs first compute the rated rope speed into
// LastHoistCoefficients.ratedRopeSpeed.
void integrateRun(Scenario s);

} // namespace kolvera
