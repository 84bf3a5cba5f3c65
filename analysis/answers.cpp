/*
 * Marks a filled-in answer file against the key of its set and turns the marks into two CSV texts.
 * checkAnswers indexes the key, reads the whole answer file into lists parallel to the key's rows,
 * and marks only after the last row has been read, so a refused file yields an exception and no
 * partial result. The marking pass then walks the key rather than the file, which gives key order
 * and brings in the figures a student left out. markedCsv and summaryCsv render that one result
 * without computing marks again.
 */
#include "analysis/answers.h"

#include "core/csvcell.h"
#include "core/csvrows.h"
#include "analysis/series.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace kolvera {

namespace {

constexpr char kSeparator = ';';

void appendLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0)
            out += kSeparator;
        appendCsvCell(out, cells[k], kSeparator);
    }
    out += "\r\n";
}

// Declared noreturn because callers rely on it: checkAnswers dereferences the iterator of a lookup
// right after the branch that refuses a failed one.
[[noreturn]] void refuse(int line, int column, const std::string& message) {
    throw TableFileError(line, column, message);
}

using RowKey = std::tuple<std::string, std::string, std::string>;

} // namespace

// The band is relative to |key| and includes its ends: for a key of -200 and 5 % it is 10 wide
// either way, so -210 and -190 both pass. A key of 0 makes the band 0, so only an answer of
// exactly 0 passes.
bool withinTolerance(double answer, double key, double tolerancePercent) {
    return std::fabs(answer - key) <= tolerancePercent / 100.0 * std::fabs(key);
}

std::string markText(Mark m, TextLookup lookup) {
    switch (m) {
    case Mark::Correct:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "dobrze"));
    case Mark::Wrong:
        return lookup(QT_TRANSLATE_NOOP("Kolvera", "źle"));
    case Mark::Missing:
        break;
    }
    // Missing leaves the switch by break and ends here, as would a value outside the enumeration.
    return lookup(QT_TRANSLATE_NOOP("Kolvera", "brak odpowiedzi"));
}

double scorePercent(const StudentMarks& s) {
    // Rounds in tenths of a percent: 2 of 3 gives 666.67, rounded to 667, then 66.7. The factor
    // 1000.0 comes first so that the division is not an integer one; a total of 0 gives 0 instead
    // of dividing by it.
    return s.total == 0 ? 0 : std::round(1000.0 * s.correct / s.total) / 10.0;
}

std::string deviationText(double percent) {
    return formatGeneral(percent, 4);
}

