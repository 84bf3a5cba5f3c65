#pragma once
// The five scenarios of the two mechanisms.
#include "input/params.h"

#include <vector>

namespace kolvera {

enum class Scenario { TravelStartUp, TravelBraking, HoistStartUp, HoistLifting, HoistLowering };

inline bool isTravel(Scenario s) {
    return s == Scenario::TravelStartUp || s == Scenario::TravelBraking;
}
inline Mechanism mechanismOf(Scenario s) {
    return isTravel(s) ? Mechanism::Travel : Mechanism::Hoisting;
}
// The scenarios of a mechanism in the order of its radio buttons.
std::vector<Scenario> scenariosOf(Mechanism m);

} // namespace kolvera
