#include "model/hoist.h"

#include "core/checked.h"
#include "core/errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolvera {

HoistCoefficients LastHoistCoefficients;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kGravity = 10.0L; // m/s^2
constexpr long double kTwentyPi = 62.83185307179586L;

// See travel.cpp: inside the loops the first possible fault is an overflow.
void requireFinite(const HoistState& s) {
    if (!(std::isfinite(s.x1) && std::isfinite(s.v1) && std::isfinite(s.x2) && std::isfinite(s.v2)))
        throw FloatingPointError(kOverflowMessage);
}

double ropeForce(const HoistState& s, double k, double h) {
    const double force = k * (s.x1 - s.x2) + h * (s.v1 - s.v2);
    if (!std::isfinite(force))
        throw FloatingPointError(kOverflowMessage);
    return force;
}

// Both braking runs: start from steady motion at the rated rope speed with the rope
// stretched by the weight; mass 1 is braked until it stops, then held.
// initialX2 = -S2/k when lifting, +S2/k when lowering; s2 is the sign of the weight.
void integrateHoistBraking(const HoistCoefficients& c, int steps, ResultArrays& out,
                           bool lowering) {
    const HoistRatios r = hoistRatios(c);
    const double s1 = -1.0;
    const double s2 = lowering ? 1.0 : -1.0;
    const double elongation = (Ext(c.S2) / Ext(c.k)).toDouble();
    HoistState st;
    st.x1 = 0.0;
    st.x2 = lowering ? elongation : -elongation;
    st.v1 = c.ratedRopeSpeed;
    st.v2 = c.ratedRopeSpeed;
    int phase = 1; // 1 braked and moving, 2 just stopped, 3 held
    const int N = lastIndex(steps);
    double* R1 = out.a1.data();
    double* R2 = out.a2.data();
    double* R3 = out.a3.data();

    for (int j = 1; j <= N; ++j) {
        if (phase == 2)
            phase = 3;
        if (phase == 3) {
            st.v1 = 0.0;
            R2[j] = 0.0;
        }
        st = hoistStep(st, r, s1, s2, phase == 3 ? HeldMass::Mass1 : HeldMass::None, c.dt);
        requireFinite(st);
        if (phase == 1)
            R2[j] = st.v1; // unclamped, also in the step in which mass 1 stops
        R3[j] = st.v2;
        R1[j] = ropeForce(st, c.k, c.h);
        if (phase == 1 && st.v1 <= 0.0) {
            phase = 2;
            st.v1 = 0.0;
        }
    }
}

} // namespace

