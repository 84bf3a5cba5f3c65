#pragma once
// The dynamics of a completed run in numbers: the natural vibration of the two-mass
// model (undamped and damped period), the steady value of series 1 and how far the run's
// peak exceeds it, the braking figures, whether the run is long enough to show its
// dynamics ("covers"), notes on implausible data, and a check of the integration step (the
// same run at half the step) with one verdict. Pure: no Qt.
//
// The results window, its dynamics window, the report, the parameter window and
// kolvera-sim all take these numbers, their table rows and the verdict sentence from
// here, so every place shows the same figures in the same words.
//
// Symbols in the run's own form: travel I1, I2 [kg·m²], M1, M2 [N m], k [N m/rad],
// h [N m s/rad]; hoisting m1, m2 [kg], S1, S2 [N], k [N/m], h [N s/m]. Series 1 is the
// shaft moment [N m] or rope force [N] as drawn unscaled (braking while lowering: the
// rope tension made positive). Speeds: om1, om2 [rad/s] (travel), v1, v2 [m/s] (hoisting,
// rope travel at the drum), positive in the direction of the motion the run starts with.
//
// Every quantity is optional: it is "none" when it is not defined (a steady value or
// a static load <= 0 has no factor, a run with no point has no peak), when the run cannot
// support it (`withheld` says why: a run too short for its peak, a braking that ends after
// the run, no damped vibration) or when a floating-point fault hits its computation; then
// `fault` holds the fault's message and the program goes on. A run that faults has no
// dynamics, as it has no extremes (explainRunFault in analysis/notes.h says why it faulted).
//
// Coverage. A run covers its dynamics when at least one vibration period (the damped one;
// the undamped one when the damping ratio is 1 or more) of simulated time follows the
// series-1 maximum inside the run: the next, lower peak was then seen, so the maximum is
// the run's largest and the factors and peak time are results. A travel braking run in
// which the trolley has stopped covers too (the whole braking is seen). A run that does
// not cover keeps omega0, the periods, the damping, the steady value and omega0 dt (they do
// not depend on the run's length) but not its dynamic factor, static factor and peak time,
// and its verdict is "too short". dt does not depend on the step count, so a longer run of
// the same record extends the same trajectory: the steps needed are found by running the
// record longer.
#include "core/texts.h"
#include "records/params.h"
#include "model/hoist.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "model/travel.h"
#include "analysis/notes.h"
#include "analysis/series.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

struct ScenarioResult;

// Why a quantity that is not a fault has no value although the run has points.
enum class Withheld {
    No,
    TooShort,     // the run does not cover its dynamics: the peak may not be the largest
    RunEndsFirst, // a braking figure: the mass has not come to rest by the run's end
    Overdamped,   // the damped period: damping ratio >= 1, the model does not vibrate
};

struct DynamicQuantity {
    std::optional<double> value;
    std::string fault; // the floating-point message when a fault made the value none
    Withheld withheld = Withheld::No;

    bool has() const { return value.has_value(); }
};

// The six extremes again, each as a relative change: abs(extreme of the run at dt/2 -
// extreme at dt) / (max - min of that series at dt), 0 when that range is 0.
struct StepCheck {
    DynamicQuantity max1, min1, max2, min2, max3, min3;
};

// The verdict on a run's figures, in one order of precedence: a fault (no verdict, the
// reason in RunDynamics::verdictFault, or a run that faulted and has no dynamics), a zero
// step (nothing moves), too short, unstable, inaccurate, adequate, accurate.
enum class StepVerdict { ZeroStep, Unstable, Accurate, Adequate, Inaccurate, TooShort };

// The classical Runge-Kutta method is unstable for an undamped oscillation when
// omega0 dt reaches 2 sqrt(2).
inline constexpr double kRk4StabilityLimit = 2.8284271247461903;
// Limits of stepCheckSeries1 for "accurate" and "adequate".
inline constexpr double kAccurateStepCheck = 0.001;
inline constexpr double kAdequateStepCheck = 0.01;

