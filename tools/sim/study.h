#pragma once
// A parameter study (--vary): one record run again and again with one of its fields set
// to each value of the study (studyValues), one row per value (runStudyRow: the time
// step, the six extremes and the dynamics, or the fault that ended the run), written in
// the command's format.
#include "records/params.h"
#include "model/scenario.h"
#include "tools/sim/cli.h"

#include <iosfwd>
#include <optional>
#include <vector>

namespace kolvera::sim {

// The COUNT values of the study, spaced as it says (evenly unless asked otherwise), the
// last one TO exactly.
std::vector<double> varyValues(const VaryStudy& study);

// The study written as CSV, a JSON array of {"value", "dt", "extremes", "dynamics"} or
// {"value", "error"}, a text table of readout texts, or (csv-pl) as the parameter window's
// "Zapisz badanie..." writes it. kProgramFault when a value's run faulted (each listed on
// `err`), otherwise kDone.
// With `hoist` each row of a hoisting study has its hoist load factor in those classes.
// With `rope` [m] each row of a travel study has its sway too (a study of the rope length
// has it always).
int runStudy(const MechanismRecord& record, Scenario s, int steps, const VaryStudy& study,
             OutputFormat format, std::ostream& out, std::ostream& err,
             std::optional<double> rope, std::optional<HoistFactorChoice> hoist = std::nullopt);

} // namespace kolvera::sim
