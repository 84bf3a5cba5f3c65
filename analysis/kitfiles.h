#pragma once
// The course kit's files that are tables, for a spreadsheet set to Polish conventions:
// UTF-8 with a byte-order mark, ";" between cells, a decimal comma, CRLF line ends. Each
// begins with the line "zestaw;<code>" (the set's code), so that an answer file is
// never checked against the key of another set; the header follows. Pure: no Qt.
//
//   warianty.csv    the record file (records/recordfile.h): one record per student,
//                   "Nazwa" = the student's ID; it opens in the entry forms and in
//                   kolvera-sim --records
//   klucz.csv       ID;scenariusz;kroki;wielkość;wartość;tolerancja [%]
//   odpowiedzi.csv  ID;scenariusz;kroki;wielkość;wartość - the key's rows with the values
//                   left empty, for the students' answers
//
// The key's values are the shortest texts that read back to the same double, so the key
// file holds the figures exactly; the pages print them as the windows show them.
#include "core/csvrows.h"
#include "core/folderwrite.h"
#include "core/texts.h"
#include "analysis/coursekit.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

inline constexpr const char* kKitRecordsFile = "warianty.csv";
inline constexpr const char* kKitSheetsFile = "karty.pdf";
inline constexpr const char* kKitKeyPdfFile = "klucz.pdf";
inline constexpr const char* kKitKeyCsvFile = "klucz.csv";
inline constexpr const char* kKitAnswersFile = "odpowiedzi.csv";

// The first cell of the line with the set's code, and the columns of the tables.
inline constexpr std::string_view kSetCodeCell = "zestaw";
inline constexpr std::string_view kIdColumn = "ID";
inline constexpr std::string_view kScenarioColumn = "scenariusz";
inline constexpr std::string_view kStepsColumn = "kroki";
inline constexpr std::string_view kFigureColumn = "wielkość";
inline constexpr std::string_view kValueColumn = "wartość";
inline constexpr std::string_view kToleranceColumn = "tolerancja [%]";

std::string kitRecordFile(const CourseSet& set);
std::string keyCsv(const CourseSet& set);
std::string answerTemplateCsv(const CourseSet& set);

// The set's five files in the order they are listed: records, sheets, key (PDF), key
// (CSV), answer template; `sheets` and `key` are the PDFs' bytes (drawing/kitsheets.h).
std::vector<NamedFile> kitFiles(const CourseSet& set, std::string sheets, std::string key);

// One row of a key file, as read back.
struct KeyRow {
    std::string id;
    std::string scenario; // as in the file ("rozruch", ...)
    int steps = 0;
    std::string figure;   // as in the file ("M max [Nm]", ...)
    double value = 0;
    double tolerancePercent = 0;
    int line = 0;         // of the key file
};

struct KeyTable {
    std::string code;
    std::vector<KeyRow> rows; // in file order
};

// The key as the checker reads it (klucz.csv, or a copy the teacher edited in a
// spreadsheet: columns in any order, more columns ignored, a tolerance changed per row).
// Throws TableFileError naming the line and the column: no set code, a missing column,
// a cell that is not a number, a tolerance outside 0..100, a row given twice.
KeyTable parseKeyCsv(std::string_view bytes, TextLookup lookup = polishText);
KeyTable readKeyCsv(const std::string& path, TextLookup lookup = polishText);

// A number as a student types it into a spreadsheet: a decimal comma or a point, blanks
// (also the no-break ones) between groups of digits, the minus sign "−" as "-"; then the
// program's number rule. nullopt for anything else, and for both a comma and a point.
std::optional<double> answerNumber(std::string_view text);

// ---- reading the kit's tables (the key and the answers share it)

// The set's code from the first row, "zestaw;<code>". Throws TableFileError when the
// first row is something else.
std::string readSetCode(CsvRowReader& reader, std::vector<std::string>& cells,
                        TextLookup lookup = polishText);

// Where the columns a reader wants stand in the header row (names compared trimmed,
// without regard to case and Polish letters), and their cells in a data row.
class TableColumns {
public:
    // The header row; `wanted` in the order the reader asks for them, those from
    // `firstOptional` on may be absent. Throws TableFileError for a wanted column that
    // is missing or given twice.
    TableColumns(CsvRowReader& reader, std::vector<std::string>& cells,
                 std::initializer_list<std::string_view> wanted, std::size_t firstOptional,
                 TextLookup lookup = polishText);

    // The 1-based column of wanted column k; 0 when an optional one is absent.
    int at(std::size_t k) const { return m_columns[k]; }
    bool has(std::size_t k) const { return m_columns[k] > 0; }
    // The trimmed text of column k in a data row (empty when the row is shorter).
    std::string text(const std::vector<std::string>& cells, std::size_t k) const;
    // The number in column k (answerNumber); throws TableFileError when it is none.
    double number(const std::vector<std::string>& cells, std::size_t k, int line,
                  TextLookup lookup = polishText) const;
    // A whole number low..high in column k; throws TableFileError otherwise.
    int wholeNumber(const std::vector<std::string>& cells, std::size_t k, int line, int low,
                    int high, TextLookup lookup = polishText) const;

private:
    std::vector<int> m_columns;
};

// A number for the key files: the shortest text that reads back to the same double, with
// a decimal comma.
std::string keyNumberText(double value);

} // namespace kolvera
