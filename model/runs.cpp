#include "model/runs.h"

namespace kolvera {

void clearTravelResults(ResultArrays& arrays, int steps) {
    arrays.clear(steps);
    arrays.a1[0] = 0.0;
}

void computeRunCoefficients(Scenario s, const TravelParams& tp, const HoistParams& hp,
                            TravelCoefficients& tc, HoistCoefficients& hc) {
    scenarioRow(s).coefficients(tp, hp, tc, hc);
}

void integrateRun(Scenario s, const TravelParams& tp, const HoistParams& hp,
                  const TravelCoefficients& tc, HoistCoefficients& hc, int steps,
                  ResultArrays& arrays) {
    scenarioRow(s).integrate(tp, hp, tc, hc, steps, arrays);
}

} // namespace kolvera
