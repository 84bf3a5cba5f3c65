#pragma once
// Record files: a student's own records of either mechanism, kept the way a spreadsheet
// with Polish regional settings keeps a table, so the file opens, edits and saves there.
//
// The dialect: UTF-8 text (a leading byte-order mark accepted and written), LF or CRLF
// line ends (CRLF written), ";" between cells, numbers with a decimal comma. Line 1 is
// the header: the entry form's labels of the mechanism (either spelling of each label,
// any order, compared trimmed) and optionally a column "Nazwa" with a free-text name.
// Every further line is one record: each cell is the text as typed into the entry form
// and goes through the program's number rule exactly as a typed text would. Cells are
// quoted as spreadsheets quote them ("..." with "" for a quote character; a quoted cell
// may span lines). Empty lines, and lines of empty cells only, are skipped.
//
// A file is read whole and checked before anything uses it: a bad one is refused with a
// RecordFileError whose Polish message names the line and the column.
#include "core/errors.h"
#include "core/filewrite.h"
#include "records/params.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

// Larger files are refused before they are read.
inline constexpr std::uintmax_t kRecordFileMaxBytes = 10u * 1024u * 1024u;
// Header of the optional column with the record's name.
inline constexpr std::string_view kRecordNameColumn = "Nazwa";

// A file refused for its contents (or its size). line and column are 1-based; 0 when
// the fault is not in one line (no record at all, file too large) or not in one cell.
class RecordFileError : public KolveraError {
public:
    RecordFileError(int line, int column, const std::string& message)
        : KolveraError(message), m_line(line), m_column(column) {}
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    int m_line;
    int m_column;
};

// Whether a cell may be empty. An entry form takes a record with empty cells as a form
// with fields not filled in yet (its "OK" asks for them); a run needs every value.
enum class EmptyCells { Refuse, Allow };

// The records of one file in file order, each with its line, its name and its cell
// texts in field order, exactly as written (quotes removed).
class RecordFile {
public:
    explicit RecordFile(Mechanism m = Mechanism::Travel) : m_mechanism(m) {}

    Mechanism mechanism() const { return m_mechanism; }
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }

    // Line of the file where record r begins (0 for a record added in code).
    int line(std::size_t r) const { return m_lines[r]; }
    std::string_view name(std::size_t r) const { return span(r, 0); }
    // Text of field i (0-based, storage order) of record r.
    std::string_view text(std::size_t r, int field) const {
        return span(r, static_cast<std::size_t>(field) + 1);
    }
    // True when some record has a name (the file then has a "Nazwa" column).
    bool hasNames() const { return m_hasNames; }

    // The values of record r by the number rule. Throws ConversionError for an empty
    // cell (possible only in a file read with EmptyCells::Allow).
    MechanismRecord values(std::size_t r) const;

    // Appends a record: `texts` holds one text per field in storage order.
    void add(std::string_view name, const std::vector<std::string>& texts, int line = 0);

private:
    std::string_view span(std::size_t r, std::size_t k) const;

    Mechanism m_mechanism;
    bool m_hasNames = false;
    // Every text back to back (name, then the fields, record after record); m_ends holds
    // where each ends, 1 + field count entries per record. Compact, so that the largest
    // file accepted costs a few times its size in memory.
    std::string m_pool;
    std::vector<std::uint32_t> m_ends;
    std::vector<int> m_lines;
};

// Checks and reads the bytes of a record file. Throws RecordFileError, its message in the
// language of `lookup` (the windows pass the interface's; the runner keeps Polish).
RecordFile parseRecordFile(std::string_view bytes, EmptyCells empty = EmptyCells::Refuse,
                           TextLookup lookup = polishText);

// Reads a file from disk: its size is checked first (at most kRecordFileMaxBytes), then
// parseRecordFile. A file that cannot be read throws KolveraError with the reason.
RecordFile readRecordFile(const std::string& path, EmptyCells empty = EmptyCells::Refuse,
                          TextLookup lookup = polishText);

// The file's bytes: byte-order mark, header ("Nazwa" first when some record has a name,
// then the entry-form labels trimmed, in form order), one line per record, CRLF line
// ends; a cell is quoted when it holds ";", a quote or a line end, and a line whose
// cells are all blank gets its first cell quoted so that it is not read as empty.
std::string formatRecordFile(const RecordFile& file);

// Writes formatRecordFile whole or not at all (core/filewrite.h). Throws KolveraError
// naming the path and the reason.
void writeRecordFile(const std::string& path, const RecordFile& file,
                     TextLookup lookup = polishText);

// How a record is offered for choice: "Wiersz 3: Wariant B" ("Wiersz 3" without a name).
std::string recordChoiceLabel(const RecordFile& file, std::size_t r);

// "mechanizmu jazdy" or "mechanizmu podnoszenia", as the messages about a file name the
// mechanism its columns belong to.
std::string mechanismWords(Mechanism m, TextLookup lookup = polishText);

} // namespace kolvera
