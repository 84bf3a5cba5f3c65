/*
 * Holds two built-in grids of topic data, one for travel and one for hoisting, and turns a chosen
 * topic into a parameter record. The grids are kept as text, so the cells the accessors hand out
 * for display are the same ones the conversions read, and an edit to a cell changes both together.
 * A conversion walks down one topic's column, passes each cell through textToDouble and stores the
 * result in the field with the matching position. Row order therefore has to stay in step with the
 * field order of the parameter types. Nothing is cached and the grids are constant, so each call
 * converts afresh and calls may come in any order.
 */
#include "records/topics.h"

#include "core/trmark.h"
#include "records/numconv.h"

#include <stdexcept>

namespace kolvera {

namespace {

// clang-format off
// Cell texts of the travel topic grid, exactly as the dialog shows them in Polish (UTF-8);
// the corner and the parameter labels are marked for the dialog's other language.
// Row 0: the corner text ("Parametr", 10 blanks, backslash, 9 blanks, "Nr tematu")
// and the topic numbers; rows 1..19: the parameter label, then the value of that
// parameter in topics 1..20.
constexpr TravelTopicTable kTravelCells{{
    {{QT_TRANSLATE_NOOP("Kolvera", "Parametr          \\         Nr tematu"), "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Masa podnoszona [kg]"), "63e2", "16e3", "63e2", "10e4", "25e3", "40e3", "50e3", "10e3", "63e2", "15e3", "5000", "63e3", "16e3", "63e2", "16e3", "63e2", "10e4", "25e3", "40e3", "50e3"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Masa zblocza [kg]"), "180", "180", "65", "3300", "600", "440", "1330", "305", "87", "155", "64", "1650", "180", "85", "180", "65", "3300", "600", "440", "1330"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Masa wozka [kg]"), "18e2", "32e2", "25e2", "33e3", "75e2", "17e3", "27e3", "25e2", "18e2", "7350", "2700", "12e3", "2500", "18e2", "32e2", "25e2", "33e3", "75e2", "17e3", "27e3"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Opór jazdy [N]"), "20e2", "1845", "1970", "14e3", "4930", "9280", "54e2", "1650", "25e2", "1730", "1162", "8040", "1970", "20e2", "1845", "1970", "14e3", "4930", "9280", "54e2"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moc silnika [kW]"), "3,3", "4,2", "3,0", "14,5", "7,0", "23", "3,7", "3,3", "4,2", "5,7", "2,2", "10", "4,2", "3,3", "4,2", "3,0", "14,5", "7,0", "23", "3,7"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Obroty silnika [obr/min]"), "750", "660", "920", "960", "705", "715", "940", "940", "660", "750", "900", "965", "660", "750", "660", "920", "960", "705", "715", "940"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Przelożenie reduktora"), "14,7", "10,0", "9", "53,5", "15,6", "15,6", "81", "12,5", "14,7", "10", "15,6", "12,3", "10", "14,7", "10", "9", "53,5", "15,6", "15,6", "81"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Sprawnosc reduktora"), "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94", "0,94"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Srednica kola jezdnego [m]"), "0,25", "0,25", "0,25", "0,71", "0,40", "0,5", "0,71", "0,315", "0,25", "0,40", "0,20", "0,50", "0,25", "0,25", "0,25", "0,25", "0,71", "0,40", "0,50", "0,71"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwl. bębna ham. [kgm]"), "0,001", "0,013", "0", "0", "0,056", "0,15", "0", "0,001", "0,004", "0,015", "0,004", "0,062", "0,013", "0,001", "0,013", "0", "0", "0,056", "0,15", "0"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwl. silnika [kgm]"), "0,05", "0,052", "0,025", "0,25", "0,125", "0,85", "0,09", "0,075", "0,052", "0,05", "0,02", "0,125", "0,052", "0,05", "0,052", "0,025", "0,275", "0,125", "0,85", "0,09"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwl. sprzęgla s. [kgm]"), "0,05", "0,05", "0,021", "0,164", "0,017", "0,105", "0,06", "0,014", "0,05", "0,05", "0,05", "0,003", "0,045", "0,05", "0,05", "0,05", "0,021", "0,164", "0,017", "0,105"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwl. sprzęgla w-b.1 [kgm]"), "0,24", "0,11", "0,025", "0,64", "0,25", "0,56", "0,75", "0,32", "0,24", "0,11", "0,03", "1,2", "0,11", "0,24", "0,11", "0,025", "0,64", "0,25", "0,56", "0,75"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwl. sprzęgla w-b.2 [kgm]"), "0,24", "0,11", "0,025", "0,64", "0,25", "0,56", "0,75", "0,32", "0,24", "0,11", "0,03", "1,2", "0,11", "0,24", "0,11", "0,025", "0,64", "0,25", "0,56", "0,75"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Srednica walu [mm]"), "50", "70", "55", "190", "75", "80", "75", "55", "50", "55", "40", "90", "70", "50", "70", "55", "190", "75", "80", "75"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Dlugosc walu [mm]"), "1250", "1800", "1550", "3000", "2400", "2800", "2800", "1500", "1200", "1750", "1250", "1520", "1250", "1250", "1800", "1550", "3000", "2400", "2800", "2800"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment hamulca [Nm]"), "14", "38", "23", "112", "71", "216", "56", "34", "18", "35", "20", "220", "38", "14", "38", "23", "112", "71", "216", "56"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Luz zredukowany [rad]"), "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005", "0,005"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Masa kola [kg]"), "350", "350", "350", "720", "200", "309", "720", "980", "350", "200", "350", "600", "350", "350", "350", "3500", "720", "200", "309", "720"}},
}};

