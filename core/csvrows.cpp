/*
 * Turns a table file into rows of cells: readTableFile loads the bytes within the size limit, and
 * CsvRowReader walks over such bytes, one row per call of next(). The reader's helpers share the
 * position m_p and the line counter m_line; atLineEnd only looks, the others move on past what
 * they consume, so their order within next() matters. Cell text is checked one UTF-8 sequence at a
 * time, and a fault in the contents leaves the reader as a TableFileError whose message begins
 * with the line and column.
 */
#include "core/csvrows.h"

#include "core/csvcell.h"
#include "core/filewrite.h"
#include "core/platform.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kolvera {

namespace {

// A cell quoted in a message is cut to this many characters.
constexpr std::size_t kQuotedChars = 40;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Length of the UTF-8 sequence at s[p], or 0 when it is no valid one (overlong, a
// surrogate, beyond U+10FFFF, cut off) or is NUL, which no text file holds.
std::size_t utf8Length(std::string_view s, std::size_t p) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[p + k]); };
    const unsigned char c = byte(0);
    if (c < 0x80)
        return c == 0 ? 0 : 1;
    std::size_t n = 0;
    // The narrowed second byte shuts out the bad forms: E0 80 80 fails as overlong because 80 is
    // below A0, and ED A0 80 fails as a surrogate because A0 is above 9F.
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
        return 0;
    }
    // The length test comes first, since byte() does no bounds check and a sequence cut off by the
    // end of the text would be read past it.
    if (p + n > s.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return n;
}

[[noreturn]] void refuse(int line, int column, const std::string& message) {
    throw TableFileError(line, column, message);
}

} // namespace

std::string tablePlace(int line, int column, TextLookup lookup) {
    const std::string l = std::to_string(line);
    if (column <= 0)
        return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Wiersz %1: ")), {l});
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Wiersz %1, kolumna %2: ")),
                    {l, std::to_string(column)});
}

std::string quotedCell(std::string_view text, TextLookup lookup) {
    std::size_t p = 0;
    std::size_t chars = 0;
    // An invalid byte counts as one character and moves on by one, so the loop ends for any input,
    // and the cut falls between sequences. A cell of 41 letters gives 40 and the ellipsis.
    while (p < text.size() && chars < kQuotedChars) {
        const std::size_t n = utf8Length(text, p);
        p += n == 0 ? 1 : n;
        ++chars;
    }
    std::string q(text.substr(0, p));
    if (p < text.size())
        q += "…";
    return fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "„%1”")), {q});
}

