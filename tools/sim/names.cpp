/*
 * Maps mechanisms and scenarios to their command-line names and back, reading scenario names from
 * the scenario table, so lookup, printing and message lists agree.
 */
#include "tools/sim/names.h"

#include <algorithm>
#include <vector>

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

std::string scenarioNameList(std::optional<Mechanism> m, std::string_view lastJoin) {
    std::vector<std::string_view> names;
    // Without a mechanism the rows of both are taken, and a name they share is added only at its
    // first row.
    for (const ScenarioRow& row : allScenarios())
        if ((!m || row.mechanism == *m) &&
            std::find(names.begin(), names.end(), row.runnerName) == names.end())
            names.emplace_back(row.runnerName);
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // With " or " as lastJoin, three names give "a, b or c", two give "a or b", and one stands
        // alone.
        if (k > 0)
            list += k + 1 == names.size() ? lastJoin : std::string_view(", ");
        list += names[k];
    }
    return list;
}

} // namespace kolvera::sim
