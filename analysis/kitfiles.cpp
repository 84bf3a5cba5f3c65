/*
 * Turns a course set into its bundle of files and reads the CSV key back. Writing starts with the
 * line holding the set's code; the key and the answer template then take their rows from one
 * shared walk over students, scenarios and figures, so their rows correspond one to one. Reading
 * goes through a single row reader whose position all steps share: first the set code, then the
 * header, then the data rows, in that order. The header step keeps only column positions, and the
 * cell accessors use these to find, convert and check values. A cell or row that breaks a table
 * rule ends the reading with an error that carries its place.
 */
#include "analysis/kitfiles.h"

#include "core/csvcell.h"
#include "core/csvrows.h"
#include "records/labels.h"
#include "records/numconv.h"
#include "records/recordfile.h"
#include "analysis/runtable.h"

#include <map>
#include <tuple>

namespace kolvera {

namespace {

constexpr char kSeparator = ';';

// Separators go between cells only, so a last cell that is empty still leaves its ";" at the end:
// {"A", ""} gives "A;" and the row keeps its number of columns.
void appendLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0)
            out += kSeparator;
        appendCsvCell(out, cells[k], kSeparator);
    }
    out += "\r\n";
}

// Both CSV files start from this text, so the byte-order mark stands once, before the first cell.
// The column names are the caller's to append next.
std::string header(const CourseSet& set) {
    std::string out(kUtf8ByteOrderMark);
    appendLine(out, {std::string(kSetCodeCell), set.code});
    return out;
}

// The rows of the key, in the order of the students, their scenarios and figures.
template <typename Row> void forEachKeyRow(const CourseSet& set, Row row) {
    for (const StudentVariant& v : set.variants)
        for (const ScenarioKey& k : v.key)
            for (const KeyFigure& f : k.figures)
                row(v, k.scenario, f);
}

// Being noreturn, it lets callers use a value right after the check that refuses it, as number()
// does with its optional. Line or column 0 is passed where no single row or column is to blame.
[[noreturn]] void refuse(int line, int column, const std::string& message) {
    throw TableFileError(line, column, message);
}

} // namespace

std::string keyNumberText(double value) {
    return shortestNumberText(value, ',');
}

std::string kitRecordFile(const CourseSet& set) {
    RecordFile file(set.request.mechanism);
    // The student's ID becomes the record's name, and the variant's stored texts go in as they
    // are, with no conversion to numbers and back here.
    for (const StudentVariant& v : set.variants)
        file.add(v.student.id, v.texts);
    return formatRecordFile(file);
}

std::vector<NamedFile> kitFiles(const CourseSet& set, std::string sheets, std::string key) {
    return {{kKitRecordsFile, kitRecordFile(set)},
            {kKitSheetsFile, std::move(sheets)},
            {kKitKeyPdfFile, std::move(key)},
            {kKitKeyCsvFile, keyCsv(set)},
            {kKitAnswersFile, answerTemplateCsv(set)}};
}

std::string keyCsv(const CourseSet& set) {
    std::string out = header(set);
    appendLine(out, {std::string(kIdColumn), std::string(kScenarioColumn), std::string(kStepsColumn),
                     std::string(kFigureColumn), std::string(kValueColumn),
                     std::string(kToleranceColumn)});
    // The set has one step count, repeated in each row, so a row can be read without the rest of
    // the file.
    forEachKeyRow(set, [&](const StudentVariant& v, Scenario s, const KeyFigure& f) {
        appendLine(out, {v.student.id, kitScenarioName(s), std::to_string(set.steps),
                         keyFigureName(f.key, s), keyNumberText(f.value),
                         keyNumberText(f.tolerancePercent)});
    });
    return out;
}

std::string answerTemplateCsv(const CourseSet& set) {
    std::string out = header(set);
    appendLine(out, {std::string(kIdColumn), std::string(kScenarioColumn), std::string(kStepsColumn),
                     std::string(kFigureColumn), std::string(kValueColumn)});
    // The value cell is written empty rather than left out, so each row has the five cells the
    // header names.
    forEachKeyRow(set, [&](const StudentVariant& v, Scenario s, const KeyFigure& f) {
        appendLine(out, {v.student.id, kitScenarioName(s), std::to_string(set.steps),
                         keyFigureName(f.key, s), std::string()});
    });
    return out;
}

