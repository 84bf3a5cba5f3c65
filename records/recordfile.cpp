/*
 * Reads and writes record files: UTF-8 text with semicolons between cells, a header row of field
 * captions and one record per row. readRecordFile loads the bytes and passes them to
 * parseRecordFile, where a CellReader splits rows, readHeader derives the mechanism and the
 * meaning of the columns, and checked rows go into a RecordFile in field order. That object keeps
 * the texts of the cells, so values() converts them on request and formatRecordFile writes the
 * same texts back. Faults in the content end in refuse, which throws with a line and a column.
 */
#include "records/recordfile.h"

#include "core/csvcell.h"
#include "core/filewrite.h"
#include "core/platform.h"
#include "records/labels.h"
#include "records/numconv.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace kolvera {

namespace {

// A semicolon leaves the comma free for decimals, so a number such as 3,3 fits in a cell without
// quotation marks.
constexpr char kSeparator = ';';
// Header cells looked at before "too many columns": every field of the larger record,
// the name, and room to name an unknown or repeated column among them.
constexpr std::size_t kMaxHeaderCells = 64;
// The refusal of a file too large, from its size alone or from its bytes.
constexpr const char* kTooLarge =
    QT_TRANSLATE_NOOP("Kolvera", "Plik jest za duży (ponad 10 MB): to nie jest plik danych Kolvery");
// A cell quoted in a message is cut to this many characters.
constexpr std::size_t kQuotedCellChars = 40;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Length of the UTF-8 sequence starting at s[p], or 0 when it is not a valid one (an
// overlong form, a surrogate, beyond U+10FFFF, cut off) or is the NUL character (no
// text file has it).
std::size_t utf8Length(std::string_view s, std::size_t p) {
    // Reads relative to p without a check, so p must be inside the text and each further byte may
    // be read only after the length test below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[p + k]); };
    const unsigned char c = byte(0);
    if (c < 0x80)
        return c == 0 ? 0 : 1;
    std::size_t n = 0;
    // The narrowed ranges drop what the lead byte alone lets through: E0 needs at least A0 and F0
    // at least 90 (shorter forms exist below that), ED stops at 9F (surrogates follow) and F4 at
    // 8F (U+10FFFF is the last code point).
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        // Bytes 80..BF only continue a sequence, C0 and C1 could only start overlong forms, and
        // F5..FF start nothing valid.
        return 0;
    }
    // Must come before byte(1) is read: a lead byte at the very end of the text has no second
    // byte.
    if (p + n > s.size())
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return n;
}

// A cell text as a message quotes it: cut after a few dozen characters, in the quotation
// marks of the message's language.
std::string quote(std::string_view text, TextLookup lookup) {
    // Counts characters, not bytes, so the cut does not split a valid letter: forty times "ą" is
    // 80 bytes and is quoted whole. An invalid byte counts as one character, which keeps the loop
    // moving.
    std::size_t p = 0;
    std::size_t chars = 0;
    while (p < text.size() && chars < kQuotedCellChars) {
        const std::size_t n = utf8Length(text, p);
        p += n == 0 ? 1 : n;
        ++chars;
    }
    std::string q(text.substr(0, p));
    if (p < text.size())
        q += "…";
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "„%1”")), {q});
}

// "Wiersz 5, kolumna 3 („Masa wozka [kg]”): " - where a message points.
std::string where(TextLookup lookup, int line, int column, std::string_view label = {}) {
    const std::string l = std::to_string(line);
    // A column of 0 means that the message concerns the whole line.
    if (column <= 0)
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Wiersz %1: ")), {l});
    const std::string c = std::to_string(column);
    if (label.empty())
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Wiersz %1, kolumna %2: ")), {l, c});
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Wiersz %1, kolumna %2 (%3): ")),
                    {l, c, quote(label, lookup)});
}

// Never returns, so callers need no code path after it. Line and column travel in the exception
// beside the text; 0 stands for a fault not tied to a line or column.
[[noreturn]] void refuse(int line, int column, const std::string& message) {
    throw RecordFileError(line, column, message);
}