CheckResult checkAnswers(const KeyTable& key, std::string_view answers,
                         std::optional<double> tolerancePercent, TextLookup lookup) {
    // Three indexes of one key, from coarse to fine, so that a row that does not match can be
    // refused for its student, its scenario or its figure. emplace keeps the first key row of a
    // repeated triple.
    std::map<RowKey, std::size_t> keyRow;
    std::set<std::string> students;
    std::map<std::pair<std::string, std::string>, bool> scenarioOf; // (id, scenario) known
    for (std::size_t k = 0; k < key.rows.size(); ++k) {
        const KeyRow& r = key.rows[k];
        keyRow.emplace(RowKey{r.id, r.scenario, r.figure}, k);
        students.insert(r.id);
        scenarioOf[{r.id, r.scenario}] = true;
    }

    // The set line, the header and the data rows are taken from this one reader in turn, so the
    // calls below must stay in the order of the file.
    CsvRowReader reader(answers, kSeparator, lookup);
    std::vector<std::string> cells;
    const std::string code = readSetCode(reader, cells, lookup);
    // Compared before any row is looked up; otherwise a file of another set would be refused for
    // an unknown student or figure, which hides the real cause.
    if (code != key.code)
        refuse(1, 2,
               tablePlace(1, 2, lookup) +
                   fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "odpowiedzi należą do zestawu %1, a klucz do zestawu "
                                           "%2: to pliki dwóch różnych zestawów")),
                            {code, key.code}));
    // The indexes 0 to 4 used below are positions in this list, not in the file; columns.at gives
    // the file's column for a message. The step column stands last because it may be absent, hence
    // the has(4) test before it is read.
    const TableColumns columns(reader, cells,
                               {kIdColumn, kScenarioColumn, kFigureColumn, kValueColumn, kStepsColumn},
                               4, lookup);

    // Both lists run parallel to key.rows. A line of 0 means that no answer row has been seen for
    // that key row.
    std::vector<std::optional<double>> answerOf(key.rows.size());
    std::vector<int> lineOf(key.rows.size(), 0);
    std::set<std::string> answered;
    int line = 0;
    while (reader.next(cells, line)) {
        const std::string id = columns.text(cells, 0);
        const std::string scenario = columns.text(cells, 1);
        const std::string figure = columns.text(cells, 2);
        if (!students.count(id))
            refuse(line, columns.at(0),
                   tablePlace(line, columns.at(0), lookup) +
                       (id.empty() ? lookup(QT_TRANSLATE_NOOP("Kolvera", "brak identyfikatora studenta"))
                                   : fillArgs(lookup(QT_TRANSLATE_NOOP(
                                                  "Kolvera", "studenta %1 nie ma w kluczu")),
                                              {quotedCell(id, lookup)})));
        if (!scenarioOf.count({id, scenario}))
            refuse(line, columns.at(1),
                   tablePlace(line, columns.at(1), lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "scenariusza %1 nie ma w kluczu studenta %2")),
                                {quotedCell(scenario, lookup), quotedCell(id, lookup)}));
        const auto it = keyRow.find(RowKey{id, scenario, figure});
        if (it == keyRow.end())
            refuse(line, columns.at(2),
                   tablePlace(line, columns.at(2), lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "wielkości %1 nie ma w kluczu (student %2, "
                                               "scenariusz %3)")),
                                {quotedCell(figure, lookup), quotedCell(id, lookup),
                                 quotedCell(scenario, lookup)}));
        const std::size_t k = it->second;
        // Tested on the line, not on the answer, so a repeated row is refused even when the first
        // one had an empty value.
        if (lineOf[k] != 0)
            refuse(line, columns.at(2),
                   tablePlace(line, columns.at(2), lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "ten wiersz powtarza wiersz %1 (ten sam student, "
                                               "scenariusz i wielkość)")),
                                {std::to_string(lineOf[k])}));
        lineOf[k] = line;
        if (columns.has(4)) {
            const std::string steps = columns.text(cells, 4);
            // Compared as text with the key's plain decimal form: for 1000 steps the cell 1000
            // passes and 1000,0 is refused. An empty cell is accepted.
            if (!steps.empty() && steps != std::to_string(key.rows[k].steps))
                refuse(line, columns.at(4),
                       tablePlace(line, columns.at(4), lookup) +
                           fillArgs(lookup(QT_TRANSLATE_NOOP(
                                        "Kolvera", "liczba kroków %1 różni się od liczby kroków "
                                                   "klucza (%2)")),
                                    {quotedCell(steps, lookup), std::to_string(key.rows[k].steps)}));
        }
        // One row is enough to count as having answered, even with an empty value. All the
        // student's other key rows then enter the total as missing.
        answered.insert(id);
        // An empty value leaves the answer unset, which becomes Missing; it must not reach the
        // number parser, where it would be a fault of the file.
        if (!columns.text(cells, 3).empty())
            answerOf[k] = columns.number(cells, 3, line, lookup);
    }

    CheckResult result;
    result.code = key.code;
    std::map<std::string, std::size_t> summaryOf;
    for (std::size_t k = 0; k < key.rows.size(); ++k) {
        const KeyRow& r = key.rows[k];
        if (!answered.count(r.id))
            continue;
        MarkedRow m;
        m.key = r;
        m.answer = answerOf[k];
        m.tolerancePercent = tolerancePercent.value_or(r.tolerancePercent);
        if (m.answer) {
            // Dividing by |key| keeps the sign meaningful for negative keys: an answer of -45 to a
            // key of -50 gives +10, that is, above the key. For a key of 0 the deviation stays
            // unset.
            if (r.value != 0)
                m.deviationPercent = (*m.answer - r.value) / std::fabs(r.value) * 100.0;
            m.mark = withinTolerance(*m.answer, r.value, m.tolerancePercent) ? Mark::Correct
                                                                              : Mark::Wrong;
        }
        // The index offered is the place the push_back below will fill, so the two must stay
        // together. For a student already listed emplace changes nothing and returns the old
        // index.
        auto [s, fresh] = summaryOf.emplace(r.id, result.students.size());
        if (fresh)
            result.students.push_back({r.id, 0, 0});
        StudentMarks& st = result.students[s->second];
        ++st.total;
        // Adds 1 for a correct row and 0 for a wrong or missing one, while total has already grown
        // for all three.
        st.correct += m.mark == Mark::Correct;
        result.rows.push_back(std::move(m));
    }
    return result;
}

std::string markedCsv(const CheckResult& result) {
    std::string out(kUtf8ByteOrderMark);
    appendLine(out, {std::string(kSetCodeCell), result.code});
    appendLine(out, {std::string(kIdColumn), std::string(kScenarioColumn), std::string(kStepsColumn),
                     std::string(kFigureColumn), "odpowiedź", "klucz", "odchylenie [%]",
                     std::string(kToleranceColumn), "ocena"});
    // An unset answer or deviation is written as an empty cell, which keeps the nine cells of a
    // row under the nine headings.
    for (const MarkedRow& m : result.rows)
        appendLine(out, {m.key.id, m.key.scenario, std::to_string(m.key.steps), m.key.figure,
                         m.answer ? keyNumberText(*m.answer) : std::string(),
                         keyNumberText(m.key.value),
                         m.deviationPercent ? deviationText(*m.deviationPercent) : std::string(),
                         keyNumberText(m.tolerancePercent), markText(m.mark)});
    return out;
}

std::string summaryCsv(const CheckResult& result) {
    std::string out(kUtf8ByteOrderMark);
    appendLine(out, {std::string(kSetCodeCell), result.code});
    appendLine(out, {std::string(kIdColumn), "poprawne", "wszystkie", "wynik [%]"});
    for (const StudentMarks& s : result.students)
        appendLine(out, {s.id, std::to_string(s.correct), std::to_string(s.total),
                         keyNumberText(scorePercent(s))});
    return out;
}

} // namespace kolvera
