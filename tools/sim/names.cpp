#include "tools/sim/names.h"

namespace kolvera::sim {

std::string_view mechanismName(Mechanism m) {
    return m == Mechanism::Travel ? "travel" : "hoisting";
}

std::string_view scenarioName(Scenario s) {
    return scenarioRow(s).runnerName;
}

std::optional<Scenario> scenarioNamed(Mechanism m, std::string_view name) {
    for (const Scenario s : scenariosOf(m))
        if (scenarioName(s) == name)
            return s;
    return std::nullopt;
}

} // namespace kolvera::sim
