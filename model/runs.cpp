#include "model/runs.h"

#include "input/params.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "results/arrays.h"

namespace kolvera {

void clearTravelResults() {
    Results.clear(StepCount);
    Results.a1[0] = 0.0;
}

void computeRunCoefficients(Scenario s) {
    switch (s) {
    case Scenario::TravelStartUp:
        computeTravelCoefficientsInto(TravelWorkParams, TravelForm::StartUp,
                                      LastTravelCoefficients);
        break;
    case Scenario::TravelBraking:
        computeTravelCoefficientsInto(TravelWorkParams, TravelForm::Braking,
                                      LastTravelCoefficients);
        break;
    case Scenario::HoistStartUp:
        computeHoistCoefficientsInto(HoistWorkParams, HoistForm::Drive, LastHoistCoefficients);
        break;
    case Scenario::HoistLifting:
    case Scenario::HoistLowering:
        computeHoistCoefficientsInto(HoistWorkParams, HoistForm::Braking, LastHoistCoefficients);
        break;
    }
}

void integrateRun(Scenario s) {
    switch (s) {
    case Scenario::TravelStartUp:
        integrateTravelStartUp(TravelWorkParams, LastTravelCoefficients, StepCount, Results);
        break;
    case Scenario::TravelBraking:
        integrateTravelBraking(TravelWorkParams, LastTravelCoefficients, StepCount, Results);
        break;
    case Scenario::HoistStartUp:
        integrateHoistStartUp(HoistWorkParams, LastHoistCoefficients, StepCount, Results);
        break;
    case Scenario::HoistLifting:
    case Scenario::HoistLowering:
        LastHoistCoefficients.ratedRopeSpeed =
            computeRatedRopeSpeed(HoistWorkParams, LastHoistCoefficients.totalRatio);
        if (s == Scenario::HoistLifting)
            integrateHoistLifting(HoistWorkParams, LastHoistCoefficients, StepCount, Results);
        else
            integrateHoistLowering(HoistWorkParams, LastHoistCoefficients, StepCount, Results);
        break;
    }
}

} // namespace kolvera
