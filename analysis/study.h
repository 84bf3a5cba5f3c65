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
#include "analysis/series.h"

#include <memory>
#include <string>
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

// COUNT values from FROM to TO (both finite), the first FROM and the last TO exactly.
// Throws std::invalid_argument for a logarithmic spacing of ends that do not allow it.
std::vector<double> studyValues(double from, double to, int count, Spacing spacing);

// A run reduced to what a study row or a table line shows.
struct RunSummary {
    int steps = 0;     // the steps the run was made with
    std::string error; // the program's message of the fault; empty when the run completed
    std::string cause; // the fault explained by its field (explainRunFault), when it can be
    double dt = 0;     // s
    SeriesExtremes extremes;
    RunDynamics dynamics; // of a completed run
};

// Runs `record` with scenario `s` on `arrays` and keeps its summary; the dynamics' step
// check runs on `scratch`. Never throws for a fault of the run: the summary holds its
// message.
RunSummary summariseRun(const MechanismRecord& record, Scenario s, int steps, ResultArrays& arrays,
                        ResultArrays& scratch);
// The same with a run long enough to cover its dynamics: `atLeast` steps when that run
// covers, else the smallest multiple of 100 above it that does (coveringSteps), up to
// 100000. A record that does not cover even then is summarised at `atLeast` steps, too
// short, with its reason (its factors none).
RunSummary summariseCoveringRun(const MechanismRecord& record, Scenario s, int atLeast,
                                ResultArrays& arrays, ResultArrays& scratch);

struct StudyRow : RunSummary {
    double value = 0; // of the field varied, in its unit
};

// The arrays a study row runs on: the run's and the step check's (on the heap, 2.4 MB
// each). One set per thread.
struct StudyArrays {
    std::unique_ptr<ResultArrays> run = std::make_unique<ResultArrays>();
    std::unique_ptr<ResultArrays> check = std::make_unique<ResultArrays>();
};

// `record` with field `field` set to `value`, run with scenario `s` for `steps` steps or
// more, as many as cover its dynamics, and its dynamics computed (summariseCoveringRun):
// each value of a study is a figure of a run that shows it.
StudyRow runStudyRow(const MechanismRecord& record, Scenario s, int steps, int field, double value,
                     StudyArrays& arrays);

// The study as a CSV for a spreadsheet with Polish settings (";" between cells, decimal
// comma, UTF-8, CRLF-free): a header naming the parameter by its entry-form label, then
// one line per row: value; the steps of its run; dt; the six extremes; the dynamic
// factor; the factor over the static load; the undamped and the damped period; the
// verdict (Polish). A number is the shortest text that reads back to the same double; a
// quantity with no value is an empty cell; a faulted run has empty number cells and the
// fault in the verdict's cell.
std::string studyCsvPl(const std::vector<StudyRow>& rows, Mechanism m, int field);

} // namespace kolvera