// "18 komórek", "2 komórki", "1 komórkę": a count with the noun's Polish form (as the
// object of "ma"); each form is a text of its own, so that English has "1 cell", "2 cells".
std::string counted(std::size_t n, TextLookup lookup, const char* one, const char* few,
                    const char* many) {
    // The last digit picks the form, except that 12 to 14 take the "many" form in every hundred: 2
    // and 22 are "few", while 5, 12, 21 and 112 are "many". Only 1 itself takes the singular.
    const std::size_t units = n % 10;
    const std::size_t tens = n % 100;
    const bool isFew = units >= 2 && units <= 4 && (tens < 12 || tens > 14);
    return fillArgs(lookup(n == 1 ? one : isFew ? few : many), {std::to_string(n)});
}

std::string cellCount(std::size_t n, TextLookup lookup) {
    return counted(n, lookup, QT_TRANSLATE_NOOP("Kolvera", "%1 komórkę"),
                   QT_TRANSLATE_NOOP("Kolvera", "%1 komórki"),
                   QT_TRANSLATE_NOOP("Kolvera", "%1 komórek"));
}

std::string columnCount(std::size_t n, TextLookup lookup) {
    return counted(n, lookup, QT_TRANSLATE_NOOP("Kolvera", "%1 kolumnę"),
                   QT_TRANSLATE_NOOP("Kolvera", "%1 kolumny"),
                   QT_TRANSLATE_NOOP("Kolvera", "%1 kolumn"));
}

// The quoted flag outlives the quotation marks, because an empty cell written as "" makes its row
// count as data, while a bare empty cell does not.
struct Cell {
    std::string text;
    bool quoted = false;
};

// Splits the text into rows of cells the way spreadsheets write them.
class CellReader {
public:
    // Keeps a view, not a copy, so the text must outlive the reader.
    CellReader(std::string_view text, TextLookup lookup) : m_s(text), m_lookup(lookup) {}

    bool atEnd() const { return m_p >= m_s.size(); }
    // The line where the next row starts, when asked between rows. Callers store it before row(),
    // which moves it on.
    int line() const { return m_line; }

    // The cells of the next row into cells[0..count). A row with more than maxCells
    // cells is refused with tooMany(column of the first cell too many).
    template <class TooMany>
    std::size_t row(std::vector<Cell>& cells, std::size_t maxCells, TooMany tooMany) {
        // The caller's vector is reused from row to row and never shrinks, which spares
        // allocations. Only the first count cells belong to this row; those behind them may hold
        // older text.
        std::size_t count = 0;
        for (;;) {
            // Tested before the cell is read: with maxCells 2, the row "a;b;c" calls tooMany(3)
            // without looking at c. The callback has to throw, since the limit is met only once
            // and the loop would otherwise run past it.
            if (count == maxCells)
                tooMany(static_cast<int>(count) + 1);
            if (cells.size() <= count)
                cells.emplace_back();
            Cell& cell = cells[count];
            const int column = static_cast<int>(count) + 1;
            cell.text.clear();
            // A quotation mark opens a quoted cell only as its very first character; after a blank
            // or a letter it is ordinary text.
            cell.quoted = m_p < m_s.size() && m_s[m_p] == '"';
            if (cell.quoted)
                quotedCell(cell.text, column);
            else
                plainCell(cell.text, column);
            ++count;
            // Must precede the look at m_s[m_p]. A separator as the last character still yields a
            // cell: "a;" goes round the loop once more and gives two cells, the second empty.
            if (atEnd())
                return count;
            if (m_s[m_p] == kSeparator) {
                ++m_p;
                continue;
            }
            endOfLine();
            return count;
        }
    }

private:
    // At a line end (LF or CRLF) or at a CR that ends the text.
    bool atLineEnd() const {
        if (m_s[m_p] == '\n')
            return true;
        // A CR in the middle of a line is ordinary text. The caller must make sure that m_p is
        // still inside the text.
        return m_s[m_p] == '\r' && (m_p + 1 == m_s.size() || m_s[m_p + 1] == '\n');
    }