// Works in three steps: drop blanks and normalise the minus sign, settle the decimal mark, then
// convert. "−1 234.5" becomes "-1234.5", then "-1234,5", then the number -1234.5.
std::optional<double> answerNumber(std::string_view text) {
    std::string s;
    const std::string_view t = trimTableCell(text);
    for (std::size_t k = 0; k < t.size(); ++k) {
        // Plain char may be signed, and then a byte such as 0xC2 would be negative and never equal
        // the constants below.
        const auto c = static_cast<unsigned char>(t[k]);
        if (c == ' ' || c == '\t')
            continue;
        // The length is tested before the following byte is read, so a sequence cut off at the end
        // of the text is not read past; its bytes are kept as ordinary characters.
        if (c == 0xC2 && k + 1 < t.size() && static_cast<unsigned char>(t[k + 1]) == 0xA0) {
            ++k; // no-break space U+00A0
            continue;
        }
        if (c == 0xE2 && k + 2 < t.size() && static_cast<unsigned char>(t[k + 1]) == 0x80 &&
            static_cast<unsigned char>(t[k + 2]) == 0xAF) {
            k += 2; // narrow no-break space U+202F
            continue;
        }
        if (c == 0xE2 && k + 2 < t.size() && static_cast<unsigned char>(t[k + 1]) == 0x88 &&
            static_cast<unsigned char>(t[k + 2]) == 0x92) {
            k += 2; // minus sign U+2212
            s += '-';
            continue;
        }
        s += static_cast<char>(c);
    }
    const bool comma = s.find(',') != std::string::npos;
    const bool point = s.find('.') != std::string::npos;
    // With both marks present, "1.234,5" could mean grouping or a decimal mark, so it is refused
    // rather than guessed. Text made of blanks alone is empty by now and is no number either.
    if (s.empty() || (comma && point))
        return std::nullopt;
    // Both spellings reach the conversion in one form: "3.5" and "3,5" are each passed on as
    // "3,5".
    if (point)
        for (char& c : s)
            if (c == '.')
                c = ',';
    try {
        return textToDouble(s);
    } catch (const KolveraError&) {
        return std::nullopt;
    }
}

std::string readSetCode(CsvRowReader& reader, std::vector<std::string>& cells, TextLookup lookup) {
    int line = 0;
    const bool any = reader.next(cells, line);
    // The order of the tests matters: cells is looked at only when a row was read, and the second
    // cell only when there is one. The label is folded but the constant is not, so kSetCodeCell
    // has to stay in its folded form.
    if (!any || foldedLabel(cells[0]) != kSetCodeCell || cells.size() < 2 ||
        trimTableCell(cells[1]).empty())
        refuse(any ? line : 1, 1,
               tablePlace(any ? line : 1, 1, lookup) +
                   lookup(QT_TRANSLATE_NOOP("Kolvera",
                                            "brak kodu zestawu: pierwszy wiersz pliku zestawu "
                                            "to „zestaw;KOD” (plik nie pochodzi z zestawu "
                                            "Kolvery albo usunięto ten wiersz)")));
    return std::string(trimTableCell(cells[1]));
}

// Must be called right after readSetCode, since it takes the reader's next row as the header. For
// each wanted name it scans the whole row instead of stopping at the first match, which is how a
// repeated column is noticed, even an optional one. Columns nobody asked for are passed over.
TableColumns::TableColumns(CsvRowReader& reader, std::vector<std::string>& cells,
                           std::initializer_list<std::string_view> wanted,
                           std::size_t firstOptional, TextLookup lookup)
    : m_columns(wanted.size(), 0) {
    int line = 0;
    if (!reader.next(cells, line))
        refuse(0, 0,
               lookup(QT_TRANSLATE_NOOP("Kolvera", "Brak wiersza nagłówka pod wierszem zestawu.")));
    std::size_t k = 0;
    for (const std::string_view name : wanted) {
        const std::string folded = foldedLabel(name);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (foldedLabel(cells[c]) != folded)
                continue;
            // Counting from 1 leaves 0 free to mean "not found", which the duplicate test, has()
            // and text() rely on.
            const int column = static_cast<int>(c) + 1;
            if (m_columns[k] != 0)
                refuse(line, column,
                       tablePlace(line, column, lookup) +
                           fillArgs(lookup(QT_TRANSLATE_NOOP(
                                        "Kolvera",
                                        "kolumna %1 podana drugi raz (pierwszy raz w kolumnie %2)")),
                                    {quotedCell(name, lookup), std::to_string(m_columns[k])}));
            m_columns[k] = column;
        }
        if (m_columns[k] == 0 && k < firstOptional)
            refuse(line, 0,
                   tablePlace(line, 0, lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "brak kolumny %1 (nagłówek to %2)")),
                                {quotedCell(name, lookup), [&] {
                                     std::string all;
                                     for (const std::string_view n : wanted)
                                         all += (all.empty() ? "" : ";") + std::string(n);
                                     return all;
                                 }()}));
        ++k;
    }
}

std::string TableColumns::text(const std::vector<std::string>& cells, std::size_t k) const {
    const int c = m_columns[k];
    // An absent optional column and a row that ends early both give empty text, so callers need
    // one test for a missing cell.
    if (c <= 0 || static_cast<std::size_t>(c) > cells.size())
        return {};
    return std::string(trimTableCell(cells[static_cast<std::size_t>(c) - 1]));
}

