#pragma once
// The writers of one run: its points as CSV, its JSON object, and the number and text
// notations every JSON and CSV writer of the runner shares.
#include "analysis/dynamics.h"
#include "analysis/run.h"
#include "analysis/series.h"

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
std::string dynamicsJsonText(const RunDynamics& d);
// The notes as a JSON array of {"kind", "field" (entry-form label or null), "value",
// "text"}.
std::string notesJsonText(const std::vector<FigureNote>& notes);
// The JSON object of a run that faulted: mechanism, scenario, steps, the fault's message
// ("error"), its cause in the program's words ("cause", null when it cannot be told) and
// the record's notes.
std::string faultJsonObject(const MechanismRecord& record, Scenario s, int steps,
                            const std::string& error);

// i,Czas [s],<series titles>, then one row per point.
void writeCsv(const ScenarioResult& r, std::ostream& out);
// The JSON object of one run: mechanism, scenario, steps, coefficients, extremes, scaling,
// readouts and dynamics, then the points of its series when withSeries is true.
std::string runJsonObject(const ScenarioResult& r, const RunDynamics& d, bool withSeries);
// runJsonObject with the series, on a line of its own.
void writeJson(const ScenarioResult& r, const RunDynamics& d, std::ostream& out);

} // namespace kolvera::sim
