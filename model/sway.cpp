#include "model/sway.h"

#include "core/checked.h"
#include "core/errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolvera {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

void requireFinite(const SwayState& s) {
    if (!(std::isfinite(s.phi1) && std::isfinite(s.om1) && std::isfinite(s.phi2) &&
          std::isfinite(s.om2) && std::isfinite(s.theta) && std::isfinite(s.thetaDot)))
        throw FloatingPointError(kOverflowMessage);
}

// The motor's speed reduced to the drive shaft, pi n / (30 i) [rad/s]: the speed the
// start-up aims at and the braking starts from (before the backlash).
double ratedShaftSpeed(const TravelParams& p) {
    return (Ext(kPi) * p.motorSpeed / (Ext(30) * p.gearRatio)).toDouble();
}

// Where om2 reaches the target within the step from `s`: the step length h in (0, dt]
// found by the Illinois variant of the false position on g(h) = sign (om2(h) - target),
// which is < 0 at h = 0 and >= 0 at h = dt. The state after the step of that length.
SwayState refineInstant(const SwayModel& m, const SwayState& s, double dt, SwayHolds holds,
                        double target, double sign, double& h) {
    const auto g = [&](const SwayState& x) { return sign * (x.om2 - target); };
    double lo = 0, glo = g(s);
    double hi = dt;
    SwayState atHi = swayStep(m, s, dt, holds);
    double ghi = g(atHi);
    int side = 0; // the end moved last: -1 lo, +1 hi (Illinois halves the other's value)
    for (int iteration = 0; iteration < 100 && hi - lo > dt * 1e-13; ++iteration) {
        double mid = lo - glo * (hi - lo) / (ghi - glo);
        if (!(mid > lo && mid < hi))
            mid = 0.5 * (lo + hi);
        const SwayState x = swayStep(m, s, mid, holds);
        const double gm = g(x);
        if (gm >= 0) {
            hi = mid;
            ghi = gm;
            atHi = x;
            if (side == 1)
                glo *= 0.5;
            side = 1;
            if (gm == 0)
                break;
        } else {
            lo = mid;
            glo = gm;
            if (side == -1)
                ghi *= 0.5;
            side = -1;
        }
    }
    h = hi;
    return atHi;
}

} // namespace

SwayModel swayModel(const TravelParams& p, const TravelCoefficients& c, TravelForm form,
                    double ropeLength) {
    SwayModel m;
    // The ratios as the travel runs compute them, so that the travel states match theirs.
    const double a1 = (Ext(c.M1) / Ext(c.I1)).toDouble();
    m.a1 = form == TravelForm::StartUp ? a1 : -a1;
    m.b2 = (Ext(c.M2) / Ext(c.I2)).toDouble();
    m.c1 = (Ext(c.k) / Ext(c.I1)).toDouble();
    m.c2 = (Ext(c.k) / Ext(c.I2)).toDouble();
    m.d1 = (Ext(c.h) / Ext(c.I1)).toDouble();
    m.d2 = (Ext(c.h) / Ext(c.I2)).toDouble();
    const Ext l(ropeLength);
    const Ext r = Ext(p.wheelDiameter) / Ext(2);
    const Ext load = Ext(p.hoistedMass) + Ext(p.hookBlockMass);
    m.gOverL = (Ext(kSwayGravity) / l).toDouble();
    m.rOverL = (r / l).toDouble();
    m.coupling = (load * Ext(kSwayGravity) * r / Ext(c.I2)).toDouble();
    m.pendulum = load.value() > 0;
    return m;
}

