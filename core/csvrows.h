#pragma once
// Reading a table a spreadsheet saved as CSV: UTF-8 (a leading byte-order mark skipped),
// LF or CRLF line ends, cells between one separator character, a cell in quotes when it
// holds the separator, a quote ("" inside) or a line end. Rows come one at a time, so a
// large file costs no more memory than its largest row; every fault is refused with the
// line and the column where it is, in the language of the lookup. The course kit's files
// (student lists, keys, answers) are read with it.
#include "core/errors.h"
#include "core/texts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

// A table file refused for its contents. line and column are 1-based; 0 when the fault
// is not in one line (an empty file, a file too large) or not in one cell.
class TableFileError : public KolveraError {
public:
    TableFileError(int line, int column, const std::string& message)
        : KolveraError(message), m_line(line), m_column(column) {}
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    int m_line;
    int m_column;
};

// Tables larger than this are refused before they are read.
inline constexpr std::uintmax_t kTableFileMaxBytes = 10u * 1024u * 1024u;
// A row with more cells is refused (no table of the program has nearly as many).
inline constexpr std::size_t kTableMaxCells = 256;

class CsvRowReader {
public:
    // `bytes` must outlive the reader. A UTF-16 file is refused at once.
    CsvRowReader(std::string_view bytes, char separator, TextLookup lookup = polishText);

    // The next row that is not empty (an empty line, or unquoted blank cells only, as
    // spreadsheets write ";;;" for an empty row): false at the end of the file. `line` is
    // the line the row begins on.
    bool next(std::vector<std::string>& cells, int& line);

private:
    bool atLineEnd() const;
    void endOfLine();
    void appendCharacter(std::string& text, int column);
    void plainCell(std::string& text, int column);
    void quotedCell(std::string& text, int column);

    std::string_view m_s;
    char m_separator;
    TextLookup m_lookup;
    std::size_t m_p = 0;
    int m_line = 1;
};

// "Wiersz 5, kolumna 3: " ("Wiersz 5: " for column 0): where a message about a table
// points, in the lookup's language.
std::string tablePlace(int line, int column, TextLookup lookup = polishText);
// A cell's text as such a message quotes it: in the language's quotation marks, cut
// after a few dozen characters.
std::string quotedCell(std::string_view text, TextLookup lookup = polishText);

// Reads a whole file of at most kTableFileMaxBytes. Throws KolveraError naming the path
// and the reason when it cannot be read, and TableFileError (line 0) when it is larger.
std::string readTableFile(const std::string& path, TextLookup lookup = polishText);

// `text` without blanks (spaces, tabs) at either end.
std::string_view trimTableCell(std::string_view text);

} // namespace kolvera
