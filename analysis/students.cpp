/*
 * Turns the bytes of a class list into students, or makes up numbered ones when there is no list.
 * The separator is guessed once from the raw bytes, then handed to the row reader, whose rows pass
 * one by one through header detection, ID checks and name clean-up. A bad ID stops the whole parse
 * with an exception, so a caller gets either a complete list or none, while a bad name is repaired
 * and kept. No state outlives a call.
 */
#include "analysis/students.h"

#include "core/csvrows.h"
#include "records/labels.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace kolvera {

namespace {

// A separator that no text holds: the blank-separated list reads each line as one cell.
constexpr char kNoSeparator = '\x1F';

// How the first line with a student separates its cells.
char separatorOf(std::string_view bytes) {
    // A header line decides the separator too, since column names are recognised only later, in
    // parseStudentList.
    std::size_t p = 0;
    while (p < bytes.size()) {
        std::size_t end = bytes.find('\n', p);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = trimTableCell(bytes.substr(p, end - p));
        p = end + 1;
        if (line.empty() || line == "\r" || line.front() == '#')
            continue;
        // The order of this list decides, not the position in the line: "12,5;Jan" is split at ';'
        // although the comma comes first.
        for (const char c : {';', '\t', ','})
            if (line.find(c) != std::string_view::npos)
                return c;
        return kNoSeparator;
    }
    return ';';
}

bool namesTheColumn(std::string_view cell) {
    static const char* const kHeaders[] = {"id",         "nr albumu",     "numer albumu",
                                           "indeks",     "nr indeksu",    "numer indeksu",
                                           "student",    "nr",            "numer"};
    // The whole folded cell must equal an entry, so the entries have to be written in folded form
    // themselves.
    const std::string folded = foldedLabel(cell);
    for (const char* h : kHeaders)
        if (folded == h)
            return true;
    return false;
}

// The number of characters of a UTF-8 text (the reader has checked it is UTF-8).
std::size_t characters(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        // Continuation bytes look like 10xxxxxx and are not counted: "ż" (C5 BC) is two bytes but
        // one character.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first `n` characters of a UTF-8 text.
std::string firstCharacters(std::string_view s, std::size_t n) {
    std::size_t p = 0;
    for (std::size_t chars = 0; p < s.size(); ++p) {
        if ((static_cast<unsigned char>(s[p]) & 0xC0) != 0x80) {
            // Stopping at the lead byte of character n + 1 keeps the cut from splitting a
            // character: "żab" with n = 1 stops at p = 2 and keeps both bytes of "ż".
            if (chars == n)
                break;
            ++chars;
        }
    }
    return std::string(s.substr(0, p));
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there, and Polish
// letters would count as control characters.
bool hasControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

[[noreturn]] void refuse(int line, int column, const std::string& message) {
    throw TableFileError(line, column, message);
}

} // namespace

std::vector<Student> parseStudentList(std::string_view bytes, TextLookup lookup) {
    if (bytes.size() > kTableFileMaxBytes)
        refuse(0, 0, lookup(QT_TRANSLATE_NOOP("Kolvera", "Lista studentów jest za duża (ponad 10 MB).")));
    const char separator = separatorOf(bytes);
    CsvRowReader reader(bytes, separator, lookup);
    std::vector<std::string> cells;
    std::vector<Student> students;
    std::unordered_map<std::string, int> lineOfId;
    bool first = true;
    int line = 0;
    while (reader.next(cells, line)) {
        // Skipped before `first` is cleared, so a header below leading comment lines is still
        // recognised.
        if (trimTableCell(cells[0]).substr(0, 1) == "#")
            continue;
        std::string id(trimTableCell(cells[0]));
        std::string name = cells.size() > 1 ? std::string(trimTableCell(cells[1])) : std::string();
        if (separator == kNoSeparator) {
            const std::size_t blank = id.find_first_of(" \t");
            if (blank != std::string::npos) {
                // The name is taken before the resize, which cuts it off the ID: "123456 Jan
                // Kowalski" has its blank at 6, giving "Jan Kowalski" and "123456".
                name = std::string(trimTableCell(std::string_view(id).substr(blank)));
                id.resize(blank);
            }
        }
        // Tested after the split above, so an unseparated "Nr albumu" arrives as "Nr" and matches
        // that shorter entry. On a later row the same word is an ordinary ID.
        const bool header = first && namesTheColumn(id);
        first = false;
        if (header)
            continue;
        if (id.empty())
            refuse(line, 1,
                   tablePlace(line, 1, lookup) +
                       lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                "brak identyfikatora studenta (pierwsza komórka "
                                                "wiersza jest pusta)")));
        if (hasControl(id))
            refuse(line, 1,
                   tablePlace(line, 1, lookup) +
                       lookup(QT_TRANSLATE_NOOP("Kolvera",
                                                "identyfikator studenta zawiera znak sterujący")));
        if (characters(id) > kMaxStudentId)
            refuse(line, 1,
                   tablePlace(line, 1, lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera",
                                    "identyfikator %1 jest za długi (najwyżej %2 znaków)")),
                                {quotedCell(id, lookup), std::to_string(kMaxStudentId)}));
        // IDs are compared byte for byte after trimming, so "a1" and "A1" are two students.
        if (const auto it = lineOfId.find(id); it != lineOfId.end())
            refuse(line, 1,
                   tablePlace(line, 1, lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "identyfikator %1 powtarza się (pierwszy raz w "
                                               "wierszu %2)")),
                                {quotedCell(id, lookup), std::to_string(it->second)}));
        // Checked before adding: student 2000 is accepted and the next one refused.
        if (students.size() == static_cast<std::size_t>(kMaxStudents))
            refuse(line, 1,
                   tablePlace(line, 1, lookup) +
                       fillArgs(lookup(QT_TRANSLATE_NOOP(
                                    "Kolvera", "za dużo studentów (zestaw ma najwyżej %1)")),
                                {std::to_string(kMaxStudents)}));
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
        if (characters(name) > kMaxStudentName)
            name = firstCharacters(name, kMaxStudentName);
        // The map copies the ID here; the next line moves it away, so the order must stay.
        lineOfId.emplace(id, line);
        students.push_back({std::move(id), std::move(name)});
    }
    if (students.empty())
        refuse(0, 0,
               lookup(QT_TRANSLATE_NOOP("Kolvera", "Lista studentów nie zawiera żadnego studenta.")));
    return students;
}

std::vector<Student> readStudentList(const std::string& path, TextLookup lookup) {
    return parseStudentList(readTableFile(path, lookup), lookup);
}

std::vector<Student> numberedVariants(int n) {
    if (n < 1 || n > kMaxStudents)
        throw std::invalid_argument("variant count out of range");
    std::vector<Student> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k)
        out.push_back({"Wariant " + std::to_string(k), {}});
    return out;
}

} // namespace kolvera
