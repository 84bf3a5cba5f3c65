#include "tools/sim/summary.h"

#include "core/csvcell.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "analysis/notes.h"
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
    std::string s = ',' + std::to_string(run.steps);
    if (!run.error.empty())
        return s + std::string(20, ',') + ',' + csvCell(run.error, ',') + ',' +
               csvCell(run.cause, ',');
    const SeriesExtremes& e = run.extremes;
    for (const double v : {run.dt, e.max1, e.min1, e.max2, e.min2, e.max3, e.min3})
        s += ',' + shortestNumberText(v, '.');
    const RunDynamics& d = run.dynamics;
    for (const DynamicQuantity* q :
         {&d.dynamicFactor, &d.staticFactor, &d.period, &d.dampedPeriod, &d.peakTime,
          &d.brakingTime, &d.stopTime, &d.stoppingDistance, &d.stepCheckSeries1}) {
        s += ',';
        if (q->value)
            s += shortestNumberText(*q->value, '.');
    }
    s += ',' + std::string(verdictKeyOf(d)) + ',';
    if (d.coverage)
        s += d.coverage->covered ? "true" : "false";
    s += ',';
    if (d.coverage && d.coverage->stepsNeeded)
        s += std::to_string(*d.coverage->stepsNeeded);
    std::string notes;
    for (const FigureNote& n : d.notes)
        notes += (notes.empty() ? "" : " | ") + noteText(n);
    return s + ',' + csvCell(notes, ',') + ",,";
}

std::string summaryJsonMembers(const RunSummary& run) {
    const std::string steps = ",\"steps\":" + std::to_string(run.steps);
    if (!run.error.empty())
        return steps + ",\"error\":" + jsonText(run.error) +
               ",\"cause\":" + (run.cause.empty() ? std::string("null") : jsonText(run.cause));
    return steps + ",\"dt\":" + numberText(run.dt) +
           ",\"extremes\":" + extremesJsonText(run.extremes) +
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
    header.emplace_back("steps");
    header.emplace_back("dt");
    for (const ReadoutRow& item : extremeReadouts(SeriesExtremes{}, travel))
        header.push_back(item.name);
    header.emplace_back("factor");
    header.emplace_back("period [s]");
    header.emplace_back("damped [s]");
    header.emplace_back("verdict");
    std::vector<std::vector<std::string>> table = {header};
    for (const SummaryRow& row : rows) {
        std::vector<std::string> line = row.key;
        line.resize(keys.size());
        line.push_back(std::to_string(row.steps));
        if (row.error.empty()) {
            line.push_back(formatGeneral(row.dt, dtDigits));
            for (const ReadoutRow& item : extremeReadouts(row.extremes, travel))
                line.push_back(item.text);
            // The texts of the dynamics table's rows (their names follow the mechanism:
            // any of its scenarios gives them).
            const std::vector<DynamicsRow> dynamics =
                dynamicsRows(row.dynamics, startUpScenario(m));
            // A factor withheld from a run too short reads "-": the verdict says why.
            const std::string& factor = dynamics[kDynamicFactorRow].value;
            line.push_back(factor.empty() ? "-" : factor);
            line.push_back(dynamics[kPeriodRow].value);
            const std::string& damped = dynamics[kDampedPeriodRow].value;
            line.push_back(damped.empty() ? "-" : damped);
            std::string verdict(verdictKeyOf(row.dynamics));
            const std::optional<Coverage>& c = row.dynamics.coverage;
            if (c && !c->covered && c->searched)
                verdict += c->stepsNeeded ? " (" + std::to_string(*c->stepsNeeded) + ")"
                                          : " (>" + std::to_string(kMaxCoverageSteps) + ")";
            line.push_back(verdict.empty() ? "-" : verdict);
        } else {
            line.push_back(row.cause.empty() ? row.error : row.error + ": " + row.cause);
        }
        table.push_back(line);
    }
    // A fault's text stands where dt would, left-aligned, and runs over the columns.
    const std::size_t errorColumn = keys.size() + 1;
    const auto isError = [&](const std::vector<std::string>& line, std::size_t k) {
        return line.size() == keys.size() + 2 && k == errorColumn;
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