// Step counts the coverage speaks of: multiples of 100 (the results window's slider moves
// by 100 steps), at most the arrays' capacity.
inline constexpr int kCoverageStepMultiple = 100;
inline constexpr int kMaxCoverageSteps = kResultCapacity - 1; // 100000

struct Coverage {
    bool covered = false;
    // The smallest multiple of 100 steps (at most 100000) whose run of the same record
    // covers; for a run that does not cover, the smallest longer one. None when even
    // 100000 steps do not cover, or when it was not searched (`searched` false: no record,
    // no arrays to run it on, or a run of it faulted).
    std::optional<int> stepsNeeded;
    bool searched = false;
};

// The natural vibration of a run's two-mass model, from its coefficients.
struct NaturalVibration {
    DynamicQuantity omega0;       // rad/s, sqrt(k (m1 + m2) / (m1 m2)) as the reduction computed it
    DynamicQuantity frequency;    // Hz, omega0 / (2 pi)
    DynamicQuantity period;       // s, undamped: T = 2 pi / omega0
    DynamicQuantity dampingRatio; // -, zeta = h (m1 + m2) / (2 omega0 m1 m2)
    DynamicQuantity dampedPeriod; // s, T / sqrt(1 - zeta^2); none (Overdamped) for zeta >= 1

    // The period the coverage waits for after the peak: the damped one, or the undamped
    // one when the model does not vibrate; none after a fault.
    std::optional<double> coveragePeriod() const;
};
NaturalVibration naturalVibration(Scenario s, const TravelCoefficients& tc,
                                  const HoistCoefficients& hc);

struct RunDynamics {
    DynamicQuantity omega0;        // rad/s, natural circular frequency sqrt(k (m1 + m2) / (m1 m2))
    DynamicQuantity frequency;     // Hz, omega0 / (2 pi)
    DynamicQuantity period;        // s, undamped, 2 pi / omega0
    DynamicQuantity dampedPeriod;  // s, period / sqrt(1 - zeta^2); none for zeta >= 1
    DynamicQuantity dampingRatio;  // -, zeta = h (m1 + m2) / (2 omega0 m1 m2)
    DynamicQuantity steady;        // N m or N, series 1 with both masses at one acceleration
    DynamicQuantity dynamicFactor; // -, max1 / steady; none when steady <= 0 or too short
    DynamicQuantity staticFactor;  // -, max1 / M2 or max1 / S2; none when that load <= 0
    DynamicQuantity peakTime;      // s, simulated time of the first point where series 1 = max1
    // Braking scenarios only (none in a start-up). The instants lie on the straight line
    // between the last point with the speed > 0 and the first with it <= 0 (t = 0 holds the
    // run's start speed).
    DynamicQuantity brakingTime;      // s, mass 1 first at rest: om1 or v1 first <= 0
    DynamicQuantity stopTime;         // s, mass 2 first at rest: om2 or v2 first <= 0
    DynamicQuantity stoppingDistance; // m, mass 2 from t = 0 (backlash taken up) to its stop:
                                      // travel the trolley (wheel angle x D/2), hoisting the
                                      // load (rope travel / pulley ratio); the area under the
                                      // speed's points (trapezoids)
    DynamicQuantity omegaDt;          // -, omega0 dt
    // The last point the figures read: the run's steps, or in travel braking the point at
    // which the trolley stopped (after it the model drives the trolley backwards).
    int figuresEnd = 0;
    // max1 over points 1..figuresEnd (the dynamic factor's numerator, the chart's peak).
    double max1 = 0;
    // None when it is not judged: no arrays, no period after a fault, dt = 0, an unstable
    // step.
    std::optional<Coverage> coverage;
    StepCheck stepCheck;
    DynamicQuantity stepCheckSeries1; // -, the larger of stepCheck.max1 and stepCheck.min1
    std::optional<StepVerdict> verdict;
    std::string verdictFault; // why the verdict is none
    // Notes on implausible data and on the run (analysis/notes.h), in the order found.
    std::vector<FigureNote> notes;

    bool covers() const { return !coverage || coverage->covered; }
};

