#pragma once
// The model part of a scenario run, on a record, coefficients and arrays given as
// arguments. Every run goes through these: the results window (through the wrappers on
// the module-level state in analysis/arrays.h), the runner, the report and the parameter
// study (analysis/run.h puts them together into one complete run). In a run:
//
//   clearTravelResults (travel only) -> computeRunCoefficients -> integrateRun
//
// Each throws FloatingPointError and leaves behind exactly what was stored before the
// fault (coefficients field by field, travel arrays zeroed, hoisting arrays as the
// previous run left them, up to the step that faulted).
#include "model/hoist.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "model/travel.h"

namespace kolvera {

// The coefficients a run computes: the travel ones for a travel scenario, the hoisting
// ones (with the rated rope speed of the braking runs) for a hoisting scenario.
struct RunCoefficients {
    TravelCoefficients travel;
    HoistCoefficients hoist;
};

// Travel runs start by zeroing indices 1..steps of the three arrays and index 0 of the
// first one.
void clearTravelResults(ResultArrays& arrays, int steps);

// The scenario's coefficients from the record of its mechanism (the other record is not
// read), each field stored into `tc` or `hc` as computed.
void computeRunCoefficients(Scenario s, const TravelParams& tp, const HoistParams& hp,
                            TravelCoefficients& tc, HoistCoefficients& hc);
// The scenario's integration for `steps` steps from the stored coefficients. The two
// hoisting braking runs first compute the rated rope speed into `hc`.
void integrateRun(Scenario s, const TravelParams& tp, const HoistParams& hp,
                  const TravelCoefficients& tc, HoistCoefficients& hc, int steps,
                  ResultArrays& arrays);

// The time step [s] of a scenario's run: the travel or the hoisting coefficients' dt.
inline double runTimeStep(Scenario s, const TravelCoefficients& tc, const HoistCoefficients& hc) {
    return isTravel(s) ? tc.dt : hc.dt;
}

// The speeds of mass 1 and mass 2 at the run's t = 0 of a braking scenario, which the
// arrays do not hold (index 0 is not written): travel om1, om2 [rad/s] after the backlash
// is taken up, hoisting the rated rope speed [m/s] for both (`hc.ratedRopeSpeed`, which
// the run stored). Throws FloatingPointError as the run's own start does.
struct StartSpeeds {
    double v1 = 0, v2 = 0;
};
StartSpeeds brakingStartSpeeds(Scenario s, const TravelParams& tp, const TravelCoefficients& tc,
                               const HoistCoefficients& hc);

inline void computeRunCoefficients(Scenario s, const MechanismRecord& r, RunCoefficients& c) {
    computeRunCoefficients(s, r.travel, r.hoist, c.travel, c.hoist);
}
inline void integrateRun(Scenario s, const MechanismRecord& r, RunCoefficients& c, int steps,
                         ResultArrays& arrays) {
    integrateRun(s, r.travel, r.hoist, c.travel, c.hoist, steps, arrays);
}

} // namespace kolvera
