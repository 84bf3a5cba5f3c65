#pragma once
// The figures of a load's sway during travel (model/sway.h): the pendulum's period, the
// acceleration (braking) time, the largest angle during it, the residual swing left when
// the trolley has reached its speed or stopped, the largest horizontal rope force, and
// the acceleration time that leaves no residual swing with what it asks of the drive.
// Pure: no Qt. The sway window, the report and kolvera-sim take the figures, their table
// rows, their sentences and the chart's points from here.
//
// Angles are shown in degrees (the model works in radians); m_L = hoisted mass + hook
// block mass [kg]; r = D/2 [m]; g = 9.81 m/s^2; T_p = 2 pi sqrt(l / g) [s].
//
// For a constant acceleration a [m/s^2] from rest for a time t_a the load leaves with
// the residual amplitude (2 a / g) |sin(pi t_a / T_p)| [rad]: none when t_a is a whole
// multiple of T_p. The cancelling time is the smallest such multiple not shorter than
// the run's own t_a; the acceleration it implies is the same change of speed over that
// time, and the moment it asks at the wheel shaft is the rigid-body estimate (every mass
// moving with one acceleration, no shaft vibration, no swing):
//   start-up: M = M2 + (I1 + I2 + m_L r^2) a / r   [N m], the drive's moment;
//   braking:  M = (I1 + I2 + m_L r^2) a / r - M2   [N m], the brake's (the resistance helps).
#include "core/texts.h"
#include "model/scenario.h"
#include "model/sway.h"
#include "model/travel.h"
#include "analysis/dynamics.h"

#include <optional>
#include <string>
#include <vector>

namespace kolvera {

// The rope length of the sway analysis [m], remembered while the program runs: none
// until the user opens "Kołysanie ładunku" (the window then shows kDefaultRopeLength).
// A report saved by the results window has its sway pages while it is set.
extern std::optional<double> SwayRopeLength;

// Above this largest angle the linear model (sin theta = theta) is no longer good.
inline constexpr double kSwayLinearLimit = 10.0; // degrees

// Whether the run of N steps reaches the instant, and the steps that would: the smallest
// multiple of 100 (at least 100) whose run reaches it; none when no run of up to
// kSwayMaxSteps steps does.
struct SwayCoverage {
    bool covered = false;
    std::optional<int> stepsNeeded;
};
std::optional<int> stepsReachingStep(int step);

struct SwayFigures {
    Scenario scenario = Scenario::TravelStartUp;
    int steps = 0;         // the run's N
    double ropeLength = 0; // m
    double loadMass = 0;   // kg
    // Why there is no sway analysis at all (not a travel run, a rope length or a load that
    // is not a positive number, a step too long for the rope, a fault of the sway run, in
    // Polish as the core composes it); empty when there are figures.
    std::string problem;
    bool problemIsFault = false; // the problem is a fault's message (else a marked text)

    DynamicQuantity period;                 // s, T_p
    DynamicQuantity instant;                // s, t_a
    DynamicQuantity meanAcceleration;       // m/s^2, |change of speed| / t_a
    DynamicQuantity maxAngle;               // degrees, the largest |theta| up to t_a
    DynamicQuantity quasiStaticAngle;       // degrees, a_mean / g
    DynamicQuantity residualAngle;          // degrees, sqrt(theta_e^2 + (theta'_e / w_p)^2)
    DynamicQuantity residualSwing;          // m, l sin(theta_res)
    DynamicQuantity maxRopeForce;           // N, m_L g theta_max [rad]
    DynamicQuantity cancellingTime;         // s, the smallest multiple of T_p >= t_a
    DynamicQuantity cancellingAcceleration; // m/s^2, |change of speed| / that time
    DynamicQuantity cancellingMoment;       // N m at the wheel shaft, the rigid-body estimate
    SwayCoverage coverage;
    double runMoment = 0; // N m, the run's M1 (drive or brake), beside the estimate
    // The sign of the largest angle: +1 the load trails behind, -1 it runs ahead, 0 none.
    int direction = 0;
    bool largeAngle = false; // maxAngle above kSwayLinearLimit
    bool noLoad = false;     // m_L = 0: nothing hangs, nothing swings

