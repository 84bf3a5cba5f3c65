#include "model/travel.h"

#include "core/checked.h"
#include "core/errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolvera {

TravelCoefficients LastTravelCoefficients;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Time grid of 4000 points per second: dt is a whole number of 1/4000 s, at least
// kMinimumStep.
constexpr long double kGridPerSecond = 4000.0L;
constexpr double kMinimumStep = 0.0003; // s

// Ratios of the equations of motion, computed once per run.
struct TravelRatios {
    double a1, b2, c1, c2, d1, d2;
};

TravelRatios ratiosOf(const TravelCoefficients& c) {
    TravelRatios r{};
    r.a1 = (Ext(c.M1) / Ext(c.I1)).toDouble();
    r.b2 = (Ext(c.M2) / Ext(c.I2)).toDouble();
    r.c1 = (Ext(c.k) / Ext(c.I1)).toDouble();
    r.c2 = (Ext(c.k) / Ext(c.I2)).toDouble();
    r.d1 = (Ext(c.h) / Ext(c.I1)).toDouble();
    r.d2 = (Ext(c.h) / Ext(c.I2)).toDouble();
    return r;
}

// A step that overflowed leaves inf or NaN in the state: the first fault inside the
// loop can only be an overflow (the loop has no division and no square root, and every
// value entering it is finite).
void requireFinite(double a, double b, double c, double d) {
    if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d)))
        throw FloatingPointError(kOverflowMessage);
}

void requireFinite(double a) {
    if (!std::isfinite(a))
        throw FloatingPointError(kOverflowMessage);
}

} // namespace

double travelTimeStep(double omega0, TravelForm form) {
    // dt = T/100 (start-up) or T/50 (braking), T = 2 pi / omega0, rounded down to the
    // 1/4000 s grid, never below 0.3 ms.
    const Ext divisor = form == TravelForm::StartUp ? 100 : 50;
    const Ext quotient = Ext(2) * kGridPerSecond * kPi / Ext(omega0) / divisor;
    const long long n = truncChecked(quotient.value());
    const double dt = (Ext(static_cast<long double>(n)) / kGridPerSecond).toDouble();
    return dt < kMinimumStep ? kMinimumStep : dt;
}

void computeTravelCoefficientsInto(const TravelParams& p, TravelForm form,
                                   TravelCoefficients& target) {
    const bool startUp = form == TravelForm::StartUp;
    const Ext i = p.gearRatio;
    const Ext eta = p.gearEfficiency;
    const Ext D = p.wheelDiameter;
    const Ext d = p.shaftDiameter; // mm, as entered
    const Ext L = p.shaftLength;   // mm, as entered

    // 1. Motor-side inertias reduced through the gear (efficiency multiplies at
    //    start-up, divides when braking), then the coupling-1 inertia unreduced.
    const Ext motorSide = Ext(p.brakeDrumInertia) + p.motorInertia + p.motorCouplingInertia;
    const Ext reduced = startUp ? motorSide * i * i * eta : motorSide * i * i / eta;
    target.I1 = (reduced + Ext(2) * p.shaftCoupling1Inertia).toDouble();

    // 2. Start-up: 1.5 x rated moment 30000 P / (pi n) [kW, rev/min -> N*m], through
    //    the gear. Braking: the brake moment through the gear, efficiency dividing.
    target.M1 = startUp
                    ? (Ext(45000) * p.motorPower * i * eta / (Ext(kPi) * p.motorSpeed)).toDouble()
                    : (Ext(p.brakeTorque) * i / eta).toDouble();

    // 3. Coupling 2, trolley mass at radius D/2, wheels as 0.5 m D^2.
    target.I2 = (Ext(2) * p.shaftCoupling2Inertia + Ext(p.trolleyMass) * D * D / Ext(4) +
                 Ext(0.5L) * p.wheelMass * D * D)
                    .toDouble();

    // 4. Travel resistance at the wheel radius.
    target.M2 = (Ext(0.5L) * p.travelResistance * D).toDouble();

    // 5. Torsional stiffness; the constant takes d and L in millimetres.
    target.k = (Ext(15.71L) * d * d * d * d / L).toDouble();

    // 6. Damping, 0.5 % of the stiffness.
    target.h = (Ext(0.005L) * target.k).toDouble();

    // 7. Natural circular frequency of the free two-mass vibration.
    target.omega0 =
        sqrtChecked((Ext(target.I1) + target.I2) * target.k / (Ext(target.I1) * target.I2))
            .toDouble();

    // 8. Time step.
    target.dt = travelTimeStep(target.omega0, form);
}

