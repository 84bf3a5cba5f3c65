#pragma once
// The writers of one run: its points as CSV, its JSON object, and the number and text
// notations every JSON and CSV writer of the runner shares.
#include "analysis/dynamics.h"
#include "analysis/hoistfactor.h"
#include "analysis/run.h"
#include "analysis/series.h"
#include "analysis/sway.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera::sim {

// The shortest C-notation text that reads back to the same double ("." separator).
std::string numberText(double v);
// A JSON string: quotes, backslashes and control characters escaped, UTF-8 as it is.
std::string jsonText(std::string_view s);
// The six extremes as a JSON object {"max1", "min1", ..., "min3"}.
std::string extremesJsonText(const SeriesExtremes& e);
// The "dynamics" object: every quantity of RunDynamics, null where none (a run too short
// for a factor, a braking that ends after the run, a start-up's braking figures), the
// coverage {"covered", "stepsNeeded"}, the verdict's key and the notes.
// With `hoist` (the hoisting start-up with --hoisting-class/--drive-class) its last member
// "hoistFactor" (hoistFactorJsonText).
std::string dynamicsJsonText(const RunDynamics& d, const HoistFactor* hoist = nullptr);
// The hoist load factor: {"hoistingClass", "driveClass", "creepSpeed" (m/s or null), "vhMax",
// "vh" (m/s, null without a creep speed its class needs), "phi2Standard", "phi2Simulated"
// (null when the run does not cover), "phi2Estimate", "covers" (bool or null), "margin"
// (phi2Standard / phi2Simulated - 1, or null)}.
std::string hoistFactorJsonText(const HoistFactor& f);
// The notes as a JSON array of {"kind", "field" (entry-form label or null), "value",
// "text"}.
std::string notesJsonText(const std::vector<FigureNote>& notes);
// The JSON object of a run that faulted: mechanism, scenario, steps, the fault's message
// ("error"), its cause in the program's words ("cause", null when it cannot be told) and
// the record's notes.
std::string faultJsonObject(const MechanismRecord& record, Scenario s, int steps,
                            const std::string& error);

// The "sway" object: ropeLength, loadMass, period, instant, maxAngle, residualAngle,
// residualSwing, maxRopeForce, cancellingTime, coverage {covered, stepsNeeded}, then
// meanAcceleration, quasiStaticAngle, cancellingAcceleration and cancellingMoment (null where
// none: every figure of the instant when the run is too short); or ropeLength, loadMass and
// "error" (the Polish sentence) when there are no figures.
std::string swayJsonText(const SwayFigures& f);

// i,Czas [s],<series titles>, then one row per point. With `sway` (--rope) a last column
// "theta [deg]": the sway angle at each point (empty cells when the sway has no run).
void writeCsv(const ScenarioResult& r, std::ostream& out, const SwayAnalysis* sway = nullptr);
// The JSON object of one run: mechanism, scenario, steps, coefficients, extremes, scaling,
// readouts and dynamics, with `sway` its "sway" object, then the points of its series when
// withSeries is true (with a sway run also "theta", degrees).
// With `hoist` the dynamics' "hoistFactor".
std::string runJsonObject(const ScenarioResult& r, const RunDynamics& d, bool withSeries,
                          const SwayAnalysis* sway = nullptr, const HoistFactor* hoist = nullptr);
// runJsonObject with the series, on a line of its own.
void writeJson(const ScenarioResult& r, const RunDynamics& d, std::ostream& out,
               const SwayAnalysis* sway = nullptr, const HoistFactor* hoist = nullptr);

} // namespace kolvera::sim
