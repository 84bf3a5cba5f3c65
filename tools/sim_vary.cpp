/*
 * Runs one scenario repeatedly with a single parameter stepped over a range and writes a row for
 * each value. parseVaryStudy() reads the text into a VaryStudy, varyValues() spreads the values,
 * runVary() puts each into a copy of the record and keeps the run's summary, and writeVaryRows()
 * prints the rows. The study must be parsed for the record's own mechanism, because its field
 * number picks the field to change.
 */
#include "tools/sim_vary.h"

#include "core/errors.h"
#include "input/labels.h"
#include "input/numconv.h"
#include "results/run.h"
#include "tools/sim.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

namespace kolvera::sim {

std::string parseVaryStudy(Mechanism m, std::string_view text, VaryStudy& out) {
    // The last equals sign splits the text, so a label may contain one itself. out is assigned
    // only after every part has passed.
    const std::size_t eq = text.rfind('=');
    if (eq == std::string_view::npos)
        return "--vary needs LABEL=FROM:TO:COUNT";
    VaryStudy study;
    study.label = std::string(trimBlanks(text.substr(0, eq)));
    const std::optional<int> field = fieldByLabel(m, study.label);
    if (!field)
        return "--vary: '" + study.label + "' names no parameter of the " +
               std::string(mechanismName(m)) + " mechanism";
    study.field = *field;
    const std::vector<std::string_view> range = splitAt(text.substr(eq + 1), ':');
    if (range.size() != 3)
        return "--vary: the range must be FROM:TO:COUNT";
    try {
        study.from = textToDouble(range[0]);
        study.to = textToDouble(range[1]);
    } catch (const KolveraError&) {
        return "--vary: FROM and TO must be numbers with a decimal comma";
    }
    if (!parseWholeNumber(range[2], kMinVaryCount, kMaxVaryCount, study.count))
        return "--vary: COUNT must be a whole number from " + std::to_string(kMinVaryCount) +
               " to " + std::to_string(kMaxVaryCount);
    out = study;
    return {};
}

std::vector<double> varyValues(const VaryStudy& study) {
    std::vector<double> values;
    if (study.count < 1)
        return values;
    values.reserve(static_cast<std::size_t>(study.count));
    // FROM and TO are finite doubles, so their difference may still overflow (opposite
    // signs near the double limit): the step is then formed from the halves.
    const double span = study.to - study.from;
    // COUNT values leave COUNT - 1 gaps: 10 to 20 with count 5 has step 2.5 and gives 10, 12.5,
    // 15, 17.5, 20. The lower bound of 1 prevents a division by zero for a single value, which is
    // then FROM.
    const int intervals = std::max(study.count - 1, 1);
    const double step =
        std::isfinite(span) ? span / intervals : study.to / intervals - study.from / intervals;
    for (int k = 0; k < study.count; ++k)
        values.push_back(k * step + study.from);
    // Rounding in k * step + from may miss TO slightly, so the last value is set to it exactly.
    if (study.count > 1)
        values.back() = study.to;
    return values;
}

std::vector<VaryRow> runVary(const MechanismRecord& record, Scenario s, int steps,
                             const VaryStudy& study, ResultArrays& arrays) {
    std::vector<VaryRow> rows;
    MechanismRecord varied = record;
    const auto scratch = std::make_unique<ResultArrays>(); // the step checks' runs
    for (const double value : varyValues(study)) {
        // Each round overwrites the same field of the copy; the other fields keep the record's
        // values, and the caller's record is not touched.
        varied.field(study.field) = value;
        VaryRow row;
        static_cast<RunSummary&>(row) = summariseRun(varied, s, steps, arrays, *scratch);
        row.value = value;
        rows.push_back(row);
    }
    return rows;
}

void writeVaryRows(const std::vector<VaryRow>& rows, const VaryStudy& study, Mechanism m,
                   OutputFormat format, std::ostream& out) {
    const auto summary = [](const VaryRow& row) {
        return SummaryRow{row, {formatGeneral(row.value, 15)}};
    };
    std::string s;
    if (format == OutputFormat::Csv) {
        s += "value";
        s += kSummaryCsvColumns;
        s += '\n';
        for (const VaryRow& row : rows)
            s += numberText(row.value) + summaryCsvCells(row) + '\n';
    } else if (format == OutputFormat::Json) {
        s += '[';
        for (const VaryRow& row : rows) {
            // Before the first object s holds only the opening bracket, so a longer text means
            // that a comma is due.
            if (s.size() > 1)
                s += ',';
            s += "{\"value\":" + numberText(row.value);
            if (row.error.empty())
                s += ",\"dt\":" + numberText(row.dt) +
                     ",\"extremes\":" + extremesJsonText(row.extremes) +
                     ",\"dynamics\":" + dynamicsJsonText(row.dynamics);
            else
                s += ",\"error\":" + jsonText(row.error);
            s += '}';
        }
        s += "]\n";
    } else {
        // For people: the value by the number rule, under the parameter's label.
        std::vector<SummaryRow> table;
        for (const VaryRow& row : rows)
            table.push_back(summary(row));
        // The heading is built from the field number, so it shows the form's label and not the
        // text typed after --vary.
        s = summaryTable({{std::string(trimBlanks(entryFormLabel(m, study.field))), false}}, table,
                         m);
    }
    out << s;
}

} // namespace kolvera::sim
