#include "model/runs.h"

namespace kolvera {

void clearTravelResults(ResultArrays& arrays, int steps) {
    arrays.clear(steps);
    arrays.a1[0] = 0.0;
}

void computeRunCoefficients(Scenario s, const TravelParams& tp, const HoistParams& hp,
                            TravelCoefficients& tc, HoistCoefficients& hc) {
    switch (s) {
    case Scenario::TravelStartUp:
        computeTravelCoefficientsInto(tp, TravelForm::StartUp, tc);
        break;
    case Scenario::TravelBraking:
        computeTravelCoefficientsInto(tp, TravelForm::Braking, tc);
        break;
    case Scenario::HoistStartUp:
        computeHoistCoefficientsInto(hp, HoistForm::Drive, hc);
        break;
    case Scenario::HoistLifting:
    case Scenario::HoistLowering:
        computeHoistCoefficientsInto(hp, HoistForm::Braking, hc);
        break;
    }
}

void integrateRun(Scenario s, const TravelParams& tp, const HoistParams& hp,
                  const TravelCoefficients& tc, HoistCoefficients& hc, int steps,
                  ResultArrays& arrays) {
    switch (s) {
    case Scenario::TravelStartUp:
        integrateTravelStartUp(tp, tc, steps, arrays);
        break;
    case Scenario::TravelBraking:
        integrateTravelBraking(tp, tc, steps, arrays);
        break;
    case Scenario::HoistStartUp:
        integrateHoistStartUp(hp, hc, steps, arrays);
        break;
    case Scenario::HoistLifting:
    case Scenario::HoistLowering:
        hc.ratedRopeSpeed = computeRatedRopeSpeed(hp, hc.totalRatio);
        if (s == Scenario::HoistLifting)
            integrateHoistLifting(hp, hc, steps, arrays);
        else
            integrateHoistLowering(hp, hc, steps, arrays);
        break;
    }
}

} // namespace kolvera
