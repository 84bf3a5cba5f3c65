#include "tools/sim/study.h"

#include "records/labels.h"
#include "records/numconv.h"
#include "analysis/study.h"
#include "tools/sim/writers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

namespace kolvera::sim {

namespace {

void writeVaryRows(const std::vector<VaryRow>& rows, const VaryStudy& study, Mechanism m,
                   OutputFormat format, std::ostream& out, bool sway) {
    std::string s;
    if (format == OutputFormat::Csv) {
        s += "value" + std::string(kSummaryCsvColumns) +
             (sway ? std::string(kSwayCsvColumns) : std::string()) + '\n';
        for (const VaryRow& row : rows)
            s += numberText(row.value) + summaryCsvCells(row) +
                 (sway ? swayCsvCells(row.sway) : std::string()) + '\n';
    } else if (format == OutputFormat::Json) {
        s += '[';
        for (const VaryRow& row : rows) {
            if (s.size() > 1)
                s += ',';
            s += "{\"value\":" + numberText(row.value) + summaryJsonMembers(row) + '}';
        }
        s += "]\n";
    } else {
        // For people: the value by the number rule, under the parameter's label.
        std::vector<SummaryRow> table;
        for (const VaryRow& row : rows)
            table.push_back(SummaryRow{row, {formatGeneral(row.value, 15)}});
        s = summaryTable({{std::string(trimBlanks(entryFormLabel(m, study.field))), false}}, table,
                         m, sway);
    }
    out << s;
}

// The study as the parameter window's "Zapisz badanie..." writes it.
int runWindowStudy(const MechanismRecord& record, Scenario s, int steps, const VaryStudy& study,
                   std::ostream& out, std::ostream& err) {
    StudyArrays arrays;
    std::vector<StudyRow> rows;
    for (const double value : varyValues(study))
        rows.push_back(runStudyRow(record, s, steps, study.field, value, arrays));
    out << studyCsvPl(rows, mechanismOf(s), study.field);
    int status = kDone;
    for (const StudyRow& row : rows)
        if (!row.error.empty()) {
            err << "value " << formatGeneral(row.value, 15) << ": " << row.error << '\n';
            status = kProgramFault;
        }
    return status;
}

} // namespace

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
                             const VaryStudy& study, ResultArrays& arrays,
                             std::optional<double> rope) {
    std::vector<VaryRow> rows;
    MechanismRecord varied = record;
    const auto scratch = std::make_unique<ResultArrays>(); // the step checks' runs
    for (const double value : varyValues(study)) {
        varied.field(study.field) = value;
        VaryRow row;
        static_cast<RunSummary&>(row) = summariseRun(varied, s, steps, arrays, *scratch, rope);
        row.value = value;
        rows.push_back(row);
    }
    return rows;
}

int runStudy(const MechanismRecord& record, Scenario s, int steps, const VaryStudy& study,
             OutputFormat format, std::ostream& out, std::ostream& err,
             std::optional<double> rope) {
    if (format == OutputFormat::CsvPl)
        return runWindowStudy(record, s, steps, study, out, err);
    const auto arrays = std::make_unique<ResultArrays>();
    const std::vector<VaryRow> rows = runVary(record, s, steps, study, *arrays, rope);
    writeVaryRows(rows, study, mechanismOf(s), format, out, rope.has_value());
    int status = kDone;
    for (const VaryRow& row : rows)
        if (const std::string fault = runFault(row); !fault.empty()) {
            err << "kolvera-sim: value " << formatGeneral(row.value, 15) << ": " << fault << '\n';
            status = kProgramFault;
        }
    return status;
}

} // namespace kolvera::sim
