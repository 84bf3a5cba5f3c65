#pragma once
// The dynamics of a completed run in numbers: the natural vibration of the two-mass
// model, the steady value of series 1 and how far the run's peak exceeds it, and a
// check of the integration step (the same run at half the step). Pure: no Qt.
//
// The results window, its dynamics window, the report, the parameter window and
// kolvera-sim all take these numbers, their table rows and the verdict sentence from
// here, so every place shows the same figures in the same words.
//
// Symbols in the run's own form: travel I1, I2 [kg m^2], M1, M2 [N m], k [N m/rad],
// h [N m s/rad]; hoisting m1, m2 [kg], S1, S2 [N], k [N/m], h [N s/m]. Series 1 is the
// shaft moment [N m] or rope force [N] as drawn unscaled (braking while lowering: the
// rope tension made positive).
//
// Every quantity is optional: it is "none" when it is not defined (a steady value or
// a static load <= 0 has no factor, a run with no point has no peak) or when a
// floating-point fault hits its computation; then `fault` holds the fault's message and
// the program goes on. A run that faults has no dynamics, as it has no extremes.
#include "core/texts.h"
#include "records/params.h"
#include "model/hoist.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "model/travel.h"
#include "analysis/series.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

struct ScenarioResult;

struct DynamicQuantity {
    std::optional<double> value;
    std::string fault; // the floating-point message when a fault made the value none

    bool has() const { return value.has_value(); }
};

// The six extremes again, each as a relative change: abs(extreme of the run at dt/2 -
// extreme at dt) / (max - min of that series at dt), 0 when that range is 0.
struct StepCheck {
    DynamicQuantity max1, min1, max2, min2, max3, min3;
};

enum class StepVerdict { ZeroStep, Unstable, Accurate, Adequate, Inaccurate };

// The classical Runge-Kutta method is unstable for an undamped oscillation when
// omega0 dt reaches 2 sqrt(2).
inline constexpr double kRk4StabilityLimit = 2.8284271247461903;
// Limits of stepCheckSeries1 for "accurate" and "adequate".
inline constexpr double kAccurateStepCheck = 0.001;
inline constexpr double kAdequateStepCheck = 0.01;

struct RunDynamics {
    DynamicQuantity omega0;        // rad/s, natural circular frequency sqrt(k (m1 + m2) / (m1 m2))
    DynamicQuantity frequency;     // Hz, omega0 / (2 pi)
    DynamicQuantity period;        // s, 2 pi / omega0
    DynamicQuantity dampingRatio;  // -, h (m1 + m2) / (2 omega0 m1 m2)
    DynamicQuantity steady;        // N m or N, series 1 with both masses at one acceleration
    DynamicQuantity dynamicFactor; // -, max1 / steady; none when steady <= 0
    DynamicQuantity staticFactor;  // -, max1 / M2 or max1 / S2; none when that load <= 0
    DynamicQuantity peakTime;      // s, simulated time of the first point where series 1 = max1
    DynamicQuantity omegaDt;       // -, omega0 dt
    StepCheck stepCheck;
    DynamicQuantity stepCheckSeries1; // -, the larger of stepCheck.max1 and stepCheck.min1
    std::optional<StepVerdict> verdict;
    std::string verdictFault; // why the verdict is none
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

// The finer run of the step check: the scenario integrated again with dt / 2 and twice
// the steps into `scratch`, its six extremes read at the original run's times (index 2i;
// 2j - 1 in the hoisting start-up). It needs only what the run starts from, so a window
// can compute it beside the run itself. None (with `fault` saying why) for no record, a
// step count above half the arrays' capacity, or a fault of the finer run.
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

// The step check reruns the scenario with dt / 2 and twice the steps into `scratch`
// (its own arrays: the run's arrays are only read), and reads the finer run at the
// original run's times (index 2i; 2j - 1 in the hoisting start-up). A step count above
// half the arrays' capacity, or no record, leaves the step check none (and the verdict,
// unless dt = 0 or the step is unstable); no arrays leave the peak time none. Never
// throws for a fault. `run.record` and `run.arrays` must outlive the call.
RunDynamics computeRunDynamics(const CompletedRun& run, ResultArrays& scratch);
// The same with the finer run already made (runFinerCheck on the run's scenario, record
// and step count).
RunDynamics computeRunDynamics(const CompletedRun& run, const FinerRun& finer);
// The same with arrays allocated for the call.
RunDynamics computeRunDynamics(const CompletedRun& run);
// Without `scratch` (nullptr) the step check is left out: the step check, its series-1
// value and a verdict that needs them are none (a zero step and an unstable step are
// still told). For figures read while a value streams in (the parameter window's
// ratios), where a second run at half the step would double the cost.
RunDynamics computeRunDynamics(const CompletedRun& run, ResultArrays* scratch);

// The keys of kolvera-sim's JSON and CSV for the verdict.
std::string_view verdictKey(StepVerdict v);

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

// One row of the table "Wskaźniki dynamiczne": the Polish name, the value as shown (the
// readouts' number style, decimal comma; "brak" for none, "błąd" for a fault, with the
// message in `fault`) and the unit ("-" for a number without one). The window, the
// report, the clipboard text and the runner's text tables take these rows.
struct DynamicsRow {
    std::string name;
    std::string value;
    std::string unit;
    std::string fault;
};

// The rows in this order (indices below): omega0, frequency, period, dampingRatio, steady,
// dynamicFactor, staticFactor, peakTime, omegaDt, the six step checks, stepCheckSeries1
// and the verdict. The names of the steady value, the static factor, the peak and the
// step checks follow the scenario's mechanism ("M", "om1"... or "S", "v1"...).
std::vector<DynamicsRow> dynamicsRows(const RunDynamics& d, Scenario s,
                                      TextLookup lookup = polishText);
inline constexpr std::size_t kOmega0Row = 0;
inline constexpr std::size_t kPeriodRow = 2;
inline constexpr std::size_t kSteadyRow = 4;
inline constexpr std::size_t kDynamicFactorRow = 5;
inline constexpr std::size_t kStaticFactorRow = 6;
inline constexpr std::size_t kPeakTimeRow = 7;
inline constexpr std::size_t kStepCheckSeries1Row = 15;
inline constexpr std::size_t kVerdictRow = 16;
inline constexpr std::size_t kDynamicsRowCount = 17;
// The rows as text for the clipboard: one line per row, name TAB value TAB unit.
std::string dynamicsRowsText(const std::vector<DynamicsRow>& rows);
// The verdict in one Polish sentence, e.g. "Krok całkowania wystarczający: wyniki
// zmieniają się o 0,02 % przy kroku dwa razy mniejszym."
std::string verdictSentence(const RunDynamics& d, Scenario s, TextLookup lookup = polishText);
// The verdict as a short Polish word or phrase for a table cell ("wystarczający", ...).
std::string verdictText(const RunDynamics& d, TextLookup lookup = polishText);

} // namespace kolvera
