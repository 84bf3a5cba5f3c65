#include "analysis/study.h"

#include "core/errors.h"
#include "records/labels.h"
#include "analysis/dynamics.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"

#include <array>

namespace kolvera {

StudyRow runStudyRow(const MechanismRecord& record, Scenario s, int steps, int field, double value,
                     StudyArrays& arrays) {
    StudyRow row;
    row.value = value;
    MechanismRecord varied = record;
    varied.field(field) = value;
    try {
        const ScenarioResult result = runScenario(varied, s, steps, *arrays.run);
        row.dt = result.dt();
        row.extremes = result.extremes;
        const RunDynamics d = computeRunDynamics(completedRun(varied, result), *arrays.check);
        row.dynamicFactor = d.dynamicFactor.value;
        row.staticFactor = d.staticFactor.value;
        row.period = d.period.value;
        row.verdict = verdictText(d);
    } catch (const FloatingPointError& e) {
        row.error = e.what();
    }
    return row;
}

namespace {

std::string cell(const std::optional<double>& v) {
    return v ? shortestNumberText(*v, ',') : std::string();
}

// A cell as a spreadsheet reads it: quoted when it holds the separator, a quote or a
// line end.
std::string csvPlCell(const std::string& text) {
    if (text.find_first_of(";\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string studyCsvPl(const std::vector<StudyRow>& rows, Mechanism m, int field) {
    const bool travel = m == Mechanism::Travel;
    std::string out = csvPlCell(std::string(trimBlanks(entryFormLabel(m, field))));
    out += ";dt [s]";
    for (const ReadoutItem& item : travel ? kTravelExtremeItems : kHoistExtremeItems)
        out += ';' + std::string(trimBlanks(item.text));
    out += ";współczynnik dynamiczny;współczynnik obciążenia statycznego;okres drgań [s];"
           "ocena kroku\n";
    for (const StudyRow& row : rows) {
        out += shortestNumberText(row.value, ',');
        if (!row.error.empty()) {
            out += std::string(10, ';') + ';' + csvPlCell("błąd: " + row.error) + '\n';
            continue;
        }
        const SeriesExtremes& e = row.extremes;
        for (const double v : {row.dt, e.max1, e.min1, e.max2, e.min2, e.max3, e.min3})
            out += ';' + shortestNumberText(v, ',');
        out += ';' + cell(row.dynamicFactor) + ';' + cell(row.staticFactor) + ';' +
               cell(row.period) + ';' + csvPlCell(row.verdict) + '\n';
    }
    return out;
}

} // namespace kolvera
