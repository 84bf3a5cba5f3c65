#pragma once
// A parameter study: one record run again with one field set to each of a list of
// values, one row per value with the run's time step, its six extremes and its dynamics,
// or the fault that ended the run. The parameter window's study ("Wpływ parametru") and
// kolvera-sim --vary (every format) space their values with studyValues and compute each
// row with runStudyRow; the Polish CSV of a study is studyCsvPl for both, so the two give
// the same file for the same values. kolvera-sim's tables of many runs (--topic all,
// --records) reduce each run with summariseRun, as a row does.
//
// Pure: no Qt.
#include "records/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "analysis/dynamics.h"
#include "analysis/hoistfactor.h"
#include "analysis/series.h"
#include "analysis/sway.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

// Values of the parameter window's study: the slider's range in 40 equal steps of its
// scale.
inline constexpr int kStudyPoints = 41;

// How a study's values lie between its ends.
enum class Spacing {
    // One step apart: value k = FROM + k * ((TO - FROM) / (COUNT - 1)).
    Even,
    // One ratio apart: value k = C * r^((2k - (COUNT - 1)) / (COUNT - 1)) with
    // r = sqrt(TO / FROM) and C = FROM * r (the geometric middle), so that FROM = w / 4,
    // TO = 4 w gives w * 4^t, t from -1 to 1, as the parameter window's slider does.
    // FROM and TO must be of one sign and neither 0.
    Logarithmic,
};

// The spacing's word in a study file: "równomierny" / "logarytmiczny" in the Polish CSV,
// "lin" / "log" in kolvera-sim's CSV (the suffixes of --vary LABEL=FROM:TO:COUNT:lin|log).
std::string_view spacingWordPl(Spacing spacing);
std::string_view spacingKey(Spacing spacing);

// COUNT values from FROM to TO (both finite), the first FROM and the last TO exactly.
// Throws std::invalid_argument for a logarithmic spacing of ends that do not allow it.
std::vector<double> studyValues(double from, double to, int count, Spacing spacing);

// The sway a study row or a table line adds (analysis/sway.h): the rope length [m], and
// whether the sway's figures are those of a run long enough to reach the end of the
// acceleration (up to 100000 steps), as a study's rows are, or of the run's own steps.
struct SwayOptions {
    double ropeLength = kDefaultRopeLength;
    bool covering = false;
};
inline std::optional<SwayOptions> swayOptions(std::optional<double> rope) {
    return rope ? std::optional<SwayOptions>(SwayOptions{*rope, false}) : std::nullopt;
}

// A run reduced to what a study row or a table line shows.
struct RunSummary {
    int steps = 0;     // the steps the run was made with
    std::string error; // the program's message of the fault; empty when the run completed
    std::string cause; // the fault explained by its field (explainRunFault), when it can be
    double dt = 0;     // s
    SeriesExtremes extremes;
    RunDynamics dynamics; // of a completed run
    // With a rope length: the sway of a completed travel run (its figures, or their
    // problem).
    std::optional<SwayFigures> sway;
    // With the crane standard's classes: the hoist load factor of a hoisting run (the
    // standard's phi2 from the record; the simulated one of a start-up that covers).
    std::optional<HoistFactor> hoistFactor;
};

// Runs `record` with scenario `s` on `arrays` and keeps its summary; the dynamics' step
// check runs on `scratch`. Never throws for a fault of the run: the summary holds its
// message.
RunSummary summariseRun(const MechanismRecord& record, Scenario s, int steps, ResultArrays& arrays,
                        ResultArrays& scratch, std::optional<SwayOptions> sway = std::nullopt);
// The sway of a completed travel run of `record` into `run` (nothing for a fault or for
// hoisting).
void addSway(RunSummary& run, const MechanismRecord& record, Scenario s, const SwayOptions& sway);
// The hoist load factor of `run` with the classes of `choice` into `run` (nothing for
// travel): a completed run's dynamics give the simulated phi2, a faulted one none.
void addHoistFactor(RunSummary& run, const MechanismRecord& record, Scenario s,
                    const HoistFactorChoice& choice);
// The same with a run long enough to cover its dynamics: `atLeast` steps when that run
// covers, else the smallest multiple of 100 above it that does (coveringSteps), up to
// 100000. A record that does not cover even then is summarised at `atLeast` steps, too
// short, with its reason (its factors none).
RunSummary summariseCoveringRun(const MechanismRecord& record, Scenario s, int atLeast,
                                ResultArrays& arrays, ResultArrays& scratch);

