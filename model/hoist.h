#pragma once
// Hoisting mechanism: reduction to the two-mass model along the rope, the shared
// Runge-Kutta step and the three runs.
//
// Coordinates are the rope travel at the drum circumference: x1, v1 of mass 1 (the
// whole drive reduced to the drum), x2, v2 of mass 2 (load and hook block reduced
// through the pulley block), in m and m/s, positive in the direction of motion of the
// run (up for start-up and braking while lifting, down for braking while lowering).
// Forces in N, time in s.
#include "records/params.h"
#include "model/resultarrays.h"

namespace kolvera {

enum class HoistForm { Drive, Braking };

struct HoistCoefficients {
    double totalRatio = 0;
    double reducedInertia = 0; // kg·m² at the drum axis
    double m1 = 0;             // kg
    double m2 = 0;             // kg
    double S1 = 0;             // N
    double S2 = 0;             // N
    double k = 0;              // N/m
    double h = 0;              // N*s/m
    double dt = 0;             // s
    double omega0 = 0;         // rad/s
    double ratedRopeSpeed = 0; // m/s, braking runs only
};

extern HoistCoefficients LastHoistCoefficients;

// Pure; ratedRopeSpeed is left 0. Throws FloatingPointError on a fault.
HoistCoefficients computeHoistCoefficients(const HoistParams& p, HoistForm form);

// The same computation storing each quantity into `target` right after it is
// evaluated: S1 (provisional: motor force, evaluated in both forms), totalRatio, S1
// (braking form: 2 x braking torque), reducedInertia, m1, m2, S1, S2, k, h, omega0, dt.
// After a fault the earlier quantities hold this computation's values, the others keep
// what `target` held. ratedRopeSpeed is not touched.
void computeHoistCoefficientsInto(const HoistParams& p, HoistForm form, HoistCoefficients& target);

// Time step from the natural frequency: n = Trunc(20 pi / omega0), dt = n * 0.001 s,
// with no lower bound (0 for a period below 0.1 s). Throws on omega0 = 0 (division by
// zero) and on a quotient beyond the 64-bit range (invalid operation).
double hoistTimeStep(double omega0);

// Rope speed at the drum circumference at the rated motor speed [m/s].
double computeRatedRopeSpeed(const HoistParams& p, double totalRatio);

struct HoistState {
    double x1 = 0, v1 = 0, x2 = 0, v2 = 0;
};
enum class HeldMass { None, Mass1, Mass2 };

// The six ratios of the equations of motion: a1 = S1/m1, b2 = S2/m2, c1 = k/m1,
// c2 = k/m2, d1 = h/m1, d2 = h/m2. Computed once per run; throws on a zero mass.
struct HoistRatios {
    double a1 = 0, b2 = 0, c1 = 0, c2 = 0, d1 = 0, d2 = 0;
};
HoistRatios hoistRatios(const HoistCoefficients& c);

// One classical RK4 step of
//   x1' = v1, v1' = s1 a1 - c1 e - d1 w,   x2' = v2, v2' = s2 b2 + c2 e + d2 w
// with e = x1 - x2, w = v1 - v2; s1, s2 are the signs (+1/-1) of S1 and S2.
// A held mass starts the step at rest (mass 2: x2 = v2 = 0; mass 1: v1 = 0 and x1 as
// it is), gets zero increments and is not updated.
HoistState hoistStep(const HoistState& s, const HoistRatios& r, double s1, double s2, HeldMass held,
                     double dt);
// Convenience form computing the ratios from the coefficients on every call.
HoistState hoistStep(const HoistState& s, const HoistCoefficients& c, double s1, double s2,
                     HeldMass held, double dt);

// The three runs write indices 1..steps of `out` and never clear it. The start-up
// reads `slack` from the record; the two braking runs start from c.ratedRopeSpeed,
// which the caller sets from computeRatedRopeSpeed first. Throw FloatingPointError.
void integrateHoistStartUp(const HoistParams& p, const HoistCoefficients& c, int steps,
                           ResultArrays& out);
void integrateHoistLifting(const HoistParams& p, const HoistCoefficients& c, int steps,
                           ResultArrays& out);
void integrateHoistLowering(const HoistParams& p, const HoistCoefficients& c, int steps,
                            ResultArrays& out);

} // namespace kolvera