void computeHoistCoefficientsInto(const HoistParams& p, HoistForm form, HoistCoefficients& target) {
    const bool drive = form == HoistForm::Drive;
    const Ext D = p.drumDiameter;
    const Ext u = p.pulleyRatio;

    // 1. Motor force basis: 1.5 x rated torque 30000 P / (pi n) [kW, rev/min -> N*m],
    //    times 2 for the drum radius applied in step 8. Evaluated in both forms.
    target.S1 = (Ext(90000) * p.motorPower / (Ext(kPi) * p.motorSpeed)).toDouble();

    // 2. Overall gear ratio.
    target.totalRatio = (Ext(p.stage1Ratio) * p.stage2Ratio).toDouble();
    const Ext i = target.totalRatio;

    // 3. Efficiency factors: products when driving; when braking the reciprocal of
    //    each product (formed first, then inverted), and the pulley the other way.
    double drumFactor, stage2Factor, stage1Factor, pulleyFactor;
    if (drive) {
        drumFactor = Ext(p.drumEfficiency).toDouble();
        stage2Factor = (Ext(p.drumEfficiency) * p.stage2Efficiency).toDouble();
        stage1Factor = (Ext(p.drumEfficiency) * p.stage2Efficiency * p.stage1Efficiency).toDouble();
        pulleyFactor = (Ext(1) / Ext(p.pulleyEfficiency)).toDouble();
    } else {
        drumFactor = (Ext(1) / Ext(p.drumEfficiency)).toDouble();
        stage2Factor = (Ext(1) / (Ext(p.drumEfficiency) * p.stage2Efficiency)).toDouble();
        stage1Factor =
            (Ext(1) / (Ext(p.drumEfficiency) * p.stage2Efficiency * p.stage1Efficiency)).toDouble();
        pulleyFactor = Ext(p.pulleyEfficiency).toDouble();
    }

    // 4. Braking: the brake's force basis replaces the motor's.
    if (!drive)
        target.S1 = (Ext(2) * p.brakingTorque).toDouble();

    // 5. Inertias reduced to the drum axis: drum shaft, intermediate shaft, motor shaft.
    target.reducedInertia =
        ((Ext(p.drumInertia) + p.drumCouplingInertia + p.gearZ4Inertia) * drumFactor +
         (Ext(p.gearZ3Inertia) + p.gearZ2Inertia) * p.stage2Ratio * p.stage2Ratio * stage2Factor +
         (Ext(p.gearZ1Inertia) + p.brakeCouplingInertia + p.motorInertia) * i * i * stage1Factor)
            .toDouble();

    // 6. Drive mass at the drum circumference: J / (D/2)^2.
    target.m1 = (Ext(4) * target.reducedInertia / (D * D)).toDouble();

    // 7. Load and hook block through the pulley block.
    const Ext mt = Ext(p.hoistedMass) + p.hookBlockMass;
    target.m2 = (mt / (u * u) * pulleyFactor).toDouble();

    // 8. Force on mass 1 at the drum radius.
    target.S1 = (Ext(target.S1) * i * stage1Factor / D).toDouble();

    // 9. Weight of load and hook block through the pulley block.
    target.S2 = (mt * kGravity * pulleyFactor / u).toDouble();

    // 10. Rope stiffness: section in mm^2, lift height in m, N/m.
    target.k = (Ext(160000) * p.ropeSection / (u * p.liftHeight)).toDouble();

    // 11. Damping, 1 % of the stiffness.
    target.h = (Ext(0.01L) * target.k).toDouble();

    // 12. Natural circular frequency.
    target.omega0 =
        sqrtChecked((Ext(target.m1) + target.m2) * target.k / (Ext(target.m1) * target.m2))
            .toDouble();

    // 13. Time step.
    target.dt = hoistTimeStep(target.omega0);
}

double hoistTimeStep(double omega0) {
    // dt = T/100 with T = 2 pi / omega0, rounded down to whole milliseconds.
    const Ext quotient = Ext(kTwentyPi) / Ext(omega0);
    const long long n = truncChecked(quotient.value());
    return (Ext(static_cast<long double>(n)) * 0.001L).toDouble();
}

HoistCoefficients computeHoistCoefficients(const HoistParams& p, HoistForm form) {
    HoistCoefficients c;
    computeHoistCoefficientsInto(p, form, c);
    return c;
}

double computeRatedRopeSpeed(const HoistParams& p, double totalRatio) {
    return (Ext(kPi) * p.drumDiameter * p.motorSpeed / (Ext(60) * totalRatio)).toDouble();
}

HoistRatios hoistRatios(const HoistCoefficients& c) {
    HoistRatios r;
    r.a1 = (Ext(c.S1) / Ext(c.m1)).toDouble();
    r.b2 = (Ext(c.S2) / Ext(c.m2)).toDouble();
    r.c1 = (Ext(c.k) / Ext(c.m1)).toDouble();
    r.c2 = (Ext(c.k) / Ext(c.m2)).toDouble();
    r.d1 = (Ext(c.h) / Ext(c.m1)).toDouble();
    r.d2 = (Ext(c.h) / Ext(c.m2)).toDouble();
    return r;
}

