#pragma once
// kolvera-sim's dispatch: a command's records read once from its source, then its action
// (a single run, a table of runs, a study, a report, a chart), each combination one path.
#include "tools/sim/cli.h"
#include "tools/sim/drawing.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace kolvera::sim {

// Runs a parsed command: kDone; kProgramFault on a floating-point fault, a refused value
// or file, or a drawing that failed (the message on `err`); kWrongArguments on a wrong
// count of values or what a record file does not allow. `draw` draws the charts and
// reports.
int execute(const Command& c, std::ostream& out, std::ostream& err, const Drawer& draw = {});

// The whole program: parse (kWrongArguments and a short usage on wrong arguments, also for
// a drawing option when nothing can draw), then execute.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const Drawer& draw = {});

} // namespace kolvera::sim