// Cell texts of the hoisting topic grid. Its corner text has a slash and other
// spacing ("Parametr", 8 blanks, slash, 5 blanks, "Nr tematu"); rows 1..25 follow
// the field order of the hoisting record.
constexpr HoistTopicTable kHoistCells{{
    {{QT_TRANSLATE_NOOP("Kolvera", "Parametr        /     Nr tematu"), "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Masa podnoszona [kg]"), "63e2", "16e3", "63e2", "10e4", "25e3", "40e3", "50e3", "10e3", "63e2", "15e3", "5e3", "63e3", "16e3", "63e2", "16e3", "63e2", "10e4", "25e3", "40e3", "50e3"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Masa zblocza [kg]"), "85", "180", "65", "3300", "600", "440", "1330", "305", "87", "155", "64", "1650", "180", "85", "180", "65", "3300", "600", "440", "1330"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Wysokość podnoszoszenia [m]"), "19,3", "15,5", "18,4", "15,5", "18,3", "18,4", "12,5", "18,3", "20", "16", "16,3", "20", "19,3", "19,3", "15,5", "18,4", "15,5", "18,3", "18,4", "12,5"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Przełożenie wielokrążka"), "2", "3", "3", "6", "3", "4", "6", "3", "2", "3", "2", "4", "3", "2", "3", "3", "6", "3", "4", "6"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Sprawność wielokrążka"), "0,961", "0,97", "0,97", "0,932", "0,95", "0,927", "0,927", "0,975", "0,961", "0,97", "0,99", "0,97", "0,97", "0,961", "0,97", "0,97", "0,932", "0,95", "0,927", "0,927"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Srednica liny [mm]"), "12", "14", "12", "32", "20", "25", "22", "18", "12", "18", "12", "26", "14", "12", "14", "10", "30", "20", "25", "22"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Przekrój liny [mm^2]"), "57,3", "72,5", "35,3", "432", "141", "268", "186", "118", "57,3", "118", "52,7", "298", "72,5", "57,3", "72,5", "35,3", "432", "145", "268", "184"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Średnica bębna [m]"), "0,28", "0,355", "0,28", "0,8", "0,56", "0,63", "0,65", "0,63", "0,355", "0,28", "0,27", "0,8", "0,355", "0,28", "0,355", "0,28", "0,8", "0,56", "0,63", "0,65"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moc silnika [kW]"), "14,5", "55", "7", "80", "52", "120", "30", "23", "15,5", "50", "7", "57", "55", "14,5", "55", "7", "80", "52", "120", "30"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Obroty silnika [obr/min]"), "710", "725", "705", "731", "965", "973", "970", "935", "720", "965", "720", "715", "725", "710", "725", "705", "731", "965", "973", "970"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. silnika [kgm^2]"), "0,51", "2,9", "0,125", "5,3", "1,55", "6,4", "1,5", "0,525", "0,85", "1,55", "0,125", "2,2", "2,9", "0,51", "2,9", "0,125", "5,3", "1,55", "6,4", "1,5"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. sprz. ham. [kgm^2]"), "0,57", "3,2", "0,15", "4,03", "1,4", "4,13", "0,475", "0,4", "0,47", "3,75", "0,36", "4,25", "3,2", "0,57", "3,2", "0,15", "4,03", "1,4", "4,13", "0,475"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. koła z1 [kgm^2]"), "0,01", "0,03", "0,01", "0,075", "0,05", "0,06", "0,1", "0,05", "0,01", "0,03", "0,003", "0,064", "0,03", "0,01", "0,03", "0,01", "0,075", "0,05", "0,06", "0,1"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. koła z2 [kgm^2]"), "1,8", "3,8", "0,43", "7,54", "4,5", "3,8", "14,6", "6,4", "1,75", "3,45", "0,014", "1,85", "3,8", "1,8", "3,8", "0,43", "7,54", "4,5", "3,8", "14,6"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. koła z3 [kgm^2]"), "0,05", "0,064", "0,045", "0,21", "0,1", "0,15", "0,25", "0,1", "0,05", "0,06", "0,016", "0,194", "0,064", "0,05", "0,064", "0,045", "0,21", "0,1", "0,15", "0,25"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. koła z4 [kgm^2]"), "24", "3,5", "2,63", "34,8", "5,8", "4,8", "22,4", "31,5", "18", "3", "0,119", "11,2", "3,5", "24", "3,5", "2,63", "34,8", "5,8", "4,8", "22,4"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. sprz. bębna [kgm^2]"), "0,21", "0,7", "0,105", "13,7", "3,55", "7,0", "3,55", "0,7", "0,21", "0,21", "0,105", "7", "0,7", "0,21", "0,7", "0,105", "13,7", "3,55", "7", "3,55"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment bezwł. bębna [kgm^2]"), "2,24", "6,08", "2,8", "243", "38,7", "79,3", "82,2", "54,7", "5,17", "3,25", "1,97", "191", "6,97", "2,89", "6,08", "2,53", "243", "38,7", "79,3", "82,2"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Przełożenie 1-st"), "5,66", "3,71", "5,19", "7,66", "6,79", "5,39", "9,09", "7,03", "5,13", "4,11", "4,21", "6,61", "3,71", "5,66", "3,71", "5,19", "7,66", "6,79", "5,39", "9,09"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Przełożenie 2-st"), "4,26", "2,96", "5,19", "7,66", "6,79", "5,39", "9,09", "7,03", "4,31", "2,75", "7,25", "8,9", "2,96", "4,26", "2,96", "5,19", "7,66", "6,79", "5,39", "9,09"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Sprawność 1-st"), "0,97", "0,96", "0,97", "0,98", "0,97", "0,97", "0,98", "0,97", "0,97", "0,96", "0,96", "0,96", "0,96", "0,97", "0,96", "0,97", "0,98", "0,97", "0,97", "0,98"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Sprawność 2-st"), "0,97", "0,96", "0,97", "0,98", "0,97", "0,97", "0,98", "0,97", "0,97", "0,96", "0,96", "0,96", "0,96", "0,97", "0,96", "0,97", "0,98", "0,97", "0,97", "0,98"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Sprawność bębna"), "0,975", "0,95", "0,98", "0,98", "0,93", "0,97", "0,95", "0,95", "0,97", "0,95", "0,95", "0,95", "0,95", "0,975", "0,95", "0,98", "0,98", "0,93", "0,97", "0,95"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Moment hamowania [Nm]"), "240", "1320", "137", "2000", "800", "1800", "575", "320", "240", "800", "200", "1600", "1120", "240", "1320", "137", "2000", "800", "1800", "575"}},
    {{QT_TRANSLATE_NOOP("Kolvera", "Luz [m]"), "0,1", "0,1", "0,1", "0,1", "0,2", "0,2", "0,2", "0,2", "0,1", "0,1", "0,1", "0,2", "0,2", "0,1", "0,1", "0,1", "0,1", "0,2", "0,2", "0,2"}},
}};
// clang-format on

} // namespace

