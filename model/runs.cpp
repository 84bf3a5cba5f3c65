/*
 * Forwards coefficients and integration to the function pointers in the scenario's table row, so
 * an unknown scenario throws std::invalid_argument before either starts computing.
 */
#include "model/runs.h"

namespace kolvera {

void clearTravelResults(ResultArrays& arrays, int steps) {
    arrays.clear(steps);
    // Index 0 lies outside clear's range, so it is zeroed here.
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

StartSpeeds brakingStartSpeeds(Scenario s, const TravelParams& tp, const TravelCoefficients& tc,
                               const HoistCoefficients& hc) {
    if (isTravel(s)) {
        const TravelBrakingStart start = travelBrakingStart(tp, tc);
        return {start.om1, start.om2};
    }
    // Holds the run's speed once integrateRun has stored it; computeRunCoefficients leaves this
    // field as it was.
    return {hc.ratedRopeSpeed, hc.ratedRopeSpeed};
}

} // namespace kolvera