TravelCoefficients computeTravelCoefficients(const TravelParams& p, TravelForm form) {
    TravelCoefficients c;
    computeTravelCoefficientsInto(p, form, c);
    return c;
}

void integrateTravelStartUp(const TravelParams& p, const TravelCoefficients& c, int steps,
                            ResultArrays& out) {
    const TravelRatios r = ratiosOf(c);
    const double a1 = r.a1, b2 = r.b2, c1 = r.c1, c2 = r.c2, d1 = r.d1, d2 = r.d2;
    const double dt = c.dt, k = c.k, h = c.h, M2 = c.M2;
    const int N = lastIndex(steps);
    double* R1 = out.a1.data();
    double* R2 = out.a2.data();
    double* R3 = out.a3.data();

    // Start at the instant the backlash is taken up: mass 1 turns with the speed it
    // gained crossing it (factor 0.8), mass 2 rests, the shaft is untwisted.
    double phi1 = 0.0, phi2 = 0.0, om2 = 0.0;
    double om1 = sqrtChecked(Ext(0.8L) * c.M1 * p.reducedBacklash / Ext(c.I1)).toDouble();
    int i = 0;
    R1[0] = 0.0;

    // Phase 1: mass 2 held while the shaft moment last stored is below M2. The step
    // whose moment reaches M2 is still a phase-1 step.
    while (R1[i] < M2 && i < N) {
        ++i;
        const double K1 = dt * om1;
        const double L1 = dt * (a1 - c1 * phi1 - d1 * om1);
        const double K2 = dt * (om1 + L1 / 2);
        const double L2 = dt * (a1 - c1 * (phi1 + K1 / 2) - d1 * (om1 + L1 / 2));
        const double K3 = dt * (om1 + L2 / 2);
        const double L3 = dt * (a1 - c1 * (phi1 + K2 / 2) - d1 * (om1 + L2 / 2));
        const double K4 = dt * (om1 + L3);
        const double L4 = dt * (a1 - c1 * (phi1 + K3) - d1 * (om1 + L3));
        phi1 = phi1 + (K1 + 2 * K2 + 2 * K3 + K4) / 6;
        om1 = om1 + (L1 + 2 * L2 + 2 * L3 + L4) / 6;
        requireFinite(phi1, om1, 0.0, 0.0);
        R2[i] = om1;
        R3[i] = 0.0;
        const double moment = k * phi1 + h * om1;
        requireFinite(moment);
        R1[i] = moment;
    }

    // Phase 2: both masses move, coupled by the shaft.
    for (++i; i <= N; ++i) {
        const double e = phi1 - phi2;
        const double w = om1 - om2;
        const double K1 = dt * om1;
        const double L1 = dt * (a1 - c1 * e - d1 * w);
        const double P1 = dt * om2;
        const double Q1 = dt * (-b2 + c2 * e + d2 * w);
        const double e2 = e + (K1 - P1) / 2, w2 = w + (L1 - Q1) / 2;
        const double K2 = dt * (om1 + L1 / 2);
        const double L2 = dt * (a1 - c1 * e2 - d1 * w2);
        const double P2 = dt * (om2 + Q1 / 2);
        const double Q2 = dt * (-b2 + c2 * e2 + d2 * w2);
        const double e3 = e + (K2 - P2) / 2, w3 = w + (L2 - Q2) / 2;
        const double K3 = dt * (om1 + L2 / 2);
        const double L3 = dt * (a1 - c1 * e3 - d1 * w3);
        const double P3 = dt * (om2 + Q2 / 2);
        const double Q3 = dt * (-b2 + c2 * e3 + d2 * w3);
        const double e4 = e + K3 - P3, w4 = w + L3 - Q3;
        const double K4 = dt * (om1 + L3);
        const double L4 = dt * (a1 - c1 * e4 - d1 * w4);
        const double P4 = dt * (om2 + Q3);
        const double Q4 = dt * (-b2 + c2 * e4 + d2 * w4);
        phi1 = phi1 + (K1 + 2 * K2 + 2 * K3 + K4) / 6;
        om1 = om1 + (L1 + 2 * L2 + 2 * L3 + L4) / 6;
        phi2 = phi2 + (P1 + 2 * P2 + 2 * P3 + P4) / 6;
        om2 = om2 + (Q1 + 2 * Q2 + 2 * Q3 + Q4) / 6;
        requireFinite(phi1, om1, phi2, om2);
        R2[i] = om1;
        R3[i] = om2;
        const double moment = k * (phi1 - phi2) + h * (om1 - om2);
        requireFinite(moment);
        R1[i] = moment;
    }
}