HoistState hoistStep(const HoistState& s, const HoistRatios& r, double s1, double s2, HeldMass held,
                     double dt) {
    HoistState n = s;
    if (held == HeldMass::Mass2) {
        n.x2 = 0.0;
        n.v2 = 0.0;
    } else if (held == HeldMass::Mass1) {
        n.v1 = 0.0;
    }
    const bool move1 = held != HeldMass::Mass1;
    const bool move2 = held != HeldMass::Mass2;
    const double a1 = s1 * r.a1, b2 = s2 * r.b2;
    const double c1 = r.c1, c2 = r.c2, d1 = r.d1, d2 = r.d2;
    const double v1 = n.v1, v2 = n.v2;
    const double e = n.x1 - n.x2;
    const double w = v1 - v2;

    double K1 = 0, K2 = 0, K3 = 0, K4 = 0, L1 = 0, L2 = 0, L3 = 0, L4 = 0;
    double P1 = 0, P2 = 0, P3 = 0, P4 = 0, Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0;
    if (move1) {
        K1 = dt * v1;
        L1 = dt * (a1 - c1 * e - d1 * w);
    }
    if (move2) {
        P1 = dt * v2;
        Q1 = dt * (b2 + c2 * e + d2 * w);
    }
    const double e2 = e + (K1 - P1) * 0.5, w2 = w + (L1 - Q1) * 0.5;
    if (move1) {
        K2 = dt * (v1 + 0.5 * L1);
        L2 = dt * (a1 - c1 * e2 - d1 * w2);
    }
    if (move2) {
        P2 = dt * (v2 + 0.5 * Q1);
        Q2 = dt * (b2 + c2 * e2 + d2 * w2);
    }
    const double e3 = e + (K2 - P2) * 0.5, w3 = w + (L2 - Q2) * 0.5;
    if (move1) {
        K3 = dt * (v1 + 0.5 * L2);
        L3 = dt * (a1 - c1 * e3 - d1 * w3);
    }
    if (move2) {
        P3 = dt * (v2 + 0.5 * Q2);
        Q3 = dt * (b2 + c2 * e3 + d2 * w3);
    }
    const double e4 = e + K3 - P3, w4 = w + L3 - Q3;
    if (move1) {
        K4 = dt * (v1 + L3);
        L4 = dt * (a1 - c1 * e4 - d1 * w4);
    }
    if (move2) {
        P4 = dt * (v2 + Q3);
        Q4 = dt * (b2 + c2 * e4 + d2 * w4);
    }
    if (move1) {
        n.x1 = n.x1 + (2 * (K2 + K3) + K1 + K4) / 6;
        n.v1 = n.v1 + (L1 + 2 * L2 + 2 * L3 + L4) / 6;
    }
    if (move2) {
        n.x2 = n.x2 + (2 * (P2 + P3) + P1 + P4) / 6;
        n.v2 = n.v2 + (2 * (Q2 + Q3) + Q1 + Q4) / 6;
    }
    return n;
}

HoistState hoistStep(const HoistState& s, const HoistCoefficients& c, double s1, double s2,
                     HeldMass held, double dt) {
    return hoistStep(s, hoistRatios(c), s1, s2, held, dt);
}

void integrateHoistStartUp(const HoistParams& p, const HoistCoefficients& c, int steps,
                           ResultArrays& out) {
    const HoistRatios r = hoistRatios(c);
    // Start at the instant the slack is taken up: mass 1 moves with the speed it gained
    // crossing it (factor 0.8), the rope is unstretched and the load rests.
    HoistState st;
    st.v1 = sqrtChecked(Ext(0.8L) * c.S1 * p.slack / Ext(c.m1)).toDouble();
    const int N = lastIndex(steps);
    double* R1 = out.a1.data();
    double* R2 = out.a2.data();
    double* R3 = out.a3.data();
    if (N >= 1) {
        // Index 1 holds zeros although mass 1 already moves.
        R1[1] = 0.0;
        R2[1] = 0.0;
        R3[1] = 0.0;
    }
    int phase = 1; // 1 load at rest, 2 about to move, 3 both masses move

    for (int j = 2; j <= N; ++j) {
        if (phase == 2)
            phase = 3;
        st = hoistStep(st, r, 1.0, -1.0, phase == 1 ? HeldMass::Mass2 : HeldMass::None, c.dt);
        requireFinite(st);
        R2[j] = st.v1;
        R3[j] = phase == 3 ? st.v2 : 0.0;
        R1[j] = ropeForce(st, c.k, c.h);
        // The load lifts off only after the step whose rope force exceeds its weight.
        if (phase == 1 && R1[j] > c.S2)
            phase = 2;
    }
}

void integrateHoistLifting(const HoistParams& /*p*/, const HoistCoefficients& c, int steps,
                           ResultArrays& out) {
    integrateHoistBraking(c, steps, out, false);
}

void integrateHoistLowering(const HoistParams& /*p*/, const HoistCoefficients& c, int steps,
                            ResultArrays& out) {
    integrateHoistBraking(c, steps, out, true);
}

} // namespace kolvera