// What the dynamics read of a completed run: its scenario and step count, the record it
// ran (the step check integrates it again), its coefficients (the scenario's form; the
// hoisting braking runs with the rated rope speed), its arrays and the extremes of its
// drawn series.
struct CompletedRun {
    Scenario scenario = Scenario::TravelStartUp;
    int steps = 0;
    const MechanismRecord* record = nullptr;
    TravelCoefficients travel;
    HoistCoefficients hoist;
    const ResultArrays* arrays = nullptr;
    SeriesExtremes extremes;
};

CompletedRun completedRun(const MechanismRecord& record, const ScenarioResult& result);

// ---------------------------------------------------------------- coverage
// Whether the first `steps` points of a run in `arrays` cover its dynamics, with `dt` the
// run's step and `period` NaturalVibration::coveragePeriod().
bool runCovers(Scenario s, const ResultArrays& arrays, int steps, double dt, double period);

// The smallest step count whose run of `record` covers: `atLeast` itself or a multiple of
// 100 above it, at most 100000; none when none does. Runs the record (in `scratch`) for
// 1000, 10000 and 100000 steps as far as needed: a run covering at N steps is the same
// trajectory as the first N steps of a longer one. Throws FloatingPointError when the
// coefficients or a run fault. The study, kolvera-sim's --steps auto and the course kit
// take their step counts from here.
std::optional<int> coveringSteps(Scenario s, const MechanismRecord& record, int atLeast,
                                 ResultArrays& scratch);

// ---------------------------------------------------------------- the step check
// The finer run of the step check: the scenario integrated again with dt / 2 and twice
// the steps into `scratch`, its six extremes read at the original run's times (index 2i;
// 2j - 1 in the hoisting start-up), in travel braking only up to the trolley's stop. It
// needs only what the run starts from, so a window can compute it beside the run itself.
// None (with `fault` saying why) for no record, a step count above half the arrays'
// capacity, or a fault of the finer run.
struct FinerRun {
    std::optional<SeriesExtremes> extremes;
    std::string fault;
};
// From the run's coefficients (`tc` for travel, `hc` for hoisting; the dt to halve is
// theirs).
FinerRun runFinerCheck(Scenario s, const MechanismRecord* record, const TravelCoefficients& tc,
                       const HoistCoefficients& hc, int steps, ResultArrays& scratch);
// The same, computing the coefficients from the record first, as the run does (a fault
// there faults the run too, which then has no dynamics).
FinerRun runFinerCheck(Scenario s, const MechanismRecord& record, int steps,
                       ResultArrays& scratch);

// ---------------------------------------------------------------- the dynamics
// The step check reruns the scenario with dt / 2 and twice the steps into `scratch`
// (its own arrays: the run's arrays are only read), and reads the finer run at the
// original run's times (index 2i; 2j - 1 in the hoisting start-up). A step count above
// half the arrays' capacity, or no record, leaves the step check none (and the verdict,
// unless dt = 0, the run is too short or the step is unstable); no arrays leave the peak
// time, the braking figures and the coverage none. A run that does not cover searches
// the steps needed on `scratch` after the step check (at most a run of 100000 steps); a
// run that covers finds them in its own arrays. Never throws for a fault. `run.record`
// and `run.arrays` must outlive the call.
RunDynamics computeRunDynamics(const CompletedRun& run, ResultArrays& scratch);
// The same with the finer run already made (runFinerCheck on the run's scenario, record
// and step count); the steps needed of a run that does not cover are searched on
// `searchArrays` (none: not searched).
RunDynamics computeRunDynamics(const CompletedRun& run, const FinerRun& finer,
                               ResultArrays* searchArrays = nullptr);
// The same with arrays allocated for the call.
RunDynamics computeRunDynamics(const CompletedRun& run);
// Without `scratch` (nullptr) the step check and the search are left out: the step
// check, its series-1 value and a verdict that needs them are none (a zero step, a run
// too short and an unstable step are still told). For figures read while a value streams
// in (the parameter window's ratios), where a second run at half the step would double
// the cost.
RunDynamics computeRunDynamics(const CompletedRun& run, ResultArrays* scratch);