    // Consumes one line end as a unit, so CRLF counts as one line. A lone CR at the end of the
    // text is consumed without counting.
    void endOfLine() {
        if (m_s[m_p] == '\r')
            ++m_p;
        if (m_p < m_s.size() && m_s[m_p] == '\n') {
            ++m_p;
            ++m_line;
        }
    }

    void appendCharacter(std::string& text, int column) {
        // Moves by whole characters, so encoding is checked in quoted and plain cells alike, and
        // the first bad byte is reported with its own line and column.
        const std::size_t n = utf8Length(m_s, m_p);
        if (n == 0)
            refuse(m_line, column,
                   where(m_lookup, m_line, column) +
                       m_lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                  "plik nie jest tekstem w kodowaniu UTF-8 "
                                                  "(zapisz go w arkuszu jako „CSV UTF-8”)")));
        // Only a quoted cell can bring a line end here, as plainCell stops before it. Counting it
        // keeps later line numbers in step with the file.
        if (m_s[m_p] == '\n')
            ++m_line;
        text.append(m_s.substr(m_p, n));
        m_p += n;
    }

    void plainCell(std::string& text, int column) {
        while (m_p < m_s.size() && m_s[m_p] != kSeparator && !atLineEnd())
            appendCharacter(text, column);
    }

    // "..." with "" standing for one quote character; line ends inside belong to the text.
    void quotedCell(std::string& text, int column) {
        // Remembered because an unclosed quotation runs to the end of the text; the message should
        // point at the cell where it began, not at the last line.
        const int openedAt = m_line;
        ++m_p;
        for (;;) {
            if (m_p >= m_s.size())
                refuse(openedAt, column,
                       where(m_lookup, openedAt, column) +
                           m_lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                      "cudzysłów otwarty w tej komórce nie "
                                                      "został zamknięty do końca pliku")));
            if (m_s[m_p] == '"') {
                // The pair is tested before a single mark is taken as the end: "a""b" in the file
                // reads as a"b.
                if (m_p + 1 < m_s.size() && m_s[m_p + 1] == '"') {
                    text += '"';
                    m_p += 2;
                    continue;
                }
                ++m_p;
                break;
            }
            appendCharacter(text, column);
        }
        // Only a separator, a line end or the end of the text may follow the closing mark. Even a
        // blank there is refused.
        if (m_p < m_s.size() && m_s[m_p] != kSeparator && !atLineEnd())
            refuse(m_line, column,
                   where(m_lookup, m_line, column) +
                       m_lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                  "po zamykającym cudzysłowie są jeszcze znaki "
                                                  "(cudzysłów w środku komórki zapisuje się "
                                                  "podwójnie: \"\")")));
    }

    std::string_view m_s;
    TextLookup m_lookup;
    std::size_t m_p = 0;
    int m_line = 1;
};

// An empty line, or one of blank unquoted cells only (spreadsheets write ";;;" for an
// empty row inside the table).
bool isEmptyRow(const std::vector<Cell>& cells, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        if (cells[k].quoted)
            return false;
        for (const char c : cells[k].text)
            if (!isBlank(c))
                return false;
    }
    return true;
}

// What each header column holds: a field index, or the name.
constexpr int kNameColumn = -1;

// The two vectors run in parallel, with one entry per column in the order of the file.
struct Header {
    Mechanism mechanism = Mechanism::Travel;
    std::vector<int> columns;        // field index or kNameColumn, per column
    std::vector<std::string> labels; // the header texts trimmed, per column
    int line = 1;
};

