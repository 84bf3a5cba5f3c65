#pragma once
// Travel mechanism: reduction to the two-mass torsional model and the two runs.
#include "input/params.h"
#include "results/arrays.h"

namespace kolvera {

enum class TravelForm { StartUp, Braking };

struct TravelCoefficients {
    double I1 = 0;     // kg*m^2, motor side
    double I2 = 0;     // kg*m^2, wheel side
    double M1 = 0;     // N*m, driving (start-up) or brake (braking) moment
    double M2 = 0;     // N*m, resisting moment
    double k = 0;      // N*m/rad
    double h = 0;      // N*m*s/rad
    double omega0 = 0; // rad/s, only used to derive dt
    double dt = 0;     // s
};

// Latest travel run's coefficients (the readout shows them).
extern TravelCoefficients LastTravelCoefficients;

// Pure. Throws FloatingPointError on a fault.
TravelCoefficients computeTravelCoefficients(const TravelParams& p, TravelForm form);

// Integrations: fill indices of `out` for `steps` steps. They read the record only for
// the initial state (backlash, motor speed, gear ratio). Throw FloatingPointError.
void integrateTravelStartUp(const TravelParams& p, const TravelCoefficients& c, int steps,
                            ResultArrays& out);
void integrateTravelBraking(const TravelParams& p, const TravelCoefficients& c, int steps,
                            ResultArrays& out);

} // namespace kolvera
