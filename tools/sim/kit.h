#pragma once
// kolvera-sim's course kit: --variants/--students make a set of individual variants and
// write its five files into one folder, all or none; --check marks a filled-in answer file
// against the set's key and prints the result per student. The computing is the pure
// core's (analysis/coursekit.h, analysis/answers.h); the pages come from the drawing
// module.
#include "tools/sim/cli.h"
#include "tools/sim/drawing.h"

#include <iosfwd>

namespace kolvera::sim {

int runKit(const Command& c, std::ostream& out, std::ostream& err, const Drawer& draw);
int runCheck(const CheckCommand& c, std::ostream& out, std::ostream& err, const Drawer& draw);

} // namespace kolvera::sim
