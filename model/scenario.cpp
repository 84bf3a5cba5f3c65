#include "model/scenario.h"

namespace kolvera {

std::vector<Scenario> scenariosOf(Mechanism m) {
    if (m == Mechanism::Travel)
        return {Scenario::TravelStartUp, Scenario::TravelBraking};
    return {Scenario::HoistStartUp, Scenario::HoistLifting, Scenario::HoistLowering};
}

} // namespace kolvera
