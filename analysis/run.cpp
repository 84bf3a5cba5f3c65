/*
 * Carries one scenario from the input record to its extremes and scaling, each step working on
 * what the earlier ones left in the result or the caller's arrays.
 */
#include "analysis/run.h"

#include "core/errors.h"

#include <algorithm>

namespace kolvera {

ScenarioResult runScenario(const MechanismRecord& input, Scenario scenario, int steps,
                           ResultArrays& arrays) {
    ScenarioResult r;
    r.scenario = scenario;
    r.steps = std::clamp(steps, 0, kMaxRunSteps);
    // Only the address is kept, so the arrays must outlive the result, and reusing them for
    // another run changes what this result reads.
    r.arrays = &arrays;
    if (isTravel(scenario))
        clearTravelResults(arrays, r.steps);
    computeRunCoefficients(scenario, input.travel, input.hoist, r.travel, r.hoist);
    integrateRun(scenario, input.travel, input.hoist, r.travel, r.hoist, r.steps, arrays);
    r.extremes = computeSeriesExtremes(arrays, r.steps, scenario);
    try {
        r.scaling = computeSeriesScaling(r.extremes);
        r.scalingOk = true;
    } catch (const FloatingPointError& e) {
        r.scalingError = e.what();
    }
    return r;
}

} // namespace kolvera
