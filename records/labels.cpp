/*
 * Turns field numbers into captions and captions back into field numbers for both mechanisms.
 * Hoisting has one set of captions, its topic table's, while travel has a second spelling for its
 * entry form, kept here. Lookups go from strict to loose: fieldByLabel compares trimmed text
 * exactly, and fieldByLooseLabel compares folded text only when that finds nothing. Both walk the
 * fields in index order and test both spellings of a field before the next one, so the lowest
 * matching index wins.
 */
#include "records/labels.h"

#include "core/trmark.h"
#include "records/topics.h"

#include <array>

namespace kolvera {

namespace {

// The travel entry form's captions differ in places from the travel topic table's
// header column (plain letters, "[ kg]", a trailing blank). Marked for the windows, which
// show them in the interface's language; record files and the runner name fields by the
// Polish source.
constexpr std::array<std::string_view, TravelParams::kFieldCount> kTravelEntryLabels = {
    QT_TRANSLATE_NOOP("Kolvera", "Masa podnoszona [kg]"),
    QT_TRANSLATE_NOOP("Kolvera", "Masa zblocza [ kg]"),
    QT_TRANSLATE_NOOP("Kolvera", "Masa wozka [kg]"),
    QT_TRANSLATE_NOOP("Kolvera", "Opor jazdy [N]"),
    QT_TRANSLATE_NOOP("Kolvera", "Moc silnika [kW]"),
    QT_TRANSLATE_NOOP("Kolvera", "Predkosc obrotowa silnika [obr/min]"),
    QT_TRANSLATE_NOOP("Kolvera", "Przelozenie reduktora "),
    QT_TRANSLATE_NOOP("Kolvera", "Sprawnosc reduktora"),
    QT_TRANSLATE_NOOP("Kolvera", "Srednica kola jezdnego [m]"),
    QT_TRANSLATE_NOOP("Kolvera", "Moment bezwladnosci bebna hamulcowego [kg*m]"),
    QT_TRANSLATE_NOOP("Kolvera", "Moment bezwladnosci silnika [kg*m]"),
    QT_TRANSLATE_NOOP("Kolvera", "Moment bezwladnosci sprzegla silnika [kg*m]"),
    QT_TRANSLATE_NOOP("Kolvera", "Moment bezwladnosci sprzegla w-b. 1 [kg*m]"),
    QT_TRANSLATE_NOOP("Kolvera", "Moment bezwladnosci sprzegla w-b. 2 [kg*m]"),
    QT_TRANSLATE_NOOP("Kolvera", "Srednica walu [mm]"),
    QT_TRANSLATE_NOOP("Kolvera", "Dlugosc walu [mm]"),
    QT_TRANSLATE_NOOP("Kolvera", "Moment hamulca [N*m]"),
    QT_TRANSLATE_NOOP("Kolvera", "Luz zredukowany [rad]"),
    QT_TRANSLATE_NOOP("Kolvera", "Masa kola [kg]"),
};

} // namespace

// Row 0 of the topic cells is skipped, so field 0 is read from row 1 and the last travel field,
// 18, from row 19. The caption is the first cell of that row.
std::string_view topicTableLabel(Mechanism m, int field) {
    const auto row = static_cast<std::size_t>(field + 1);
    return m == Mechanism::Travel ? travelTopicCells().at(row)[0] : hoistTopicCells().at(row)[0];
}

std::string_view entryFormLabel(Mechanism m, int field) {
    // The hoisting entry form's captions are its topic table's header column.
    if (m == Mechanism::Hoisting)
        return topicTableLabel(m, field);
    // at() throws std::out_of_range outside 0..18; a negative field becomes a huge unsigned index
    // and is refused the same way.
    return kTravelEntryLabels.at(static_cast<std::size_t>(field));
}

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Empty or all-blank text has no first character to keep; leaving here keeps npos out of the
    // length arithmetic below.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<int> fieldByLabel(Mechanism m, std::string_view text) {
    const std::string_view wanted = trimBlanks(text);
    for (int i = 0; i < fieldCount(m); ++i) {
        // The captions are trimmed as well as the text, because some of them, such as "Przelozenie
        // reduktora ", end in a blank and would otherwise never match.
        if (trimBlanks(entryFormLabel(m, i)) == wanted ||
            trimBlanks(topicTableLabel(m, i)) == wanted)
            return i;
    }
    return std::nullopt;
}

std::string foldedLabel(std::string_view text) {
    // The Polish letters with diacritics: the second UTF-8 byte after 0xC3, 0xC4 or 0xC5
    // and the plain letter each stands for.
    struct Letter {
        unsigned char lead, trail;
        char plain;
    };
    // Capital and small letters both map to the small plain letter, since the folded form is lower
    // case throughout.
    static constexpr Letter kLetters[] = {
        {0xC4, 0x84, 'a'}, {0xC4, 0x85, 'a'}, {0xC4, 0x86, 'c'}, {0xC4, 0x87, 'c'},
        {0xC4, 0x98, 'e'}, {0xC4, 0x99, 'e'}, {0xC5, 0x81, 'l'}, {0xC5, 0x82, 'l'},
        {0xC5, 0x83, 'n'}, {0xC5, 0x84, 'n'}, {0xC3, 0x93, 'o'}, {0xC3, 0xB3, 'o'},
        {0xC5, 0x9A, 's'}, {0xC5, 0x9B, 's'}, {0xC5, 0xB9, 'z'}, {0xC5, 0xBA, 'z'},
        {0xC5, 0xBB, 'z'}, {0xC5, 0xBC, 'z'},
    };
    const std::string_view trimmed = trimBlanks(text);
    std::string out;
    out.reserve(trimmed.size());
    for (std::size_t k = 0; k < trimmed.size(); ++k) {
        const auto c = static_cast<unsigned char>(trimmed[k]);
        // Plain range arithmetic on ASCII letters, so the process locale has no influence on the
        // result.
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
            continue;
        }
        bool folded = false;
        // A two-byte letter needs a following byte; the last byte of the text can only be copied.
        if (k + 1 < trimmed.size()) {
            const auto next = static_cast<unsigned char>(trimmed[k + 1]);
            for (const Letter& l : kLetters)
                if (l.lead == c && l.trail == next) {
                    out.push_back(l.plain);
                    // Steps over the second byte of the pair, which would otherwise be copied as
                    // well: the bytes C5 81 75 ("Łu") give "lu".
                    ++k;
                    folded = true;
                    break;
                }
        }
        if (!folded)
            out.push_back(static_cast<char>(c));
    }
    return out;
}

bool sameLooseLabel(std::string_view a, std::string_view b) {
    return foldedLabel(a) == foldedLabel(b);
}

std::optional<int> fieldByLooseLabel(Mechanism m, std::string_view text) {
    // The exact match goes first, so a text spelled exactly like one field is not taken by an
    // earlier field that merely folds to the same letters.
    if (const std::optional<int> exact = fieldByLabel(m, text))
        return exact;
    const std::string wanted = foldedLabel(text);
    for (int i = 0; i < fieldCount(m); ++i)
        if (foldedLabel(entryFormLabel(m, i)) == wanted ||
            foldedLabel(topicTableLabel(m, i)) == wanted)
            return i;
    return std::nullopt;
}

} // namespace kolvera
