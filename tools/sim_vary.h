#pragma once
// The parameter study of kolvera-sim: one record run again and again with one of its
// fields set to evenly spaced values, one row per value (the time step and the six
// extremes, or the fault that ended the run). Pure: links only the core.
#include "input/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "results/series.h"
#include "tools/sim_summary.h"

#include <string>
#include <string_view>
#include <vector>

namespace kolvera::sim {

inline constexpr int kMinVaryCount = 2;
inline constexpr int kMaxVaryCount = 1000;

// --vary LABEL=FROM:TO:COUNT: the field (0-based) that LABEL names, FROM and TO by the
// number rule, COUNT values.
struct VaryStudy {
    int field = -1;
    std::string label; // as given, for the text table's header
    double from = 0;
    double to = 0;
    int count = 0;
};

// Returns an empty string when `text` is a valid study of mechanism `m`, otherwise a
// short message of what is wrong.
std::string parseVaryStudy(Mechanism m, std::string_view text, VaryStudy& out);

// The COUNT values: value k = FROM + k * ((TO - FROM) / (COUNT - 1)), the last one TO
// exactly.
std::vector<double> varyValues(const VaryStudy& study);

struct VaryRow : RunSummary {
    double value = 0;
};

// Runs `record` with the field of `study` set to each value in turn, on `arrays`.
std::vector<VaryRow> runVary(const MechanismRecord& record, Scenario s, int steps,
                             const VaryStudy& study, ResultArrays& arrays);

} // namespace kolvera::sim