    bool hasFigures() const { return problem.empty(); }
};

// One sway analysis: the run of model/sway.h and its figures.
struct SwayAnalysis {
    std::optional<SwayRun> run; // none when the figures have a problem
    SwayFigures figures;
};

// The sway of travel scenario `s` run with the record `p` and the scenario's coefficients
// `c` for `steps` steps, the load on a rope of `ropeLength` m. Never throws for a fault
// or a value out of range: the figures' problem says what stopped it.
// With `findStepsNeeded` false the end of the acceleration is not looked for beyond the
// run (a run too short then has no steps needed): what a study of many runs, which shows
// only the figures, saves.
SwayAnalysis analyseSway(Scenario s, const TravelParams& p, const TravelCoefficients& c, int steps,
                         double ropeLength, bool findStepsNeeded = true);

// A rope length is a positive, finite number [m].
bool validRopeLength(double l);

// ---------------------------------------------------------------- the chart's points

struct SwayPoint {
    double t = 0;     // s
    double angle = 0; // degrees
};
struct SwayCurve {
    // The integrated angle from t = 0 to the instant (covered) or to the run's end, at
    // most about `maxPoints` points (every k-th step, the last one always).
    std::vector<SwayPoint> run;
    // The free swing from the instant to two pendulum periods after it (the analytic
    // solution); empty when the run does not reach the instant.
    std::vector<SwayPoint> free;
};
// The chart is about 500 pixels wide: a point every pixel or two.
inline constexpr int kSwayCurvePoints = 400;
inline constexpr int kSwayFreePoints = 160;
SwayCurve swayCurve(const SwayRun& run, int maxPoints = kSwayCurvePoints);

// ---------------------------------------------------------------- shown texts
// The texts take a TextLookup: the windows pass the interface's language, kolvera-sim and
// the files keep the Polish.

// Why a hoisting run has no sway.
inline constexpr const char* kSwayTravelOnlyText =
    QT_TRANSLATE_NOOP("Kolvera", "Kołysanie ładunku liczy się dla mechanizmu jazdy.");
// What a figure shows when the run ends before the instant.
inline constexpr const char* kShortRunText = QT_TRANSLATE_NOOP("Kolvera", "za krótki przebieg");

// The rows of the table "Kołysanie ładunku" (name, value as shown, unit): rope length, load,
// period, t_a, mean acceleration, largest angle, quasi-static angle, residual angle and
// swing, rope force, cancelling time, its acceleration and moment. A figure that needs the
// instant reads "za krótki przebieg" when the run does not reach it. Empty when the
// figures have a problem.
std::vector<DynamicsRow> swayRows(const SwayFigures& f, TextLookup lookup = polishText);
inline constexpr std::size_t kSwayRowCount = 13;
inline constexpr std::size_t kSwayPeriodRow = 2;
inline constexpr std::size_t kSwayInstantRow = 3;
inline constexpr std::size_t kSwayMaxAngleRow = 5;
inline constexpr std::size_t kSwayResidualRow = 7;
inline constexpr std::size_t kSwayCancellingRow = 10;
// Sentences under the table: the problem, or why the run is too short (the steps it
// needs), the direction of the swing, the linear model's limit, no load, and what the
// cancelling time and the moment estimate mean.
std::vector<std::string> swayNotes(const SwayFigures& f, TextLookup lookup = polishText);
// The run is too short: its own sentence (part of swayNotes), and the advice with the
// steps needed for a file or the runner ("Potrzeba co najmniej 5300 kroków.").
std::string swayShortRunSentence(const SwayFigures& f, TextLookup lookup = polishText);
std::string swayStepsAdvice(const SwayFigures& f, TextLookup lookup = polishText);
// The chart's title and its two curves' legend texts.
std::string swayChartTitle(Scenario s, TextLookup lookup = polishText);
std::string swayRunCurveTitle(TextLookup lookup = polishText);
std::string swayFreeCurveTitle(TextLookup lookup = polishText);

} // namespace kolvera