double TableColumns::number(const std::vector<std::string>& cells, std::size_t k, int line,
                            TextLookup lookup) const {
    const std::string t = text(cells, k);
    const std::optional<double> v = answerNumber(t);
    if (!v)
        refuse(line, at(k),
               tablePlace(line, at(k), lookup) +
                   (t.empty() ? lookup(QT_TRANSLATE_NOOP("Kolvera", "pusta komórka, a potrzebna jest liczba"))
                              : fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "%1 nie jest liczbą")),
                                         {quotedCell(t, lookup)})));
    return *v;
}

int TableColumns::wholeNumber(const std::vector<std::string>& cells, std::size_t k, int line,
                              int low, int high, TextLookup lookup) const {
    const std::string t = text(cells, k);
    int v = 0;
    // Nine digits at most keep the sum within a 32-bit int (999999999 is below 2147483647), so the
    // range test sees the true value. Signs, inner blanks and decimals such as "100,0" are
    // refused.
    bool ok = !t.empty() && t.size() <= 9;
    for (const char c : t) {
        ok = ok && c >= '0' && c <= '9';
        // Builds the number digit by digit: "207" goes through 2, 20 and 207. After the first bad
        // character v stays as it is and ok remains false.
        v = ok ? v * 10 + (c - '0') : v;
    }
    if (!ok || v < low || v > high)
        refuse(line, at(k),
               tablePlace(line, at(k), lookup) +
                   fillArgs(lookup(QT_TRANSLATE_NOOP(
                                "Kolvera", "%1 nie jest liczbą całkowitą od %2 do %3")),
                            {quotedCell(t, lookup), std::to_string(low), std::to_string(high)}));
    return v;
}

KeyTable parseKeyCsv(std::string_view bytes, TextLookup lookup) {
    CsvRowReader reader(bytes, kSeparator, lookup);
    std::vector<std::string> cells;
    int line = 0;
    KeyTable key;
    key.code = readSetCode(reader, cells, lookup);
    // The numbers given to columns below are positions in this list, not in the file: 0 is the ID
    // and 5 the tolerance. With firstOptional at 6, all six are required.
    const TableColumns columns(
        reader, cells,
        {kIdColumn, kScenarioColumn, kStepsColumn, kFigureColumn, kValueColumn, kToleranceColumn},
        6, lookup);
    // Maps student, scenario and figure to the line that first gave them. The step count is left
    // out, so the same figure with another number of steps is still a repeat.
    std::map<std::tuple<std::string, std::string, std::string>, int> seen;
    while (reader.next(cells, line)) {
        KeyRow row;
        row.line = line;
        row.id = columns.text(cells, 0);
        row.scenario = columns.text(cells, 1);
        row.figure = columns.text(cells, 3);
        // Only the text columns need this test; wholeNumber and number refuse an empty cell
        // themselves.
        for (const std::size_t c : {0u, 1u, 3u})
            if (columns.text(cells, c).empty())
                refuse(line, columns.at(c),
                       tablePlace(line, columns.at(c), lookup) +
                           lookup(QT_TRANSLATE_NOOP("Kolvera", "pusta komórka")));
        row.steps = columns.wholeNumber(cells, 2, line, 1, kKitMaxSteps, lookup);
        row.value = columns.number(cells, 4, line, lookup);
        row.tolerancePercent = columns.number(cells, 5, line, lookup);
        // Written as a negated range so that a NaN, which fails both comparisons, would be refused
        // as well.
        if (!(row.tolerancePercent >= 0 && row.tolerancePercent <= 100))
            refuse(line, columns.at(5),
                   tablePlace(line, columns.at(5), lookup) +
                       lookup(QT_TRANSLATE_NOOP("Kolvera", "tolerancja musi wynosić od 0 do 100 %")));
        // emplace leaves an existing entry alone, so on a repeat the iterator still holds the
        // earlier line for the message. The tuple has its own copies of the strings, so moving the
        // row afterwards does not disturb it.
        const auto [it, fresh] =
            seen.emplace(std::make_tuple(row.id, row.scenario, row.figure), line);
        if (!fresh)
            refuse(line, columns.at(3),
                   tablePlace(line, columns.at(3), lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "ten wiersz powtarza wiersz %1 (ten sam student, "
                                               "scenariusz i wielkość)")),
                                {std::to_string(it->second)}));
        key.rows.push_back(std::move(row));
    }
    if (key.rows.empty())
        refuse(0, 0, lookup(QT_TRANSLATE_NOOP("Kolvera", "Klucz nie zawiera żadnej wielkości.")));
    return key;
}

KeyTable readKeyCsv(const std::string& path, TextLookup lookup) {
    return parseKeyCsv(readTableFile(path, lookup), lookup);
}

} // namespace kolvera
