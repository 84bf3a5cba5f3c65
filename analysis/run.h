#pragma once
// One complete scenario run on the pure core, on a record and arrays of the caller's
// own: for travel the arrays are zeroed, then the coefficients, the rated rope speed for
// the hoisting braking runs, the integration, the extremes of the drawn series and the
// scaling. The runner, the report and the parameter study run scenarios through it; the
// results window runs the same steps (model/runs.h) on its module-level state.
#include "records/params.h"
#include "model/resultarrays.h"
#include "model/runs.h"
#include "model/scenario.h"
#include "analysis/series.h"

#include <string>

namespace kolvera {

struct ScenarioResult {
    Scenario scenario = Scenario::TravelStartUp;
    int steps = 0;
    TravelCoefficients travel; // valid for a travel scenario
    HoistCoefficients hoist;   // valid for a hoisting scenario, ratedRopeSpeed when braking
    SeriesExtremes extremes;
    bool scalingOk = false;
    SeriesScaling scaling;                // when scalingOk
    std::string scalingError;             // otherwise: the floating-point message
    const ResultArrays* arrays = nullptr; // points 1..steps

    bool travelMechanism() const { return isTravel(scenario); }
    double dt() const { return runTimeStep(scenario, travel, hoist); }    // s
    double x(int i) const { return pointX(i, scenario, dt()); }           // s
    double s1(int i) const { return series1Value(*arrays, i, scenario); } // unscaled
    double s2(int i) const { return arrays->a2[i]; }
    double s3(int i) const { return arrays->a3[i]; }
};

inline constexpr int kMaxRunSteps = kResultCapacity - 1;

// `steps` is clamped to 0..kMaxRunSteps. Throws FloatingPointError for a fault in the
// model or the integration. A fault of the scaling does not throw: it is recorded in
// the result.
ScenarioResult runScenario(const MechanismRecord& input, Scenario scenario, int steps,
                           ResultArrays& arrays);

} // namespace kolvera
