#include "tools/sim/summary.h"

#include "core/csvcell.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"
#include "tools/sim/writers.h"

#include <algorithm>

namespace kolvera::sim {

namespace {

// Characters (not bytes) of a UTF-8 text, for aligning a table.
std::size_t textWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::string summaryCsvCells(const RunSummary& run) {
    if (!run.error.empty())
        return ",,,,,,,,,,,,," + csvCell(run.error, ',');
    const SeriesExtremes& e = run.extremes;
    std::string s;
    for (const double v : {run.dt, e.max1, e.min1, e.max2, e.min2, e.max3, e.min3})
        s += ',' + shortestNumberText(v, '.');
    const RunDynamics& d = run.dynamics;
    for (const DynamicQuantity* q :
         {&d.dynamicFactor, &d.staticFactor, &d.period, &d.stepCheckSeries1}) {
        s += ',';
        if (q->value)
            s += shortestNumberText(*q->value, '.');
    }
    s += ',';
    if (d.verdict)
        s += verdictKey(*d.verdict);
    return s + ',';
}

std::string summaryJsonMembers(const RunSummary& run) {
    if (!run.error.empty())
        return ",\"error\":" + jsonText(run.error);
    return ",\"dt\":" + numberText(run.dt) + ",\"extremes\":" + extremesJsonText(run.extremes) +
           ",\"dynamics\":" + dynamicsJsonText(run.dynamics);
}

std::string summaryTable(const std::vector<SummaryColumn>& keys,
                         const std::vector<SummaryRow>& rows, Mechanism m) {
    const bool travel = m == Mechanism::Travel;
    const int dtDigits =
        travel ? kTravelCoefficientItems[6].digits : kHoistCoefficientItems[6].digits;
    std::vector<std::string> header;
    for (const SummaryColumn& k : keys)
        header.push_back(k.title);
    header.emplace_back("dt");
    for (const ReadoutRow& item : extremeReadouts(SeriesExtremes{}, travel))
        header.push_back(item.name);
    header.emplace_back("factor");
    header.emplace_back("period [s]");
    std::vector<std::vector<std::string>> table = {header};
    for (const SummaryRow& row : rows) {
        std::vector<std::string> line = row.key;
        line.resize(keys.size());
        if (row.error.empty()) {
            line.push_back(formatGeneral(row.dt, dtDigits));
            for (const ReadoutRow& item : extremeReadouts(row.extremes, travel))
                line.push_back(item.text);
            // The texts of the dynamics table's rows.
            const std::vector<DynamicsRow> dynamics = dynamicsRows(
                row.dynamics, travel ? Scenario::TravelStartUp : Scenario::HoistStartUp);
            line.push_back(dynamics[kDynamicFactorRow].value);
            line.push_back(dynamics[kPeriodRow].value);
        } else {
            line.push_back(row.error);
        }
        table.push_back(line);
    }
    // A fault's text stands where dt would, left-aligned, and runs over the columns.
    const std::size_t errorColumn = keys.size();
    const auto isError = [&](const std::vector<std::string>& line, std::size_t k) {
        return line.size() == keys.size() + 1 && k == errorColumn;
    };
    std::vector<std::size_t> width(header.size(), 0);
    for (const auto& line : table)
        for (std::size_t k = 0; k < line.size(); ++k)
            if (!isError(line, k))
                width[k] = std::max(width[k], textWidth(line[k]));
    std::string s;
    for (const auto& line : table) {
        std::string text;
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k > 0)
                text += "  ";
            const std::size_t w = textWidth(line[k]);
            const std::size_t pad = w < width[k] ? width[k] - w : 0;
            const bool left = isError(line, k) || (k < keys.size() && keys[k].leftAligned);
            if (left) {
                text += line[k];
                if (k + 1 < line.size())
                    text.append(pad, ' ');
            } else {
                text.append(pad, ' ');
                text += line[k];
            }
        }
        s += text + '\n';
    }
    return s;
}

} // namespace kolvera::sim
