#include "analysis/arrays.h"

#include "records/params.h"
#include "model/runs.h"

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

} // namespace kolvera
