#pragma once
// The study file for a spreadsheet (studyCsvPl: the parameter window's "Zapisz badanie..."
// and kolvera-sim --vary --format csv-pl) read column by column under its header: what
// each header's cell must hold for a study row. The tests of the window's file and of
// the runner's file share it, so that both state one rule.
#include "records/labels.h"
#include "records/numconv.h"
#include "records/params.h"
#include "analysis/dynamics.h"
#include "analysis/runtable.h"
#include "analysis/study.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera::test_support {

// The cells of one line of a CSV file with `separator`, quotes taken off ("" inside a
// quoted cell is one quote).
inline std::vector<std::string> csvCells(std::string_view line, char separator) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"') {
            cells.back() += '"';
            ++k;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The cell under `header` for `row` of a study of field `field` of mechanism `m`: the
// parameter's value under its entry-form label, the steps of its run, the time step, the
// six extremes under the readout items' names, the two factors and the undamped and damped
// period (empty when none), the verdict in words; a faulted run has empty cells and
// "błąd: <message>: <cause>" as its verdict. Numbers are
// the shortest texts that read back to the row's doubles, with a decimal comma. Nothing
// for a header that is not one of these.
inline std::optional<std::string> studyCsvPlCell(const std::string& header, const StudyRow& row,
                                                 Mechanism m, int field) {
    const auto number = [](double v) { return shortestNumberText(v, ','); };
    const auto optional = [&](const std::optional<double>& v) {
        return v ? number(*v) : std::string();
    };
    if (header == trimBlanks(entryFormLabel(m, field)))
        return number(row.value);
    const bool faulted = !row.error.empty();
    const SeriesExtremes& e = row.extremes;
    const bool travel = m == Mechanism::Travel;
    const std::map<std::string, double> extremes =
        travel ? std::map<std::string, double>{{"M max", e.max1},   {"M min", e.min1},
                                               {"om1 max", e.max2}, {"om1 min", e.min2},
                                               {"om2 max", e.max3}, {"om2 min", e.min3}}
               : std::map<std::string, double>{{"S max", e.max1},  {"S min", e.min1},
                                               {"v1 max", e.max2}, {"v1 min", e.min2},
                                               {"v2 max", e.max3}, {"v2 min", e.min3}};
    if (const auto x = extremes.find(header); x != extremes.end())
        return faulted ? std::string() : number(x->second);
    if (header == "liczba kroków")
        return std::to_string(row.steps);
    if (header == "dt [s]")
        return faulted ? std::string() : number(row.dt);
    if (header == "współczynnik dynamiczny")
        return faulted ? std::string() : optional(row.dynamics.dynamicFactor.value);
    if (header == "współczynnik obciążenia statycznego")
        return faulted ? std::string() : optional(row.dynamics.staticFactor.value);
    if (header == "okres drgań nietłumionych [s]")
        return faulted ? std::string() : optional(row.dynamics.period.value);
    if (header == "okres drgań tłumionych [s]")
        return faulted ? std::string() : optional(row.dynamics.dampedPeriod.value);
    if (header == "ocena kroku") {
        if (faulted)
            return "błąd: " + row.error + (row.cause.empty() ? "" : ": " + row.cause);
        // A run too short even at the longest: the verdict and what it lacks.
        const std::optional<Coverage>& c = row.dynamics.coverage;
        const std::string needed = c ? stepsNeededText(*c) : std::string();
        return verdictText(row.dynamics) + (needed.empty() ? "" : " " + needed);
    }
    return std::nullopt;
}

// What in the study file `text` breaks that rule for `rows` (in their order), one line
// per fault: an unknown or missing header, a row of the wrong length, a cell that is not
// the row's. Empty when every column holds what its header says.
inline std::vector<std::string> studyCsvPlFaults(const std::string& text,
                                                 const std::vector<StudyRow>& rows, Mechanism m,
                                                 int field) {
    std::vector<std::string> faults;
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    if (lines.size() != rows.size() + 1)
        return {std::to_string(lines.size()) + " lines for " + std::to_string(rows.size()) +
                " rows"};
    const std::vector<std::string> header = csvCells(lines[0], ';');
    // The parameter, the steps, dt, six extremes, two factors, the two periods and the
    // verdict.
    if (header.size() != 14)
        faults.push_back(std::to_string(header.size()) + " columns: " + lines[0]);
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (!studyCsvPlCell(header[c], StudyRow{}, m, field))
            faults.push_back("unknown column \"" + header[c] + "\"");
        for (std::size_t d = 0; d < c; ++d)
            if (header[d] == header[c])
                faults.push_back("column \"" + header[c] + "\" twice");
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string> cells = csvCells(lines[r + 1], ';');
        if (cells.size() != header.size()) {
            faults.push_back("row " + std::to_string(r + 1) + ": " + lines[r + 1]);
            continue;
        }
        for (std::size_t c = 0; c < header.size(); ++c) {
            const std::optional<std::string> want = studyCsvPlCell(header[c], rows[r], m, field);
            if (want && cells[c] != *want)
                faults.push_back("row " + std::to_string(r + 1) + ", column \"" + header[c] +
                                 "\": \"" + cells[c] + "\", the row's is \"" + *want + "\"");
        }
    }
    return faults;
}

} // namespace kolvera::test_support