SwayState swayStep(const SwayModel& m, const SwayState& s0, double h, SwayHolds holds) {
    SwayState s = s0;
    if (holds.mass1)
        s.om1 = 0.0; // the brake holds mass 1
    const double om1 = s.om1, om2 = s.om2, th = s.theta, Om = s.thetaDot;
    const double e = s.phi1 - s.phi2;
    const double w = om1 - om2;
    // Accelerations of mass 1, mass 2 and the load's angle at a stage. The travel terms are
    // evaluated as the travel runs write them; the rope's pull is subtracted afterwards.
    const auto g1 = [&](double e_, double w_) { return m.a1 - m.c1 * e_ - m.d1 * w_; };
    const auto g2 = [&](double e_, double w_, double th_) {
        double v = -m.b2 + m.c2 * e_ + m.d2 * w_;
        if (m.pendulum)
            v -= m.coupling * th_;
        return v;
    };
    const auto swing = [&](double th_, double om2dot) {
        return -m.gOverL * th_ + m.rOverL * om2dot;
    };
    const bool free1 = !holds.mass1, free2 = !holds.mass2, load = m.pendulum;

    // Stage 1.
    double K1 = 0, L1 = 0, P1 = 0, Q1 = 0, T1 = 0, U1 = 0;
    double a = 0; // om2' at the stage [rad/s^2]; 0 while the trolley is held
    if (free1) {
        K1 = h * om1;
        L1 = h * g1(e, w);
    }
    if (free2) {
        a = g2(e, w, th);
        P1 = h * om2;
        Q1 = h * a;
    }
    if (load) {
        T1 = h * Om;
        U1 = h * swing(th, a);
    }
    // Stage 2.
    const double e2 = e + (K1 - P1) / 2, w2 = w + (L1 - Q1) / 2;
    const double th2 = th + T1 / 2, Om2 = Om + U1 / 2;
    double K2 = 0, L2 = 0, P2 = 0, Q2 = 0, T2 = 0, U2 = 0;
    a = 0;
    if (free1) {
        K2 = h * (om1 + L1 / 2);
        L2 = h * g1(e2, w2);
    }
    if (free2) {
        a = g2(e2, w2, th2);
        P2 = h * (om2 + Q1 / 2);
        Q2 = h * a;
    }
    if (load) {
        T2 = h * Om2;
        U2 = h * swing(th2, a);
    }
    // Stage 3.
    const double e3 = e + (K2 - P2) / 2, w3 = w + (L2 - Q2) / 2;
    const double th3 = th + T2 / 2, Om3 = Om + U2 / 2;
    double K3 = 0, L3 = 0, P3 = 0, Q3 = 0, T3 = 0, U3 = 0;
    a = 0;
    if (free1) {
        K3 = h * (om1 + L2 / 2);
        L3 = h * g1(e3, w3);
    }
    if (free2) {
        a = g2(e3, w3, th3);
        P3 = h * (om2 + Q2 / 2);
        Q3 = h * a;
    }
    if (load) {
        T3 = h * Om3;
        U3 = h * swing(th3, a);
    }
    // Stage 4.
    const double e4 = e + K3 - P3, w4 = w + L3 - Q3;
    const double th4 = th + T3, Om4 = Om + U3;
    double K4 = 0, L4 = 0, P4 = 0, Q4 = 0, T4 = 0, U4 = 0;
    a = 0;
    if (free1) {
        K4 = h * (om1 + L3);
        L4 = h * g1(e4, w4);
    }
    if (free2) {
        a = g2(e4, w4, th4);
        P4 = h * (om2 + Q3);
        Q4 = h * a;
    }
    if (load) {
        T4 = h * Om4;
        U4 = h * swing(th4, a);
    }
    if (free1) {
        s.phi1 = s.phi1 + (K1 + 2 * K2 + 2 * K3 + K4) / 6;
        s.om1 = s.om1 + (L1 + 2 * L2 + 2 * L3 + L4) / 6;
    }
    if (free2) {
        s.phi2 = s.phi2 + (P1 + 2 * P2 + 2 * P3 + P4) / 6;
        s.om2 = s.om2 + (Q1 + 2 * Q2 + 2 * Q3 + Q4) / 6;
    }
    if (load) {
        s.theta = s.theta + (T1 + 2 * T2 + 2 * T3 + T4) / 6;
        s.thetaDot = s.thetaDot + (U1 + 2 * U2 + 2 * U3 + U4) / 6;
    }
    return s;
}