std::string_view trimTableCell(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

CsvRowReader::CsvRowReader(std::string_view bytes, char separator, TextLookup lookup)
    : m_s(bytes), m_separator(separator), m_lookup(lookup) {
    if (m_s.size() >= 2 && ((m_s[0] == '\xFF' && m_s[1] == '\xFE') ||
                            (m_s[0] == '\xFE' && m_s[1] == '\xFF')))
        refuse(1, 1,
               tablePlace(1, 1, lookup) +
                   lookup(QT_TRANSLATE_NOOP("Kolvera",
                                            "plik jest w kodowaniu UTF-16, a nie UTF-8 (zapisz "
                                            "go w arkuszu jako „CSV UTF-8”)")));
    // Starting at 3 keeps the mark out of the first cell, where it would also hide an opening
    // quote.
    if (m_s.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        m_p = kUtf8ByteOrderMark.size();
}

// Needs m_p inside the text. A CR counts only before an LF or as the file's last byte; elsewhere
// it is ordinary cell text.
bool CsvRowReader::atLineEnd() const {
    if (m_s[m_p] == '\n')
        return true;
    return m_s[m_p] == '\r' && (m_p + 1 == m_s.size() || m_s[m_p + 1] == '\n');
}

void CsvRowReader::endOfLine() {
    if (m_s[m_p] == '\r')
        ++m_p;
    if (m_p < m_s.size() && m_s[m_p] == '\n') {
        ++m_p;
        ++m_line;
    }
}

void CsvRowReader::appendCharacter(std::string& text, int column) {
    const std::size_t n = utf8Length(m_s, m_p);
    if (n == 0)
        refuse(m_line, column,
               tablePlace(m_line, column, m_lookup) +
                   m_lookup(QT_TRANSLATE_NOOP("Kolvera",
                                              "plik nie jest tekstem w kodowaniu UTF-8 "
                                              "(zapisz go w arkuszu jako „CSV UTF-8”)")));
    // Only a quoted cell gets here with an LF, as plainCell stops before line ends; counting it
    // keeps later messages on the file's real line.
    if (m_s[m_p] == '\n')
        ++m_line;
    text.append(m_s.substr(m_p, n));
    m_p += n;
}

void CsvRowReader::plainCell(std::string& text, int column) {
    while (m_p < m_s.size() && m_s[m_p] != m_separator && !atLineEnd())
        appendCharacter(text, column);
}

void CsvRowReader::quotedCell(std::string& text, int column) {
    const int openedAt = m_line;
    ++m_p;
    for (;;) {
        if (m_p >= m_s.size())
            refuse(openedAt, column,
                   tablePlace(openedAt, column, m_lookup) +
                       m_lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                  "cudzysłów otwarty w tej komórce nie "
                                                  "został zamknięty do końca pliku")));
        if (m_s[m_p] == '"') {
            // The pair has to be looked for before a single quote is taken as the closing one:
            // "a""b" yields a"b.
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
    if (m_p < m_s.size() && m_s[m_p] != m_separator && !atLineEnd())
        refuse(m_line, column,
               tablePlace(m_line, column, m_lookup) +
                   m_lookup(QT_TRANSLATE_NOOP("Kolvera",
                                              "po zamykającym cudzysłowie są jeszcze znaki "
                                              "(cudzysłów w środku komórki zapisuje się "
                                              "podwójnie: \"\")")));
}

bool CsvRowReader::next(std::vector<std::string>& cells, int& line) {
    for (;;) {
        if (m_p >= m_s.size())
            return false;
        // Taken before any cell is read, because a quoted line end inside the row moves m_line on.
        line = m_line;
        cells.clear();
        bool quotedAny = false;
        for (;;) {
            // Tested before the cell is added: 256 cells pass, and a 257th is refused as column
            // 257 without being parsed.
            if (cells.size() == kTableMaxCells) {
                const int column = static_cast<int>(cells.size()) + 1;
                refuse(line, column,
                       tablePlace(line, column, m_lookup) +
                           fillArgs(m_lookup(QT_TRANSLATE_NOOP(
                                        "Kolvera", "za dużo komórek w wierszu (najwyżej %1)")),
                                    {std::to_string(kTableMaxCells)}));
            }
            // The cell is added before the end of the text is tested, so a;b; at the end of the
            // file gives three cells, the last one empty.
            cells.emplace_back();
            const int column = static_cast<int>(cells.size());
            if (m_p < m_s.size() && m_s[m_p] == '"') {
                quotedAny = true;
                quotedCell(cells.back(), column);
            } else {
                plainCell(cells.back(), column);
            }
            if (m_p >= m_s.size())
                break;
            if (m_s[m_p] == m_separator) {
                ++m_p;
                continue;
            }
            endOfLine();
            break;
        }
        // Quotes mark a row as meant: a line holding only "" is returned, while unquoted blanks
        // are skipped and the outer loop reads on.
        bool blank = !quotedAny;
        for (std::size_t k = 0; blank && k < cells.size(); ++k)
            blank = trimTableCell(cells[k]).empty();
        if (!blank)
            return true;
    }
}

std::string readTableFile(const std::string& path, TextLookup lookup) {
    namespace fs = std::filesystem;
    const auto unreadable = [&](const std::string& reason) {
        return KolveraError(fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "Nie można odczytać pliku „%1”: %2")),
            {path, reason}));
    };
    const auto tooLarge = [&] {
        refuse(0, 0,
               fillArgs(lookup(QT_TRANSLATE_NOOP("Kolvera", "Plik „%1” jest za duży (ponad 10 MB).")),
                        {path}));
    };
    fs::path file;
    // The path conversion reports a failure by exception, the calls below through ec; both end in
    // the same message.
    try {
        file = platform::fsPath(path);
    } catch (const std::system_error& e) {
        throw unreadable(systemErrorText(platform::failureOf(e.code()), lookup));
    }
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec)
        throw unreadable(systemErrorText(platform::failureOf(ec), lookup));
    if (!fs::is_regular_file(status))
        throw KolveraError(fillArgs(
            lookup(QT_TRANSLATE_NOOP("Kolvera", "„%1” nie jest zwykłym plikiem")), {path}));
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec)
        throw unreadable(systemErrorText(platform::failureOf(ec), lookup));
    if (size > kTableFileMaxBytes)
        tooLarge();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw unreadable(systemErrorText(errno, lookup));
    // One byte more than allowed: a file that grew meanwhile is refused without reading
    // it all.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Asking for one byte beyond the size normally meets the end of the file and sets the fail
    // bit, so only bad() marks a read error; gcount() then tells how much arrived.
    if (in.bad())
        throw unreadable(lookup(QT_TRANSLATE_NOOP("Kolvera", "błąd odczytu")));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kTableFileMaxBytes)
        tooLarge();
    return bytes;
}

} // namespace kolvera