TravelBrakingStart travelBrakingStart(const TravelParams& p, const TravelCoefficients& c) {
    // The ratios as the run computes them, so that the start is the run's to the bit.
    const TravelRatios r = ratiosOf(c);
    // Steady travel at the motor speed reduced to the drive shaft [rad/s]; during the
    // backlash take-up time tb each mass decelerates on its own.
    const double omega = (Ext(kPi) * p.motorSpeed / (Ext(30) * p.gearRatio)).toDouble();
    const double tb = sqrtChecked(Ext(2) * p.reducedBacklash / (Ext(r.a1) - r.b2)).toDouble();
    TravelBrakingStart start;
    start.om1 = (Ext(omega) - Ext(tb) * r.a1).toDouble();
    start.om2 = (Ext(omega) - Ext(tb) * r.b2).toDouble();
    return start;
}

void integrateTravelBraking(const TravelParams& p, const TravelCoefficients& c, int steps,
                            ResultArrays& out) {
    const TravelRatios r = ratiosOf(c);
    const double a1 = r.a1, b2 = r.b2, c1 = r.c1, c2 = r.c2, d1 = r.d1, d2 = r.d2;
    const double dt = c.dt, k = c.k, h = c.h;
    const int N = lastIndex(steps);
    double* R1 = out.a1.data();
    double* R2 = out.a2.data();
    double* R3 = out.a3.data();

    double phi1 = 0.0, phi2 = 0.0;
    const TravelBrakingStart start = travelBrakingStart(p, c);
    double om1 = start.om1;
    double om2 = start.om2;
    bool held = false; // the brake holds mass 1 from the step after it stopped
    R1[0] = 0.0;

    for (int i = 1; i <= N; ++i) {
        double K1 = 0, K2 = 0, K3 = 0, K4 = 0, L1 = 0, L2 = 0, L3 = 0, L4 = 0;
        if (held)
            om1 = 0.0;
        const double e = phi1 - phi2;
        const double w = om1 - om2;
        if (!held) {
            K1 = dt * om1;
            L1 = dt * (-a1 - c1 * e - d1 * w);
        }
        const double P1 = dt * om2;
        const double Q1 = dt * (-b2 + c2 * e + d2 * w);
        const double e2 = e + (K1 - P1) / 2, w2 = w + (L1 - Q1) / 2;
        if (!held) {
            K2 = dt * (om1 + L1 / 2);
            L2 = dt * (-a1 - c1 * e2 - d1 * w2);
        }
        const double P2 = dt * (om2 + Q1 / 2);
        const double Q2 = dt * (-b2 + c2 * e2 + d2 * w2);
        const double e3 = e + (K2 - P2) / 2, w3 = w + (L2 - Q2) / 2;
        if (!held) {
            K3 = dt * (om1 + L2 / 2);
            L3 = dt * (-a1 - c1 * e3 - d1 * w3);
        }
        const double P3 = dt * (om2 + Q2 / 2);
        const double Q3 = dt * (-b2 + c2 * e3 + d2 * w3);
        const double e4 = e + K3 - P3, w4 = w + L3 - Q3;
        if (!held) {
            K4 = dt * (om1 + L3);
            L4 = dt * (-a1 - c1 * e4 - d1 * w4);
        }
        const double P4 = dt * (om2 + Q3);
        const double Q4 = dt * (-b2 + c2 * e4 + d2 * w4);
        if (!held) {
            phi1 = phi1 + (K1 + 2 * K2 + 2 * K3 + K4) / 6;
            om1 = om1 + (L1 + 2 * L2 + 2 * L3 + L4) / 6;
        }
        phi2 = phi2 + (P1 + 2 * P2 + 2 * P3 + P4) / 6;
        om2 = om2 + (Q1 + 2 * Q2 + 2 * Q3 + Q4) / 6;
        requireFinite(phi1, om1, phi2, om2);
        R2[i] = om1;
        R3[i] = om2;
        // Stored with reversed sign: a moment that decelerates mass 2 is positive.
        const double moment = -k * (phi1 - phi2) - h * (om1 - om2);
        requireFinite(moment);
        R1[i] = moment;
        // Mass 1 stopped (zero counts): the value stored above is left unclamped.
        if (!held && om1 <= 0.0)
            held = true;
    }
}

} // namespace kolvera
