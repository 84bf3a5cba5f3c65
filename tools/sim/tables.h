#pragma once
// The tables of many runs: every topic with every scenario (--topic all) and every record
// of a record file with the chosen scenarios (--records), one row per run with its time
// step, extremes and dynamics or its fault. Faults are listed on `err` after the table and
// make the status kProgramFault.
#include "analysis/hoistfactor.h"
#include "tools/sim/cli.h"
#include "tools/sim/sources.h"

#include <iosfwd>
#include <optional>
#include <vector>

namespace kolvera::sim {

// With `autoSteps` each run is as long as its dynamics need, `steps` or more (the
// smallest multiple of 100 that covers, up to 100000); each row says the steps it used.

// Rows keyed by topic and scenario: text (readout texts), CSV or JSON.
// With `rope` [m] every travel row has its sway (model/sway.h) too, over the row's steps;
// with `hoist` every hoisting start-up row its hoist load factor in those classes.
int runTopicTable(const SourceRecords& topics, int steps, bool autoSteps, OutputFormat format,
                  std::ostream& out, std::ostream& err, std::optional<double> rope = std::nullopt,
                  std::optional<HoistFactorChoice> hoist = std::nullopt);

// Rows keyed by the record's line, name and scenario, in file order: CSV, text, or a JSON
// array of the single run's object (without its points) with the line and name in front.
int runRecordTable(const SourceRecords& file, const std::vector<Scenario>& scenarios, int steps,
                   bool autoSteps, OutputFormat format, std::ostream& out, std::ostream& err,
                   std::optional<double> rope = std::nullopt,
                  std::optional<HoistFactorChoice> hoist = std::nullopt);

} // namespace kolvera::sim
