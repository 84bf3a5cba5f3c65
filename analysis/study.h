#pragma once
// A parameter study: one record run again with one field set to each of a list of
// values, one row per value with the run's time step, its six extremes and its dynamics
// (the two factors, the period of the free vibration, the verdict on the step), or the
// fault that ended the run. The parameter window's study chart ("Wpływ parametru") and
// kolvera-sim --vary compute their rows with runStudyRow and write the Polish CSV of a
// study with studyCsvPl, so that the two give the same file for the same values.
//
// Pure: no Qt.
#include "records/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "analysis/series.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolvera {

// Values of the parameter window's study: the slider's range in 40 equal steps of its
// scale.
inline constexpr int kStudyPoints = 41;

struct StudyRow {
    double value = 0;
    std::string error; // the fault's message; empty when the run completed
    double dt = 0;     // s
    SeriesExtremes extremes;
    std::optional<double> dynamicFactor; // none: see the dynamics of the run
    std::optional<double> staticFactor;
    std::optional<double> period; // s
    std::string verdict;          // the verdict in a word or two (verdictText)
};

// The arrays a study row runs on: the run's and the step check's (on the heap, 2.4 MB
// each). One set per thread.
struct StudyArrays {
    std::unique_ptr<ResultArrays> run = std::make_unique<ResultArrays>();
    std::unique_ptr<ResultArrays> check = std::make_unique<ResultArrays>();
};

// `record` with field `field` set to `value`, run with scenario `s` for `steps` steps and
// its dynamics computed. Never throws for a fault of the run: the row holds its message.
StudyRow runStudyRow(const MechanismRecord& record, Scenario s, int steps, int field, double value,
                     StudyArrays& arrays);

// The study as a CSV for a spreadsheet with Polish settings (";" between cells, decimal
// comma, UTF-8, CRLF-free): a header naming the parameter by its entry-form label, then
// one line per row: value; dt; the six extremes; the dynamic factor; the factor over the
// static load; the period; the verdict (Polish). A number is the shortest text that reads
// back to the same double; a quantity with no value is an empty cell; a faulted run has
// empty number cells and the fault in the verdict's cell.
std::string studyCsvPl(const std::vector<StudyRow>& rows, Mechanism m, int field);

} // namespace kolvera