Header readHeader(CellReader& reader, std::vector<Cell>& cells, TextLookup lookup) {
    Header h;
    std::size_t count = 0;
    // Empty rows above the header are skipped, and h.line ends up as the line of the row actually
    // used. The end test comes first, so a file of nothing but empty rows is refused as empty.
    do {
        if (reader.atEnd())
            refuse(1, 0,
                   lookup(QT_TRANSLATE_NOOP("Kolvera",
                                            "Plik jest pusty: brak wiersza nagłówka z nazwami "
                                            "kolumn (etykietami pól formularza)")));
        h.line = reader.line();
        count = reader.row(cells, kMaxHeaderCells, [&](int column) {
            refuse(h.line, column,
                   where(lookup, h.line, column) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera",
                                    "za dużo kolumn (rekord ma najwyżej %1 pól i kolumnę „Nazwa”)")),
                                {std::to_string(fieldCount(Mechanism::Hoisting))}));
        });
    } while (isEmptyRow(cells, count));

    // The header alone tells the mechanism: the one whose labels it uses.
    std::array<std::size_t, 2> known{};
    // A first pass only counts how many columns each mechanism recognises. A caption that both use
    // counts for both and so does not tip the balance.
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view label = trimBlanks(cells[k].text);
        if (label == kRecordNameColumn)
            continue;
        known[0] += fieldByLabel(Mechanism::Travel, label).has_value();
        known[1] += fieldByLabel(Mechanism::Hoisting, label).has_value();
    }
    // A tie goes to travel, also when no caption is known at all; the second pass then refuses the
    // first unknown column.
    h.mechanism = known[1] > known[0] ? Mechanism::Hoisting : Mechanism::Travel;
    const Mechanism other =
        h.mechanism == Mechanism::Travel ? Mechanism::Hoisting : Mechanism::Travel;

    // Holds the 1-based column where each field was found, with 0 for not yet. The same value
    // detects repeats, names the first place in the message and reveals missing fields.
    std::vector<int> columnOfField(static_cast<std::size_t>(fieldCount(h.mechanism)), 0);
    int nameColumn = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const int column = static_cast<int>(k) + 1;
        const std::string label(trimBlanks(cells[k].text));
        h.labels.push_back(label);
        if (label == kRecordNameColumn) {
            if (nameColumn != 0)
                refuse(h.line, column,
                       where(lookup, h.line, column) +
                           fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                             "kolumna „Nazwa” podana drugi raz "
                                                             "(pierwszy raz w kolumnie %1)")),
                                    {std::to_string(nameColumn)}));
            nameColumn = column;
            h.columns.push_back(kNameColumn);
            continue;
        }
        const std::optional<int> field = fieldByLabel(h.mechanism, label);
        if (!field) {
            std::string message =
                where(lookup, h.line, column) +
                fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "nieznana kolumna %1")),
                         {quote(label, lookup)});
            // A caption of the other mechanism gets its own hint, since a mixed header is a
            // different mistake from a misspelt one.
            if (fieldByLabel(other, label))
                message += fillArgs(
                    lookup(QT_TRANSLATE_NOOP("Kolvera", " (to pole %1, a pozostałe kolumny są %2)")),
                    {mechanismWords(other, lookup), mechanismWords(h.mechanism, lookup)});
            else
                message += lookup(QT_TRANSLATE_NOOP(
                    "Kolvera", " (nagłówek to etykiety pól formularza i ewentualnie „Nazwa”)"));
            refuse(h.line, column, message);
        }
        int& seen = columnOfField[static_cast<std::size_t>(*field)];
        if (seen != 0)
            refuse(h.line, column,
                   where(lookup, h.line, column) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                         "kolumna %1 podana drugi raz (pierwszy "
                                                         "raz w kolumnie %2)")),
                                {quote(label, lookup), std::to_string(seen)}));
        seen = column;
        h.columns.push_back(*field);
    }
    // Columns may stand in any order, but every field needs one. The first gap in storage order is
    // reported, with line but no column, as there is none to point at.
    for (int i = 0; i < fieldCount(h.mechanism); ++i)
        if (columnOfField[static_cast<std::size_t>(i)] == 0)
            refuse(h.line, 0,
                   where(lookup, h.line, 0) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "brak kolumny %1 (%2)")),
                                {quote(trimBlanks(entryFormLabel(h.mechanism, i)), lookup),
                                 mechanismWords(h.mechanism, lookup)}));
    return h;
}

