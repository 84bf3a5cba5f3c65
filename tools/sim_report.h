#pragma once
// kolvera-sim's report (in the drawing module): --report FILE.pdf writes the printable
// report the results window saves ("Zapisz raport..."), drawn by the same code: every
// scenario of the record at --steps steps, for one record (--topic N or --values), for
// every record of a record file (--records) or, with --topic all, one section per topic
// (a teacher's answer key). With --report,
// --scenario may be left out; given, that scenario's numbers are written as usual. Like
// --chart, it needs no display.
#include "tools/sim_drawing.h"

#include <string>

namespace kolvera::sim {

// reportOptions() with their check and the hook that writes the file.
SimExtension reportExtension();

// What is wrong with --report on a parsed command line (empty when nothing).
std::string checkReportOptions(const CommandLine& cl);

} // namespace kolvera::sim
