#pragma once
// The summaries of many runs (--topic all, --records, --vary), each reduced to its time
// step, six extremes and dynamics, or the fault that ended it (summariseRun, a study's
// runStudyRow), written as CSV cells, JSON members or a table for people. Pure: links
// only the core.
#include "records/params.h"
#include "model/resultarrays.h"
#include "model/scenario.h"
#include "analysis/dynamics.h"
#include "analysis/series.h"
#include "analysis/study.h"

#include <string>
#include <string_view>
#include <vector>

namespace kolvera::sim {

// The column names of summaryCsvCells, each with the comma before it.
inline constexpr std::string_view kSummaryCsvColumns =
    ",steps,dt,max1,min1,max2,min2,max3,min3,dynamic_factor,static_factor,period,damped_period,"
    "peak_time,braking_time,stop_time,stopping_distance,step_check,verdict,covered,steps_needed,"
    "notes,error,cause";
// The CSV cells after the columns that say which run: the steps it was made with, dt, the
// six extremes, then the dynamic factor, the factor over the static load, the undamped and
// the damped period, the peak time, the braking time, the stop time and the stopping
// distance, the step check of series 1, the verdict's key, whether the run covers its
// dynamics (true/false), the steps needed, the notes (Polish, joined by " | ") and an empty
// error and cause; an empty cell for none. A run that faulted: its steps, empty cells, the
// error and its cause (explainRunFault), each quoted when it must be.
std::string summaryCsvCells(const RunSummary& run);

// The JSON members after those that say which run: ,"steps":N,"dt":...,"extremes":{...},
// "dynamics":{...}; or ,"steps":N,"error":"...","cause":"..."|null for a run that faulted.
std::string summaryJsonMembers(const RunSummary& run);

// A row of the table for people: the key columns, then the run.
struct SummaryRow : RunSummary {
    std::vector<std::string> key;
};
struct SummaryColumn {
    std::string title;
    bool leftAligned = false;
};
// The key columns, then the steps, dt and the six extremes as the readouts of mechanism `m`
// show them, under the readout item names, then the dynamic factor ("factor"), the undamped
// and the damped period ("period [s]", "damped [s]") as the dynamics table shows them and
// the verdict's key (with the steps needed of a run too short); numbers right-aligned; a
// fault (and its cause) runs over the number columns. Widths count characters, not UTF-8
// bytes.
std::string summaryTable(const std::vector<SummaryColumn>& keys,
                         const std::vector<SummaryRow>& rows, Mechanism m);

} // namespace kolvera::sim
