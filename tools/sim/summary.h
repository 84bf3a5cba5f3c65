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

#include <optional>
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
// With --rope: the sway's column names, each with the comma before it, and its cells after
// summaryCsvCells (all empty for a run that faulted).
inline constexpr std::string_view kSwayCsvColumns =
    ",rope_length,load_mass,sway_period,sway_instant,sway_max_angle,sway_residual_angle,"
    "sway_residual_swing,sway_max_rope_force,sway_cancelling_time,sway_covered,sway_steps_needed,"
    "sway_error";
std::string swayCsvCells(const std::optional<SwayFigures>& sway);
// With --hoisting-class/--drive-class: the hoist load factor's column names, and its cells
// (all empty for a row without it: travel, a braking run).
inline constexpr std::string_view kHoistCsvColumns =
    ",hoisting_class,drive_class,vh,phi2_standard,phi2_simulated,phi2_estimate,phi2_covers,"
    "phi2_margin";
std::string hoistCsvCells(const std::optional<HoistFactor>& hoist);

// What went wrong in a run's sway for the runner's error stream: the sway analysis's problem
// after "sway: "; empty when there is none (a run's own fault is its error).
std::string runFault(const RunSummary& run);

// The JSON members after those that say which run: ,"steps":N,"dt":...,"extremes":{...},
// "dynamics":{...} (with its "hoistFactor" where the row has one) and with --rope
// "sway":{...}; or ,"steps":N,"error":"...",
// "cause":"..."|null for a run that faulted.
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
// the verdict's key (with the steps needed of a run too short); with --rope (`sway`) then
// t_a, the largest and the residual angle, the cancelling time and the steps that reach t_a
// as the sway table shows them ("za krótki przebieg" in t_a's cell for a run too short);
// with the crane standard's classes (`hoist`) then the standard's phi2, the simulated one and
// whether the one covers the other ("phi2 norm", "phi2 sim", "phi2 covers": yes or no; "-"
// where there is none);
// numbers right-aligned; a fault (and its cause) runs over the number columns. Widths count
// characters, not UTF-8 bytes.
std::string summaryTable(const std::vector<SummaryColumn>& keys,
                         const std::vector<SummaryRow>& rows, Mechanism m, bool sway = false,
                         bool hoist = false);

} // namespace kolvera::sim
