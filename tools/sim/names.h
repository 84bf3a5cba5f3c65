#pragma once
// The runner's names of the mechanisms ("travel", "hoisting") and of the scenarios
// ("startup", "braking", "braking-lifting", "braking-lowering"), as the command line takes
// them and the writers print them.
#include "model/scenario.h"

#include <optional>
#include <string>
#include <string_view>

namespace kolvera::sim {

std::string_view mechanismName(Mechanism m);
std::string_view scenarioName(Scenario s);
// The scenario of mechanism `m` called `name`, if it has one.
std::optional<Scenario> scenarioNamed(Mechanism m, std::string_view name);
// The names of the scenarios of `m` (of both mechanisms without one: each name once), in
// the table's order, as a list for a message: ", " between them and `lastJoin` before the
// last ("startup or braking" with " or ").
std::string scenarioNameList(std::optional<Mechanism> m, std::string_view lastJoin);

} // namespace kolvera::sim