std::string trimmed(std::string_view s) {
    return std::string(trimBlanks(s));
}

} // namespace

// ---- RecordFile ----------------------------------------------------------------------

std::string_view RecordFile::span(std::size_t r, std::size_t k) const {
    // Each record takes one slot for its name and one per field, all in one pool where m_ends
    // holds the end of each slot. A travel record takes 20 slots, so record 1 has its name in slot
    // 20, which begins at m_ends[19]. The very first slot begins at 0. The view points into the
    // pool and may dangle after add().
    const std::size_t stride = static_cast<std::size_t>(fieldCount(m_mechanism)) + 1;
    const std::size_t at = r * stride + k;
    const std::size_t begin = at == 0 ? 0 : m_ends[at - 1];
    return std::string_view(m_pool).substr(begin, m_ends[at] - begin);
}

// Converts anew on each call. A field stored as empty text, which parsing allows unless told to
// refuse it, makes textToDouble throw ConversionError here.
MechanismRecord RecordFile::values(std::size_t r) const {
    MechanismRecord record;
    record.mechanism = m_mechanism;
    for (int i = 0; i < record.fieldCount(); ++i)
        record.field(i) = textToDouble(text(r, i));
    return record;
}

void RecordFile::add(std::string_view name, const std::vector<std::string>& texts, int line) {
    // A wrong number of texts would shift the slots of every later record, because span() computes
    // positions from a fixed stride.
    if (texts.size() != static_cast<std::size_t>(fieldCount(m_mechanism)))
        throw std::invalid_argument("a record needs one text per field");
    const auto push = [this](std::string_view s) {
        // Slot ends are stored in 32 bits, so the pool must not grow beyond that range; the test
        // runs before anything is appended.
        if (m_pool.size() + s.size() > UINT32_MAX)
            throw std::length_error("record file too large");
        m_pool += s;
        m_ends.push_back(static_cast<std::uint32_t>(m_pool.size()));
    };
    push(name);
    for (const std::string& t : texts)
        push(t);
    m_lines.push_back(line);
    // Once set it stays set: a single named record gives the whole file a name column when
    // written.
    m_hasNames = m_hasNames || !name.empty();
}

// ---- reading -------------------------------------------------------------------------

