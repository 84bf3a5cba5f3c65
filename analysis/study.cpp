#include "analysis/study.h"

#include "core/csvcell.h"
#include "core/errors.h"
#include "records/labels.h"
#include "analysis/readouts.h"
#include "analysis/run.h"
#include "analysis/runtable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kolvera {

std::vector<double> studyValues(double from, double to, int count, Spacing spacing) {
    std::vector<double> values;
    if (count < 1)
        return values;
    if (!std::isfinite(from) || !std::isfinite(to))
        throw std::invalid_argument("a study's ends must be finite");
    values.reserve(static_cast<std::size_t>(count));
    const int intervals = std::max(count - 1, 1);
    if (spacing == Spacing::Even) {
        // FROM and TO are finite, but their difference may still overflow (opposite signs
        // near the double limit): the step is then formed from the halves.
        const double span = to - from;
        const double step =
            std::isfinite(span) ? span / intervals : to / intervals - from / intervals;
        for (int k = 0; k < count; ++k)
            values.push_back(k * step + from);
    } else {
        const double ratio2 = to / from; // r^2 (positive for ends of one sign)
        if (!(ratio2 > 0) || !std::isfinite(ratio2))
            throw std::invalid_argument("a logarithmic study needs ends of one sign, not 0");
        const double ratio = std::sqrt(ratio2);
        const double middle = from * ratio;
        // The exponent (2k - intervals) / intervals, a correctly rounded quotient of two
        // whole numbers: for 41 values the slider's (50k - 1000) / 1000 to the bit.
        for (int k = 0; k < count; ++k)
            values.push_back(middle * std::pow(ratio, static_cast<double>(2 * k - intervals) /
                                                          intervals));
        values.front() = from;
    }
    if (count > 1)
        values.back() = to;
    return values;
}

RunSummary summariseRun(const MechanismRecord& record, Scenario s, int steps, ResultArrays& arrays,
                        ResultArrays& scratch, std::optional<double> rope) {
    RunSummary run;
    try {
        const ScenarioResult r = runScenario(record, s, steps, arrays);
        run.dt = r.dt();
        run.extremes = r.extremes;
        run.dynamics = computeRunDynamics(completedRun(record, r), scratch);
        if (rope && isTravel(s))
            run.sway = analyseSway(s, record.travel, r.travel, r.steps, *rope).figures;
    } catch (const KolveraError& e) {
        run.error = e.what();
    }
    return run;
}

StudyRow runStudyRow(const MechanismRecord& record, Scenario s, int steps, int field, double value,
                     StudyArrays& arrays, std::optional<double> rope) {
    MechanismRecord varied = record;
    varied.field(field) = value;
    StudyRow row;
    static_cast<RunSummary&>(row) =
        summariseRun(varied, s, steps, *arrays.run, *arrays.check, rope);
    row.value = value;
    return row;
}

namespace {

std::string cell(const DynamicQuantity& q) {
    return q.value ? shortestNumberText(*q.value, ',') : std::string();
}

} // namespace

std::string studyCsvPl(const std::vector<StudyRow>& rows, Mechanism m, int field) {
    const bool travel = m == Mechanism::Travel;
    std::string out = csvCell(trimBlanks(entryFormLabel(m, field)), ';');
    out += ";dt [s]";
    for (const ReadoutItem& item : travel ? kTravelExtremeItems : kHoistExtremeItems)
        out += ';' + std::string(trimBlanks(item.text));
    out += ";współczynnik dynamiczny;współczynnik obciążenia statycznego;okres drgań [s];"
           "ocena kroku\n";
    for (const StudyRow& row : rows) {
        out += shortestNumberText(row.value, ',');
        if (!row.error.empty()) {
            out += std::string(10, ';') + ';' + csvCell("błąd: " + row.error, ';') + '\n';
            continue;
        }
        const SeriesExtremes& e = row.extremes;
        for (const double v : {row.dt, e.max1, e.min1, e.max2, e.min2, e.max3, e.min3})
            out += ';' + shortestNumberText(v, ',');
        const RunDynamics& d = row.dynamics;
        out += ';' + cell(d.dynamicFactor) + ';' + cell(d.staticFactor) + ';' + cell(d.period) +
               ';' + csvCell(verdictText(d), ';') + '\n';
    }
    return out;
}

} // namespace kolvera
