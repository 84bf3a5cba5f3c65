#pragma once
// The summaries of many runs (--topic all, --records, --vary): each run reduced to its
// time step and six extremes, or the fault that ended it, written as CSV cells or as a
// table for people. Pure: links only the core.
#include "input/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "results/series.h"

#include <string>
#include <string_view>
#include <vector>

namespace kolvera::sim {

struct RunSummary {
    std::string error; // the program's message of the fault; empty when the run completed
    double dt = 0;
    SeriesExtremes extremes;
};

// Runs `record` with scenario `s` on `arrays` and keeps its summary.
RunSummary summariseRun(const MechanismRecord& record, Scenario s, int steps, ResultArrays& arrays);

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string csvField(std::string_view text);
// The CSV cells after the columns that say which run: ",dt,max1,min1,max2,min2,max3,min3,"
// and an empty error, or seven empty cells and the error, quoted when it must be.
std::string summaryCsvCells(const RunSummary& run);

// A row of the table for people: the key columns, then the run.
struct SummaryRow : RunSummary {
    std::vector<std::string> key;
};
struct SummaryColumn {
    std::string title;
    bool leftAligned = false;
};
// The key columns, then dt and the six extremes as the readouts of mechanism `m` show
// them, under the readout item names; numbers right-aligned; a fault runs over the number
// columns. Widths count characters, not UTF-8 bytes.
std::string summaryTable(const std::vector<SummaryColumn>& keys,
                         const std::vector<SummaryRow>& rows, Mechanism m);

} // namespace kolvera::sim
