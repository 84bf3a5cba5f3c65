#pragma once
// A parameter study (--vary): one record run again and again with one of its fields set
// to evenly spaced values, one row per value (the time step, the six extremes and the
// dynamics, or the fault that ended the run), written in the command's format.
#include "records/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "tools/sim/cli.h"
#include "tools/sim/summary.h"

#include <iosfwd>
#include <vector>

namespace kolvera::sim {

// The COUNT values: value k = FROM + k * ((TO - FROM) / (COUNT - 1)), the last one TO
// exactly.
std::vector<double> varyValues(const VaryStudy& study);

struct VaryRow : RunSummary {
    double value = 0;
};

// Runs `record` with the field of `study` set to each value in turn, on `arrays`.
// With `rope` [m] each row has its sway too.
std::vector<VaryRow> runVary(const MechanismRecord& record, Scenario s, int steps,
                             const VaryStudy& study, ResultArrays& arrays,
                             std::optional<double> rope = std::nullopt);

// The study written as CSV, a JSON array of {"value", "dt", "extremes", "dynamics"} or
// {"value", "error"}, a text table of readout texts, or (csv-pl) as the parameter window's
// "Zapisz badanie..." writes it. kProgramFault when a value's run faulted (each listed on
// `err`), otherwise kDone.
int runStudy(const MechanismRecord& record, Scenario s, int steps, const VaryStudy& study,
             OutputFormat format, std::ostream& out, std::ostream& err,
             std::optional<double> rope = std::nullopt);

} // namespace kolvera::sim