// The parameters a study varies: the fields of the mechanism's record in their order and,
// for travel, last, the rope length of the load's sway (no field of the record: varying it
// changes the sway only).
int studyParameterCount(Mechanism m);
bool isRopeLengthParameter(Mechanism m, int parameter);
inline constexpr const char* kRopeLengthLabel = QT_TRANSLATE_NOOP("Kolvera", "Długość liny [m]");
// The parameter's label: the entry form's, or kRopeLengthLabel.
std::string_view studyParameterLabel(Mechanism m, int parameter);

// What the parameter window's study draws against the parameter, one row a figure: up to two
// curves of values taken from each study row. A figure of the hoisting mechanism is one
// more row.
enum class StudyFigure { DynamicFactors, LoadSway, HoistLoadFactor };
struct StudyFigureRow {
    StudyFigure figure;
    // The list's item, the chart's title, its value axis's title, the two curves' names and
    // the note's count of rows without a value; Polish, marked for translation.
    const char* name;
    const char* chartTitle;
    const char* axisTitle;
    std::array<const char*, 2> curveNames;
    const char* withoutNote; // "%1": how many rows
    // Only the travel mechanism has it; its rows need a rope length (the sway).
    bool travelOnly;
    bool needsRope;
    // Only the hoisting mechanism has it; its rows need the crane standard's classes.
    bool hoistingOnly;
    bool needsHoistClasses;
    // The two curves' values of a completed row (none: the row has no such value).
    std::array<std::optional<double>, 2> (*values)(const RunSummary& row);
};
std::span<const StudyFigureRow> studyFigures();
const StudyFigureRow& studyFigureRow(StudyFigure f);
// The figures a study of mechanism `m` offers, in the list's order.
std::vector<StudyFigure> studyFiguresOf(Mechanism m);

struct StudyRow : RunSummary {
    double value = 0; // of the field varied, in its unit
};

// The arrays a study row runs on: the run's and the step check's (on the heap, 2.4 MB
// each). One set per thread.
struct StudyArrays {
    std::unique_ptr<ResultArrays> run = std::make_unique<ResultArrays>();
    std::unique_ptr<ResultArrays> check = std::make_unique<ResultArrays>();
};

// `record` with parameter `field` (studyParameterLabel) set to `value`, run with scenario
// `s` for `steps` steps or more, as many as cover its dynamics, and its dynamics computed
// (summariseCoveringRun): each value of a study is a figure of a run that shows it. With
// `sway` its sway too, over as many steps as reach the end of the acceleration; the rope
// length as the parameter gives every row its sway with that length. With `hoist` (a
// hoisting record) its hoist load factor with those classes.
StudyRow runStudyRow(const MechanismRecord& record, Scenario s, int steps, int field, double value,
                     StudyArrays& arrays, std::optional<SwayOptions> sway = std::nullopt,
                     std::optional<HoistFactorChoice> hoist = std::nullopt);

// The study as a CSV for a spreadsheet with Polish settings (";" between cells, decimal
// comma, UTF-8 with its byte-order mark, CRLF-free): a header naming the parameter by its
// entry-form label and each quantity with its unit ("S max [N]"), then one line per row:
// value; the steps of its run; dt; the six extremes; the dynamic factor; the factor over the static load; the undamped and the damped period; the
// verdict (Polish). A number is the shortest text that reads back to the same double; a
// quantity with no value is an empty cell; a faulted run has empty number cells and the
// fault in the verdict's cell. When the rows have their sway, then: the rope length; the
// swing's period; t_a; the largest angle; the residual angle; the residual swing; the
// largest rope force; the cancelling time; the steps to t_a; a note (why there are no
// figures, or "za krótki przebieg"). When the rows have their hoist load factor, then:
// the classes; v_h [m/s]; phi2 of the standard; of the simulation; the estimate; whether
// the standard's covers the simulated one; the margin [%]. Last, "rozstaw wartości": how
// the values were spaced (spacingWordPl), the same in every row.
std::string studyCsvPl(const std::vector<StudyRow>& rows, Mechanism m, int field,
                       Spacing spacing);

} // namespace kolvera
