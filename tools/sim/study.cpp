/*
 * Runs one record once for each value of a study and writes the rows in the chosen format.
 * runStudy collects all rows first, hands them to studyText, writes the text to `out`, and then
 * goes through the same rows again to list the faults on `err`. A value that faults therefore
 * keeps its place in the output and does not stop the values after it.
 */
#include "tools/sim/study.h"

#include "records/labels.h"
#include "records/numconv.h"
#include "analysis/study.h"
#include "tools/sim/summary.h"
#include "tools/sim/writers.h"

#include <ostream>

namespace kolvera::sim {

namespace {

// `sway` and `hoist` choose the columns for the whole study, not for a row: header and cells test
// the same flags, so a row without such figures still fills its columns with empty cells.
std::string studyText(const std::vector<StudyRow>& rows, const VaryStudy& study, Mechanism m,
                      OutputFormat format, bool sway, bool hoist) {
    std::string s;
    if (format == OutputFormat::CsvPl) {
        s = studyCsvPl(rows, m, study.field, study.spacing);
    } else if (format == OutputFormat::Csv) {
        // The spacing last, the same in every row: "lin" or "log", as --vary takes it.
        s += "value" + std::string(kSummaryCsvColumns) +
             (sway ? std::string(kSwayCsvColumns) : std::string()) +
             (hoist ? std::string(kHoistCsvColumns) : std::string()) + ",spacing\n";
        // Ends with the line break, so it both fills the last column and closes the row; it has to
        // stay the last part added.
        const std::string spacing = ',' + std::string(spacingKey(study.spacing)) + '\n';
        for (const StudyRow& row : rows)
            s += numberText(row.value) + summaryCsvCells(row) +
                 (sway ? swayCsvCells(row.sway) : std::string()) +
                 (hoist ? hoistCsvCells(row.hoistFactor) : std::string()) + spacing;
    } else if (format == OutputFormat::Json) {
        s += '[';
        for (const StudyRow& row : rows) {
            // The text holds just '[' before the first object, so a size above 1 means that a
            // comma is due.
            if (s.size() > 1)
                s += ',';
            s += "{\"value\":" + numberText(row.value) + summaryJsonMembers(row) + '}';
        }
        s += "]\n";
    } else {
        // For people: the value by the number rule, under the parameter's label.
        std::vector<SummaryRow> table;
        // Only the summary part of the row goes into the table row; the value studied is carried
        // on as the key text.
        for (const StudyRow& row : rows)
            table.push_back(SummaryRow{row, {formatGeneral(row.value, 15)}});
        s = summaryTable({{std::string(trimBlanks(studyParameterLabel(m, study.field))), false}},
                         table, m, sway, hoist);
    }
    return s;
}

} // namespace

std::vector<double> varyValues(const VaryStudy& study) {
    return studyValues(study.from, study.to, study.count, study.spacing);
}

int runStudy(const MechanismRecord& record, Scenario s, int steps, const VaryStudy& study,
             OutputFormat format, std::ostream& out, std::ostream& err,
             std::optional<double> rope, std::optional<HoistFactorChoice> hoist) {
    // One set of arrays is used by the runs in turn instead of a new set for each value.
    StudyArrays arrays;
    std::vector<StudyRow> rows;
    // Varying the rope length gives every row its sway.
    std::optional<SwayOptions> sway = swayOptions(rope);
    // A rope given in the command wins; the default options are used only when there is none and
    // the field varied is itself the rope length.
    if (!sway && isRopeLengthParameter(record.mechanism, study.field))
        sway = SwayOptions{};
    for (const double value : varyValues(study))
        rows.push_back(runStudyRow(record, s, steps, study.field, value, arrays, sway, hoist));
    out << studyText(rows, study, mechanismOf(s), format, sway.has_value(), hoist.has_value());
    // (The csv-pl study has always listed its faults without the program's name.)
    const char* prefix = format == OutputFormat::CsvPl ? "" : "kolvera-sim: ";
    // Once set to kProgramFault it stays so. With five values of which the third faults, five rows
    // are written, one message follows and the status is kProgramFault.
    int status = kDone;
    for (const StudyRow& row : rows)
        if (!row.error.empty()) {
            err << prefix << "value " << formatGeneral(row.value, 15) << ": " << row.error
                << (row.cause.empty() ? "" : ": " + row.cause) << '\n';
            status = kProgramFault;
        } else if (const std::string fault = runFault(row); !fault.empty()) {
            // Reached only by a row whose run succeeded, so a row gives at most one message: its
            // run's fault or its sway's.
            err << prefix << "value " << formatGeneral(row.value, 15) << ": " << fault << '\n';
            status = kProgramFault;
        }
    return status;
}

} // namespace kolvera::sim