RecordFile parseRecordFile(std::string_view bytes, EmptyCells empty, TextLookup lookup) {
    if (bytes.size() > kRecordFileMaxBytes)
        refuse(0, 0, lookup(kTooLarge));
    // These bytes cannot occur in UTF-8 and would be refused later anyway; testing here gives a
    // message that names the actual encoding.
    if (bytes.size() >= 2 &&
        ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        refuse(1, 1,
               where(lookup, 1, 1) +
                   lookup(QT_TRANSLATE_NOOP("Kolvera",
                                            "plik jest w kodowaniu UTF-16, a nie UTF-8 (zapisz "
                                            "go w arkuszu jako „CSV UTF-8”)")));
    // The mark has to go before reading, or it would become part of the first caption and make
    // that column unknown.
    if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        bytes.remove_prefix(kUtf8ByteOrderMark.size());

    CellReader reader(bytes, lookup);
    std::vector<Cell> cells;
    const Header header = readHeader(reader, cells, lookup);
    const std::size_t columns = header.columns.size();
    const auto labelOf = [&](std::size_t k) { return std::string_view(header.labels[k]); };

    RecordFile file(header.mechanism);
    // Reused for each row without clearing: readHeader guarantees exactly one column per field, so
    // every element is overwritten before add() copies it.
    std::vector<std::string> texts(static_cast<std::size_t>(fieldCount(header.mechanism)));
    while (!reader.atEnd()) {
        const int line = reader.line();
        const std::size_t count = reader.row(cells, columns, [&](int column) {
            refuse(line, column,
                   where(lookup, line, column) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                         "za dużo komórek (nagłówek ma %1)")),
                                {columnCount(columns, lookup)}));
        });
        // Comes before the count test, so that a short row of separators only is skipped rather
        // than refused for missing cells.
        if (isEmptyRow(cells, count))
            continue;
        if (count < columns) {
            // Points at the first missing cell: with 20 columns and 18 cells it is column 19,
            // named by its caption from the header.
            const int column = static_cast<int>(count) + 1;
            refuse(line, column,
                   where(lookup, line, column, labelOf(count)) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                         "brak komórki (wiersz ma %1, a nagłówek "
                                                         "%2)")),
                                {cellCount(count, lookup), columnCount(columns, lookup)}));
        }
        std::string_view name;
        for (std::size_t k = 0; k < columns; ++k) {
            const int field = header.columns[k];
            const std::string& text = cells[k].text;
            if (field == kNameColumn) {
                // A view into the reused cells, valid until the next row is read; add() copies the
                // characters before that.
                name = text;
                continue;
            }
            const int column = static_cast<int>(k) + 1;
            // Only a truly empty cell is governed by the setting. A cell of blanks goes to the
            // conversion and is refused as not being a number.
            if (text.empty()) {
                if (empty == EmptyCells::Refuse)
                    refuse(line, column,
                           where(lookup, line, column, labelOf(k)) +
                               lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                        "pusta komórka, a potrzebna jest liczba")));
            } else {
                // The conversion serves as a check and its result is dropped. The text is kept as
                // typed, so "3,30" is not turned into "3,3".
                try {
                    (void)textToDouble(text);
                } catch (const ConversionError&) {
                    refuse(line, column,
                           where(lookup, line, column, labelOf(k)) +
                               fillArgs(lookup(QT_TRANSLATE_NOOP(
                                            "Kolvera", "%1 nie jest liczbą (liczbę pisze się z "
                                                       "przecinkiem dziesiętnym, np. 3,3)")),
                                        {quote(text, lookup)}));
                } catch (const FloatingPointError& e) {
                    // For numbers that parse but exceed a double, such as 1e400 where long double
                    // has a wider range. A value beyond long double as well, such as 1e5000,
                    // raises ConversionError and gets the message above.
                    refuse(line, column,
                           where(lookup, line, column, labelOf(k)) +
                               fillArgs(lookup(QT_TRANSLATE_NOOP(
                                            "Kolvera", "liczba %1 jest poza zakresem (%2)")),
                                        {quote(text, lookup), e.what()}));
                }
            }
            // Stored by field number, not by column, so from here on the order of the columns in
            // the file no longer matters.
            texts[static_cast<std::size_t>(field)] = text;
        }
        file.add(name, texts, line);
    }
    if (file.empty())
        refuse(0, 0,
               lookup(QT_TRANSLATE_NOOP("Kolvera", "Plik nie zawiera żadnego rekordu: pod "
                                                   "wierszem nagłówka nie ma wiersza z danymi")));
    return file;
}