// The keys of kolvera-sim's JSON and CSV for the verdict ("too-short", "accurate", ...).
std::string_view verdictKey(StepVerdict v);
// The verdict's key of a run's dynamics: verdictKey, "fault" when a fault left it none,
// empty when it was not judged (no step check asked for).
std::string_view verdictKeyOf(const RunDynamics& d);
// The key of a run that faulted and has no dynamics.
inline constexpr std::string_view kFaultVerdictKey = "fault";

// ---------------------------------------------------------------- shown texts
// The texts for people take a TextLookup (core/texts.h): the windows pass the interface's
// language; kolvera-sim and the files keep the Polish default.

// Why the step check is none: no record to run again, or more steps than the arrays hold
// at half the step. The floating-point messages stay as the fault checks give them.
inline constexpr const char* kNoRunDataFault =
    QT_TRANSLATE_NOOP("Kolvera", "Brak danych przebiegu do sprawdzenia kroku.");
std::string stepCapacityFault(TextLookup lookup = polishText);
// A quantity's fault (as the computation stored it, in Polish) in the reader's language.
std::string shownFault(const std::string& fault, TextLookup lookup);
// Why a quantity is withheld, in a few words ("za krótki przebieg", ...); empty for No.
std::string withheldText(Withheld w, TextLookup lookup = polishText);

// One row of the table "Wskaźniki dynamiczne": the Polish name, the value as shown (the
// readouts' number style, decimal comma; "brak" for none, "błąd" for a fault, with the
// message in `fault`; empty for a withheld value, with its reason in `fault`) and the
// unit ("-" for a number without one); `key` is the quantity's JSON key. The window, the
// report, the clipboard text and the runner's text tables take these rows.
struct DynamicsRow {
    std::string name;
    std::string value;
    std::string unit;
    std::string fault;
    std::string key;
};

// The rows in this order: omega0, frequency, period, dampedPeriod, dampingRatio, steady,
// dynamicFactor, staticFactor, peakTime (the indices below name those read by position),
// then in a braking scenario brakingTime, stopTime, stoppingDistance, then omegaDt,
// covered, stepsNeeded, the six step checks, stepCheckSeries1 and the verdict. Find a row
// after the fixed ones by its key (dynamicsRowIndex). The names of the steady value, the static factor, the peak, the
// braking figures and the step checks follow the scenario's mechanism ("M", "om1"... or
// "S", "v1"...).
std::vector<DynamicsRow> dynamicsRows(const RunDynamics& d, Scenario s,
                                      TextLookup lookup = polishText);
inline constexpr std::size_t kOmega0Row = 0;
inline constexpr std::size_t kPeriodRow = 2;
inline constexpr std::size_t kDampedPeriodRow = 3;
inline constexpr std::size_t kSteadyRow = 5;
inline constexpr std::size_t kDynamicFactorRow = 6;
// The index of the row with `key`, or rows.size() when there is none.
std::size_t dynamicsRowIndex(const std::vector<DynamicsRow>& rows, std::string_view key);
// The rows as text for the clipboard: one line per row, name TAB value TAB unit (a
// withheld value gives its reason in parentheses).
std::string dynamicsRowsText(const std::vector<DynamicsRow>& rows);
// The verdict in one Polish sentence naming the series it judges, e.g. "Krok całkowania
// wystarczający: M max zmienia się o 0,02 % przy kroku dwa razy mniejszym."
std::string verdictSentence(const RunDynamics& d, Scenario s, TextLookup lookup = polishText);
// The verdict as a short Polish word or phrase for a table cell ("wystarczający", ...).
std::string verdictText(const RunDynamics& d, TextLookup lookup = polishText);
// What to do about a run that does not cover, for the results window: "Przesuń suwak na
// pozycję 4 (400 kroków) lub dalej." while the slider reaches the steps needed (at most
// `sliderSteps`), else the runner's command; for every other reader stepsNeededText.
std::string sliderAdvice(const Coverage& c, int sliderSteps, TextLookup lookup = polishText);
// "Potrzeba co najmniej 400 kroków." / "Nie wystarcza nawet 100000 kroków."; empty when
// the run covers or nothing was searched.
std::string stepsNeededText(const Coverage& c, TextLookup lookup = polishText);

} // namespace kolvera
