#pragma once
// Travel mechanism: reduction to the two-mass torsional model and the two runs.
//
// Mass 1 is the motor side (brake drum, rotor, motor coupling reduced through the gear,
// plus shaft coupling 1), mass 2 the wheel side (shaft coupling 2, trolley and wheels
// reduced to the wheel axis); the drive shaft between them has stiffness k and damping
// h. Angles in rad, angular velocities in rad/s, moments in N*m, time in s.
#include "records/params.h"
#include "model/resultarrays.h"

namespace kolvera {

enum class TravelForm { StartUp, Braking };

struct TravelCoefficients {
    double I1 = 0;     // kg·m², motor side
    double I2 = 0;     // kg·m², wheel side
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

// The same computation storing each quantity into `target` right after it is
// evaluated, in the order I1, M1, I2, M2, k, h, omega0, dt. After a fault the
// quantities before the faulting one hold this computation's values, the others keep
// what `target` held.
void computeTravelCoefficientsInto(const TravelParams& p, TravelForm form,
                                   TravelCoefficients& target);

// Time step from the natural frequency: n = Trunc(2 * 4000 * pi / omega0 / divisor),
// divisor 100 (start-up) or 50 (braking), dt = n / 4000 s, at least 0.0003 s. Throws
// on omega0 = 0 (division by zero) and on a quotient beyond the 64-bit range (invalid).
double travelTimeStep(double omega0, TravelForm form);

// The braking run's start: steady travel at the motor speed reduced to the drive shaft,
// omega = pi n / (30 i) [rad/s]; while the backlash is taken up, in tb = sqrt(2 backlash /
// (a1 - b2)) [s] with a1 = M1/I1 and b2 = M2/I2 [rad/s^2], each mass decelerates on its
// own. om1 = omega - tb a1, om2 = omega - tb b2 [rad/s] at the run's t = 0. Throws
// FloatingPointError (a1 <= b2: the backlash never closes, an invalid operation or a
// division by zero).
struct TravelBrakingStart {
    double om1 = 0, om2 = 0; // rad/s
};
TravelBrakingStart travelBrakingStart(const TravelParams& p, const TravelCoefficients& c);

// Integrations: fill indices of `out` for `steps` steps. They read the record only for
// the initial state (backlash, motor speed, gear ratio). Throw FloatingPointError.
// The caller has zeroed indices 1..steps first (ResultArrays::clear); both set a1[0] = 0.
void integrateTravelStartUp(const TravelParams& p, const TravelCoefficients& c, int steps,
                            ResultArrays& out);
void integrateTravelBraking(const TravelParams& p, const TravelCoefficients& c, int steps,
                            ResultArrays& out);

} // namespace kolvera
