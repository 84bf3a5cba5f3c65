#pragma once
// The runner's names of the mechanisms ("travel", "hoisting") and of the scenarios
// ("startup", "braking", "braking-lifting", "braking-lowering"), as the command line takes
// them and the writers print them.
#include "model/scenario.h"

#include <optional>
#include <string_view>

namespace kolvera::sim {

std::string_view mechanismName(Mechanism m);
std::string_view scenarioName(Scenario s);
// The scenario of mechanism `m` called `name`, if it has one.
std::optional<Scenario> scenarioNamed(Mechanism m, std::string_view name);

} // namespace kolvera::sim