SwayRun runSway(Scenario scenario, const TravelParams& p, const TravelCoefficients& c, int steps,
                double ropeLength, int searchLimit) {
    const bool startUp = scenario == Scenario::TravelStartUp;
    if (!startUp && scenario != Scenario::TravelBraking)
        throw KolveraError("The sway run needs a travel scenario");
    const SwayModel m =
        swayModel(p, c, startUp ? TravelForm::StartUp : TravelForm::Braking, ropeLength);
    SwayRun run;
    run.scenario = scenario;
    run.steps = std::clamp(steps, 0, kSwayMaxSteps);
    run.dt = c.dt;
    run.ropeLength = ropeLength;
    run.loadMass = (Ext(p.hoistedMass) + Ext(p.hookBlockMass)).toDouble();
    run.wheelRadius = (Ext(p.wheelDiameter) / Ext(2)).toDouble();
    const double rated = ratedShaftSpeed(p);

    // The initial states of the travel runs, computed as there.
    SwayState s;
    if (startUp) {
        s.om1 = sqrtChecked(Ext(0.8L) * c.M1 * p.reducedBacklash / Ext(c.I1)).toDouble();
        run.targetSpeed = rated;
    } else {
        const double a1 = (Ext(c.M1) / Ext(c.I1)).toDouble();
        const double tb = sqrtChecked(Ext(2) * p.reducedBacklash / (Ext(a1) - m.b2)).toDouble();
        s.om1 = (Ext(rated) - Ext(tb) * a1).toDouble();
        s.om2 = (Ext(rated) - Ext(tb) * m.b2).toDouble();
        run.targetSpeed = 0.0;
    }
    run.startSpeed = s.om2;
    // Start-up speeds the trolley up to the target, braking slows it down to it.
    const double sign = startUp ? 1.0 : -1.0;
    const double target = run.targetSpeed;
    const auto reached = [&](double om2) { return sign * (om2 - target) >= 0; };

    run.theta.reserve(static_cast<std::size_t>(run.steps) + 1);
    run.theta.push_back(0.0);
    double peak = 0, peakTime = 0; // up to the instant, over every step integrated
    if (reached(s.om2)) {
        run.instantStep = 0;
        run.atInstant = s;
    } else {
        bool mass2Held = startUp; // start-up: while the shaft moment last stored < M2
        bool mass1Held = false;   // braking: from the step after mass 1 stopped
        double moment = 0.0;      // the moment stored at index 0
        const int limit = std::clamp(searchLimit, run.steps, kSwayMaxSteps);
        for (int i = 1; i <= limit; ++i) {
            if (mass2Held && !(moment < c.M2))
                mass2Held = false;
            const SwayHolds holds{mass1Held, mass2Held};
            const SwayState next = swayStep(m, s, run.dt, holds);
            requireFinite(next);
            if (reached(next.om2)) {
                double h = run.dt;
                run.atInstant = refineInstant(m, s, run.dt, holds, target, sign, h);
                requireFinite(run.atInstant);
                run.instantStep = i;
                run.instant = (i - 1) * run.dt + h;
                if (std::abs(run.atInstant.theta) > std::abs(peak)) {
                    peak = run.atInstant.theta;
                    peakTime = run.instant;
                }
                break;
            }
            s = next;
            if (i <= run.steps)
                run.theta.push_back(s.theta);
            if (std::abs(s.theta) > std::abs(peak)) {
                peak = s.theta;
                peakTime = i * run.dt;
            }
            if (mass2Held)
                moment = swayShaftMoment(c, s);
            if (!startUp && !mass1Held && s.om1 <= 0.0)
                mass1Held = true;
        }
    }
    if (run.covered()) {
        run.peakTheta = peak;
        run.peakTime = peakTime;
    } else {
        // What the N steps show: the largest angle stored.
        for (std::size_t i = 0; i < run.theta.size(); ++i)
            if (std::abs(run.theta[i]) > std::abs(run.peakTheta)) {
                run.peakTheta = run.theta[i];
                run.peakTime = static_cast<double>(i) * run.dt;
            }
    }
    return run;
}

double freeSwayAngle(const SwayRun& run, double t) {
    const double wp = std::sqrt(kSwayGravity / run.ropeLength);
    const double tau = t - run.instant;
    return run.atInstant.theta * std::cos(wp * tau) + run.atInstant.thetaDot / wp * std::sin(wp * tau);
}

double swayAngleAtIndex(const SwayRun& run, int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < run.theta.size())
        return run.theta[static_cast<std::size_t>(i)];
    if (run.instantStep && i >= *run.instantStep)
        return freeSwayAngle(run, i * run.dt);
    return 0.0;
}

} // namespace kolvera
