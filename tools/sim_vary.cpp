#include "tools/sim_vary.h"

#include "core/errors.h"
#include "input/labels.h"
#include "input/numconv.h"
#include "results/readouts.h"
#include "results/run.h"
#include "tools/sim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

namespace kolvera::sim {

namespace {

std::vector<std::string_view> splitColons(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t sep = text.find(':', start);
        parts.push_back(text.substr(start, sep == std::string_view::npos ? sep : sep - start));
        if (sep == std::string_view::npos)
            return parts;
        start = sep + 1;
    }
}

} // namespace

std::string parseVaryStudy(Mechanism m, std::string_view text, VaryStudy& out) {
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
    const std::vector<std::string_view> range = splitColons(text.substr(eq + 1));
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
    const int intervals = std::max(study.count - 1, 1);
    const double step =
        std::isfinite(span) ? span / intervals : study.to / intervals - study.from / intervals;
    for (int k = 0; k < study.count; ++k)
        values.push_back(k * step + study.from);
    if (study.count > 1)
        values.back() = study.to;
    return values;
}

std::vector<VaryRow> runVary(const MechanismRecord& record, Scenario s, int steps,
                             const VaryStudy& study, ResultArrays& arrays) {
    std::vector<VaryRow> rows;
    MechanismRecord varied = record;
    for (const double value : varyValues(study)) {
        VaryRow row;
        row.value = value;
        varied.field(study.field) = value;
        try {
            const ScenarioResult r = runScenario(varied, s, steps, arrays);
            row.dt = r.travelMechanism() ? r.travel.dt : r.hoist.dt;
            row.extremes = r.extremes;
        } catch (const KolveraError& e) {
            row.error = e.what();
        }
        rows.push_back(row);
    }
    return rows;
}

void writeVaryRows(const std::vector<VaryRow>& rows, const VaryStudy& study, Mechanism m,
                   OutputFormat format, std::ostream& out) {
    const bool travel = m == Mechanism::Travel;
    const auto values = [](const SeriesExtremes& e) {
        return std::array<double, 6>{e.max1, e.min1, e.max2, e.min2, e.max3, e.min3};
    };
    std::string s;
    if (format == OutputFormat::Csv) {
        s += "value,dt,max1,min1,max2,min2,max3,min3,error\n";
        for (const VaryRow& row : rows) {
            s += numberText(row.value);
            if (row.error.empty()) {
                s += ',' + numberText(row.dt);
                for (const double v : values(row.extremes))
                    s += ',' + numberText(v);
                s += ",\n";
            } else {
                s += ",,,,,,,," + row.error + '\n';
            }
        }
    } else if (format == OutputFormat::Json) {
        s += '[';
        for (const VaryRow& row : rows) {
            if (s.size() > 1)
                s += ',';
            s += "{\"value\":" + numberText(row.value);
            if (row.error.empty())
                s += ",\"dt\":" + numberText(row.dt) +
                     ",\"extremes\":" + extremesJsonText(row.extremes);
            else
                s += ",\"error\":" + jsonText(row.error);
            s += '}';
        }
        s += "]\n";
    } else {
        // For people: the value by the number rule and the readout texts, right-aligned.
        const auto& items = travel ? kTravelExtremeItems : kHoistExtremeItems;
        const int dtDigits =
            travel ? kTravelCoefficientItems[6].digits : kHoistCoefficientItems[6].digits;
        std::vector<std::vector<std::string>> table;
        std::vector<std::string> header = {std::string(trimBlanks(entryFormLabel(m, study.field))),
                                           "dt"};
        for (const auto& item : items)
            header.emplace_back(trimBlanks(item.text));
        table.push_back(header);
        for (const VaryRow& row : rows) {
            std::vector<std::string> line = {formatGeneral(row.value, 15)};
            if (row.error.empty()) {
                line.push_back(formatGeneral(row.dt, dtDigits));
                for (std::size_t k = 0; k < items.size(); ++k)
                    line.push_back(extremeText(row.extremes, static_cast<int>(k), travel));
            } else {
                line.push_back(row.error); // runs over the columns, left-aligned
            }
            table.push_back(line);
        }
        // Column widths in characters: the labels are UTF-8, so count code points.
        const auto length = [](const std::string& t) {
            return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }));
        };
        std::vector<std::size_t> width(header.size(), 0);
        for (const auto& line : table)
            if (line.size() == header.size())
                for (std::size_t k = 0; k < line.size(); ++k)
                    width[k] = std::max(width[k], length(line[k]));
        for (const auto& line : table) {
            std::string text;
            for (std::size_t k = 0; k < line.size(); ++k) {
                if (k > 0)
                    text += "  ";
                if (line.size() != header.size() && k == 1) {
                    text += line[k];
                    continue;
                }
                text.append(width[k] - std::min(width[k], length(line[k])), ' ');
                text += line[k];
            }
            s += text + '\n';
        }
    }
    out << s;
}

} // namespace kolvera::sim
