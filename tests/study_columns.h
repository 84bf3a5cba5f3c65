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
// parameter's value under its entry-form label (or the rope length's), the steps of its
// run, the time step, the six extremes under the readout items' names, the two factors and
// the undamped and damped period (empty when none), the verdict in words; a faulted run has
// empty cells and "błąd: <message>: <cause>" as its verdict. A study with the load's sway
// has its figures under their own headers: empty for a faulted run and for a figure the run
// does not have; a run too short says so in the notes' column, a sway that could not be
// computed says why there. Numbers are the shortest texts that read back to the row's
// doubles, with a decimal comma. Nothing for a header that is not one of these.
// The last column, "rozstaw wartości", names the study's spacing in every row.
inline std::optional<std::string> studyCsvPlCell(const std::string& header, const StudyRow& row,
                                                 Mechanism m, int field,
                                                 Spacing spacing = Spacing::Even) {
    const auto number = [](double v) { return shortestNumberText(v, ','); };
    const auto optional = [&](const std::optional<double>& v) {
        return v ? number(*v) : std::string();
    };
    if (header == trimBlanks(studyParameterLabel(m, field)))
        return number(row.value);
    if (header == "rozstaw wartości")
        return std::string(spacing == Spacing::Logarithmic ? "logarytmiczny" : "równomierny");
    const bool faulted = !row.error.empty();
    // The sway's columns.
    const std::optional<SwayFigures>& sway = row.sway;
    const bool figures = !faulted && sway && sway->hasFigures();
    const std::map<std::string, const DynamicQuantity*> swayFigures =
        sway ? std::map<std::string, const DynamicQuantity*>{
                   {"okres wahań [s]", &sway->period},
                   {"czas t_a [s]", &sway->instant},
                   {"największe wychylenie [°]", &sway->maxAngle},
                   {"amplituda wahań resztkowych [°]", &sway->residualAngle},
                   {"wahania resztkowe [m]", &sway->residualSwing},
                   {"największa siła pozioma liny [N]", &sway->maxRopeForce},
                   {"czas bez wahań resztkowych [s]", &sway->cancellingTime}}
             : std::map<std::string, const DynamicQuantity*>{
                   {"okres wahań [s]", nullptr},
                   {"czas t_a [s]", nullptr},
                   {"największe wychylenie [°]", nullptr},
                   {"amplituda wahań resztkowych [°]", nullptr},
                   {"wahania resztkowe [m]", nullptr},
                   {"największa siła pozioma liny [N]", nullptr},
                   {"czas bez wahań resztkowych [s]", nullptr}};
    if (const auto x = swayFigures.find(header); x != swayFigures.end())
        return figures ? optional(x->second->value) : std::string();
    if (header == "długość liny [m]")
        return !faulted && sway ? number(sway->ropeLength) : std::string();
    if (header == "kroki do t_a")
        return figures && sway->coverage.stepsNeeded
                   ? std::to_string(*sway->coverage.stepsNeeded)
                   : std::string();
    if (header == "kołysanie: uwagi") {
        if (faulted || !sway)
            return std::string();
        if (!sway->hasFigures())
            return swayNotes(*sway).front();
        return sway->coverage.covered ? std::string() : std::string("za krótki przebieg");
    }
    const SeriesExtremes& e = row.extremes;
    const bool travel = m == Mechanism::Travel;
    const std::map<std::string, double> extremes =
        travel ? std::map<std::string, double>{{"M max [Nm]", e.max1},
                                               {"M min [Nm]", e.min1},
                                               {"om1 max [rad/s]", e.max2},
                                               {"om1 min [rad/s]", e.min2},
                                               {"om2 max [rad/s]", e.max3},
                                               {"om2 min [rad/s]", e.min3}}
               : std::map<std::string, double>{{"S max [N]", e.max1},
                                               {"S min [N]", e.min1},
                                               {"v1 max [m/s]", e.max2},
                                               {"v1 min [m/s]", e.min2},
                                               {"v2 max [m/s]", e.max3},
                                               {"v2 min [m/s]", e.min3}};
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

// What in the study file `text` breaks that rule for `rows` (in their order) spaced by
// `spacing`, one line per fault: no UTF-8 byte-order mark first, an unknown or missing
// header, a row of the wrong length, a cell that is not the row's. Empty when every column
// holds what its header says.
inline std::vector<std::string> studyCsvPlFaults(std::string text,
                                                 const std::vector<StudyRow>& rows, Mechanism m,
                                                 int field, Spacing spacing = Spacing::Even) {
    std::vector<std::string> faults;
    if (text.rfind("\xEF\xBB\xBF", 0) != 0)
        faults.push_back("no byte-order mark first");
    else
        text.erase(0, 3);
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
    // The parameter, the steps, dt, six extremes, two factors, the two periods, the
    // verdict and the spacing; with the sway ten columns more.
    if (header.size() != 15 && header.size() != 25)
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
            const std::optional<std::string> want =
                studyCsvPlCell(header[c], rows[r], m, field, spacing);
            if (want && cells[c] != *want)
                faults.push_back("row " + std::to_string(r + 1) + ", column \"" + header[c] +
                                 "\": \"" + cells[c] + "\", the row's is \"" + *want + "\"");
        }
    }
    return faults;
}

} // namespace kolvera::test_support