// Returns the whole travel grid, with the corner and topic numbers in row 0 and the parameter
// labels in column 0, so a reader after values starts at index 1 in both directions. The labels
// are the Polish source texts: the marking macro only registers them for translation, so another
// language has to be looked up by whoever shows them.
const TravelTopicTable& travelTopicCells() {
    // The grid has static storage, so the reference stays valid for the whole run and no caller
    // has to copy or free it.
    return kTravelCells;
}

// Hoisting counterpart with the same layout but more rows. Cells keep their written form, which
// can differ between the grids for an equal number: the lifted mass of topic 11 is "5e3" here and
// "5000" in the travel grid. Compare converted values rather than texts.
const HoistTopicTable& hoistTopicCells() {
    return kHoistCells;
}

namespace {

// Shared conversion for both mechanisms. Params must offer kFieldCount and an assignable
// field(int), and the grid needs at least kFieldCount rows below its header row. Params and Table
// are independent template parameters, so the compiler does not check that they belong together;
// the two callers below are what pairs each record type with its own grid.
template <typename Params, typename Table> Params convertColumn(const Table& cells, int topic) {
    // Has to come before the casts to size_t below, where a negative topic would turn into a huge
    // index. Topic 0 is refused as well, because column 0 holds the parameter labels and not
    // values. Both ends of the range, 1 and kTopicCount, are accepted.
    if (topic < 1 || topic > kTopicCount)
        throw std::out_of_range("topic number out of range");
    // Filled locally and returned only after the loop, so an exception during conversion leaves
    // the caller with no half-filled record.
    Params p;
    // Field r is read from row r + 1, since row 0 is the header, while the topic number serves as
    // the column index unchanged, since column 0 is taken by the labels. For travel topic 4 and r
    // = 4 this reads row 5, column 4, the motor power "14,5". Inserting, removing or swapping a
    // grid row without the same change in the field order would put values into the wrong fields
    // with no error raised here.
    for (int r = 0; r < Params::kFieldCount; ++r)
        p.field(r) =
            textToDouble(cells[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(topic)]);
    return p;
}

} // namespace

