#pragma once
// Load sway during travel: the hoisted load and the hook block hang from the trolley on a
// rope and swing as a linearised pendulum, coupled to the travel two-mass model
// (model/travel.h). It is a run of its own, beside the two travel runs: it reads their
// record and coefficients and never touches their arrays.
//
// States: phi1 [rad] and om1 [rad/s] of mass 1 (motor side), phi2 [rad] and om2 [rad/s]
// of mass 2 (wheel side, the trolley), theta [rad], the sway angle, positive when the
// load trails behind the trolley (against the direction of travel), and thetaDot
// [rad/s]. With r = D/2 the wheel radius [m], m_L = hoisted mass + hook block mass [kg],
// l the rope length [m], g = 9.81 m/s^2, e = phi1 - phi2 and w = om1 - om2:
//
//   om1'    = a1 - (k e + h w) / I1           a1 = +M1/I1 (start-up: the motor drives)
//                                                  -M1/I1 (braking: the brake opposes)
//   om2'    = -M2/I2 + (k e + h w) / I2 - m_L g theta r / I2
//   theta'' = -(g / l) theta + r om2' / l
//
// The rope pulls the trolley back with the horizontal force m_L g theta [N] (the rope
// tension m_L g times the angle): without that term the trolley, whose I2 carries neither
// load nor hook block, would accelerate as if it carried nothing. The trolley's
// acceleration r om2' [m/s^2] swings the load backwards (theta'' > 0) when it speeds up
// and forwards when it slows down.
//
// The phases are those of the travel runs: start-up from the instant the backlash is
// taken up (mass 2 held while the shaft moment last stored is below M2, then both masses
// move), braking from the speeds after the backlash (mass 1 held from the step after it
// stopped). The load hangs still at the run's t = 0 (theta = thetaDot = 0). The
// acceleration ends when om2 first reaches the rated shaft speed pi n / (30 i) [rad/s]
// (start-up) or 0 (braking): from that instant the trolley is held at that speed and the
// load swings freely about it, theta(t) = theta_e cos(w_p t) + (thetaDot_e / w_p)
// sin(w_p t), w_p = sqrt(g / l) [rad/s], t from the instant.
#include "records/params.h"
#include "model/scenario.h"
#include "model/travel.h"

#include <optional>
#include <vector>

namespace kolvera {

inline constexpr double kSwayGravity = 9.81;      // m/s^2
inline constexpr double kDefaultRopeLength = 10.0; // m
// The longest run the program makes (kolvera-sim --steps): the instant is looked for up
// to here.
inline constexpr int kSwayMaxSteps = 100000;

struct SwayState {
    double phi1 = 0;     // rad
    double om1 = 0;      // rad/s
    double phi2 = 0;     // rad
    double om2 = 0;      // rad/s
    double theta = 0;    // rad, + the load trails behind the trolley
    double thetaDot = 0; // rad/s
};

// The constants of the six equations, computed once per run.
struct SwayModel {
    double a1 = 0;       // rad/s^2: +M1/I1 (drive) or -M1/I1 (brake)
    double b2 = 0;       // rad/s^2, M2/I2
    double c1 = 0;       // 1/s^2, k/I1
    double c2 = 0;       // 1/s^2, k/I2
    double d1 = 0;       // 1/s, h/I1
    double d2 = 0;       // 1/s, h/I2
    double gOverL = 0;   // 1/s^2, g/l
    double rOverL = 0;   // -, r/l
    double coupling = 0; // 1/s^2, m_L g r / I2: om2' per radian of sway
    // A load hangs (m_L > 0). Without one nothing swings: theta stays 0.
    bool pendulum = false;
};

// Throws FloatingPointError for a fault (a zero I1, I2 or rope length...).
SwayModel swayModel(const TravelParams& p, const TravelCoefficients& c, TravelForm form,
                    double ropeLength);

// Masses held at rest during a step: their increments are 0 (a held mass 1 also has om1
// set to 0 first, as the braking run's brake does).
struct SwayHolds {
    bool mass1 = false;
    bool mass2 = false;
};

// One classical Runge-Kutta step of length h [s] (increments multiplied by h, weights 1, 2,
// 2, 1 over 6). The four travel states follow exactly the stage formulas of the travel
// runs; with no load they come out bit for bit as there.
SwayState swayStep(const SwayModel& m, const SwayState& s, double h, SwayHolds holds);

// The shaft moment k e + h w [N m] of a state.
inline double swayShaftMoment(const TravelCoefficients& c, const SwayState& s) {
    return c.k * (s.phi1 - s.phi2) + c.h * (s.om1 - s.om2);
}

struct SwayRun {
    Scenario scenario = Scenario::TravelStartUp;
    int steps = 0;           // the travel run's step count N
    double dt = 0;           // s
    double ropeLength = 0;   // m
    double loadMass = 0;     // kg, hoisted mass + hook block mass
    double wheelRadius = 0;  // m, D/2
    double startSpeed = 0;   // rad/s, om2 at t = 0
    double targetSpeed = 0;  // rad/s, om2 at which the acceleration (braking) ends
    // theta [rad] at index i (time i dt), i = 0 up to the index before the instant, at
    // most to N.
    std::vector<double> theta;
    // The step within which om2 reaches the target: the instant lies in ((i - 1) dt, i dt]
    // (0: already at t = 0). None when it is not reached within kSwayMaxSteps steps.
    std::optional<int> instantStep;
    double instant = 0;  // s, when instantStep
    SwayState atInstant; // the state at the instant
    // The largest |theta| up to the instant (covered) or to N [rad], with its sign.
    double peakTheta = 0;
    double peakTime = 0; // s

    // The run of N steps reaches the instant.
    bool covered() const { return instantStep && *instantStep <= steps; }
};

// The sway run of travel scenario `s` with its coefficients `c` (the scenario's form) for
// a travel run of `steps` steps: integrated to the instant, beyond N when needed (to say
// how many steps would reach it), at most `searchLimit` (at most kSwayMaxSteps) steps; a
// limit of N looks no further than the run. Throws FloatingPointError for a fault: those of
// the travel run (backlash) and an overflow of the states.
SwayRun runSway(Scenario s, const TravelParams& p, const TravelCoefficients& c, int steps,
                double ropeLength, int searchLimit = kSwayMaxSteps);

// theta [rad] at time t [s] >= the instant: the free oscillation about the trolley held
// at its speed. Needs instantStep.
double freeSwayAngle(const SwayRun& run, double t);
// theta [rad] at index i (0..N) of the travel run: integrated before the instant, the free
// oscillation from it on.
double swayAngleAtIndex(const SwayRun& run, int i);

} // namespace kolvera
