#pragma once
// Hoisting mechanism: reduction to the two-mass model along the rope, the shared
// Runge-Kutta step and the three runs.
#include "input/params.h"
#include "results/arrays.h"

namespace kolvera {

enum class HoistForm { Drive, Braking };

struct HoistCoefficients {
    double totalRatio = 0;
    double reducedInertia = 0; // kg*m^2 at the drum axis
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

HoistCoefficients computeHoistCoefficients(const HoistParams& p, HoistForm form);
double computeRatedRopeSpeed(const HoistParams& p, double totalRatio);

struct HoistState {
    double x1 = 0, v1 = 0, x2 = 0, v2 = 0;
};
enum class HeldMass { None, Mass1, Mass2 };

// One classical RK4 step. s1, s2 are the signs (+1/-1) of S1 and S2.
HoistState hoistStep(const HoistState& s, const HoistCoefficients& c, double s1, double s2,
                     HeldMass held, double dt);

void integrateHoistStartUp(const HoistParams& p, const HoistCoefficients& c, int steps,
                           ResultArrays& out);
void integrateHoistLifting(const HoistParams& p, const HoistCoefficients& c, int steps,
                           ResultArrays& out);
void integrateHoistLowering(const HoistParams& p, const HoistCoefficients& c, int steps,
                            ResultArrays& out);

} // namespace kolvera