// Failures to reach or read the file are thrown as KolveraError with the path, while an oversized
// file or bad content goes through refuse.
RecordFile readRecordFile(const std::string& path, EmptyCells empty, TextLookup lookup) {
    namespace fs = std::filesystem;
    // Only builds the exception; each caller throws it.
    const auto unreadable = [&](const std::string& reason) {
        return KolveraError(fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można odczytać pliku „%1”: %2")),
            {path, reason}));
    };
    // The path is UTF-8; the system may want another form (UTF-16 on Windows).
    fs::path file;
    try {
        file = platform::fsPath(path);
    } catch (const std::system_error& e) {
        throw unreadable(systemErrorText(platform::failureOf(e.code()), lookup));
    }
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec)
        throw unreadable(systemErrorText(platform::failureOf(ec), lookup));
    // Turns away directories and devices before their size is asked for or they are opened. A link
    // is judged by its target.
    if (!fs::is_regular_file(status))
        throw KolveraError(fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "„%1” nie jest zwykłym plikiem")), {path}));
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec)
        throw unreadable(systemErrorText(platform::failureOf(ec), lookup));
    // Refuses by size before memory is reserved for the content.
    if (size > kRecordFileMaxBytes)
        refuse(0, 0, lookup(kTooLarge));

    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw unreadable(systemErrorText(errno, lookup));
    // At most one byte more than allowed: a file that grew meanwhile is still refused
    // without reading it all.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    // Asking for one byte more than the size normally runs into the end of the file, which sets
    // the fail state. That is expected, so only bad() is tested afterwards.
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        throw unreadable(lookup(QT_TRANSLATE_NOOP("Kolvera", "błąd odczytu")));
    // Cuts the buffer to what was read; the zero bytes left behind it would be refused as invalid
    // text.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return parseRecordFile(bytes, empty, lookup);
}

// ---- writing -------------------------------------------------------------------------

namespace {

bool blankOnly(std::string_view s) {
    for (const char c : s)
        if (!isBlank(c))
            return false;
    return true;
}

} // namespace

std::string formatRecordFile(const RecordFile& file) {
    const Mechanism m = file.mechanism();
    const int fields = fieldCount(m);
    const bool names = file.hasNames();
    std::string out(kUtf8ByteOrderMark);
    std::vector<std::string_view> line;
    // Writes whatever the shared vector holds at the time of the call, so it must be filled anew
    // for each row.
    const auto writeLine = [&out, &line] {
        bool allBlank = true;
        for (const std::string_view cell : line)
            allBlank = allBlank && blankOnly(cell);
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k > 0)
                out += kSeparator;
            // The reader skips a row of blank unquoted cells, so a record with nothing but blanks
            // would vanish when read back. The last argument marks the first cell of such a row
            // for that reason.
            appendCsvCell(out, line[k], kSeparator, allBlank && k == 0);
        }
        out += "\r\n";
    };
    // Owns the trimmed captions while the row of views refers to them, so it must stay unchanged
    // until the header is written.
    std::vector<std::string> header;
    if (names)
        header.emplace_back(kRecordNameColumn);
    for (int i = 0; i < fields; ++i)
        header.push_back(trimmed(entryFormLabel(m, i)));
    line.assign(header.begin(), header.end());
    writeLine();
    for (std::size_t r = 0; r < file.size(); ++r) {
        line.clear();
        // Once the file has a name column, a record without a name still gets its empty cell;
        // otherwise its values would move one column to the left.
        if (names)
            line.push_back(file.name(r));
        for (int i = 0; i < fields; ++i)
            line.push_back(file.text(r, i));
        writeLine();
    }
    return out;
}

void writeRecordFile(const std::string& path, const RecordFile& file, TextLookup lookup) {
    // The whole text is formatted before the write begins, so a failure in formatting leaves the
    // target file untouched.
    writeFileWhole(path, formatRecordFile(file), lookup);
}

// Uses the line in the file, not the position in the list, so skipped empty rows leave gaps: the
// first record may be "Wiersz 3". The name follows after a colon when there is one.
std::string recordChoiceLabel(const RecordFile& file, std::size_t r) {
    std::string label = "Wiersz " + std::to_string(file.line(r));
    if (!file.name(r).empty()) {
        label += ": ";
        label += file.name(r);
    }
    return label;
}

// The words are in the genitive case because the messages put them after a noun, as in "to pole
// mechanizmu jazdy".
std::string mechanismWords(Mechanism m, TextLookup lookup) {
    return lookup(m == Mechanism::Travel ? QT_TRANSLATE_NOOP("Kolvera", "mechanizmu jazdy")
                                         : QT_TRANSLATE_NOOP("Kolvera", "mechanizmu podnoszenia"));
}

} // namespace kolvera