// Takes the 1-based topic number as printed in the grid's header row and throws std::out_of_range
// outside 1..kTopicCount. Topic 8, for example, takes its first field from "10e3" and its seventh,
// the gear ratio, from "12,5".
TravelParams convertTravelTopic(int topic) {
    // The record type is spelled out because it appears only in the return type and cannot be
    // deduced; the grid type is deduced from the argument.
    return convertColumn<TravelParams>(kTravelCells, topic);
}

// Same contract as the travel version, applied to the hoisting grid. Topic 20 reads the last
// column, from "50e3" in the first field to "0,2" in the last.
HoistParams convertHoistTopic(int topic) {
    return convertColumn<HoistParams>(kHoistCells, topic);
}

// Wraps the two conversions for callers that pick the mechanism at run time. The topic check is
// left to convertColumn, so a bad number throws std::out_of_range from here too and no record is
// returned.
MechanismRecord convertTopic(Mechanism m, int topic) {
    MechanismRecord r;
    // The tag and the branch below both follow from m, so the tag names the part that gets filled.
    // Keep them together when changing either.
    r.mechanism = m;
    // Only the part for the chosen mechanism is assigned; the other stays as its default
    // construction left it and holds no topic data, so read the tag before using either. The else
    // branch takes every value other than Travel, so a further Mechanism value would be converted
    // as hoisting unless it gets a branch of its own.
    if (m == Mechanism::Travel)
        r.travel = convertTravelTopic(topic);
    else
        r.hoist = convertHoistTopic(topic);
    return r;
}

} // namespace kolvera
