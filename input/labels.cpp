/*
 * Gives the caption of a field, numbered from 0, and finds the field that a caption names.
 * Captions come from the topic tables, except that the travel entry form has its own list. The
 * reverse search goes through the same two lookups field by field, so either caption leads to the
 * same index.
 */
#include "input/labels.h"

#include "input/topics.h"

#include <array>

namespace kolvera {

namespace {

// The travel entry form's captions differ in places from the travel topic table's
// header column (plain letters, "[ kg]", a trailing blank).
constexpr std::array<std::string_view, TravelParams::kFieldCount> kTravelEntryLabels = {
    "Masa podnoszona [kg]",
    "Masa zblocza [ kg]",
    "Masa wozka [kg]",
    "Opor jazdy [N]",
    "Moc silnika [kW]",
    "Predkosc obrotowa silnika [obr/min]",
    "Przelozenie reduktora ",
    "Sprawnosc reduktora",
    "Srednica kola jezdnego [m]",
    "Moment bezwladnosci bebna hamulcowego [kg*m]",
    "Moment bezwladnosci silnika [kg*m]",
    "Moment bezwladnosci sprzegla silnika [kg*m]",
    "Moment bezwladnosci sprzegla w-b. 1 [kg*m]",
    "Moment bezwladnosci sprzegla w-b. 2 [kg*m]",
    "Srednica walu [mm]",
    "Dlugosc walu [mm]",
    "Moment hamulca [N*m]",
    "Luz zredukowany [rad]",
    "Masa kola [kg]",
};

} // namespace

std::string_view topicTableLabel(Mechanism m, int field) {
    // Field 0 is in row 1, since row 0 holds no field.
    const auto row = static_cast<std::size_t>(field + 1);
    return m == Mechanism::Travel ? travelTopicCells().at(row)[0] : hoistTopicCells().at(row)[0];
}

std::string_view entryFormLabel(Mechanism m, int field) {
    // The hoisting entry form's captions are its topic table's header column.
    if (m == Mechanism::Hoisting)
        return topicTableLabel(m, field);
    return kTravelEntryLabels.at(static_cast<std::size_t>(field));
}

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must leave here: substr would throw with first at npos.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    // For " ab " first is 1 and last is 2, so the length is 2. The result points into the caller's
    // characters, which must outlive it.
    return text.substr(first, last - first + 1);
}

std::optional<int> fieldByLabel(Mechanism m, std::string_view text) {
    const std::string_view wanted = trimBlanks(text);
    for (int i = 0; i < fieldCount(m); ++i) {
        // Blanks inside the text still count: "[ kg]" and "[kg]" differ. The lowest matching index
        // wins.
        if (trimBlanks(entryFormLabel(m, i)) == wanted ||
            trimBlanks(topicTableLabel(m, i)) == wanted)
            return i;
    }
    return std::nullopt;
}

} // namespace kolvera
