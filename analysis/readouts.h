#pragma once
// Item tables of the four readout lists: text, which value, significant digits.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

struct ReadoutItem {
    std::string_view text;
    int digits; // 0 for the blank item that shows nothing
};

inline constexpr std::array<ReadoutItem, 8> kTravelCoefficientItems{
    {{"I1", 5}, {"I2", 5}, {"M1", 6}, {"M2", 6}, {"k", 6}, {"h", 6}, {"dt", 7}, {" ", 0}}};
inline constexpr std::array<ReadoutItem, 7> kHoistCoefficientItems{
    {{"m1", 7}, {"m2", 6}, {"S1", 6}, {"S2", 7}, {"k", 8}, {"h", 6}, {"dt", 6}}};
inline constexpr std::array<ReadoutItem, 6> kTravelExtremeItems{
    {{"M max", 7}, {"M min", 7}, {"om1 max", 3}, {"om1 min", 3}, {"om2 max", 3}, {"om2 min", 3}}};
inline constexpr std::array<ReadoutItem, 6> kHoistExtremeItems{
    {{"S max", 7}, {"S min", 7}, {"v1 max ", 3}, {"v1 min", 3}, {"v2 max", 3}, {"v2 min", 3}}};

struct TravelCoefficients;
struct HoistCoefficients;
struct SeriesExtremes;

// Readout text of item `index` (empty optional-like: returns false for the blank item).
bool travelCoefficientText(const TravelCoefficients& c, int index, std::string& out);
bool hoistCoefficientText(const HoistCoefficients& c, int index, std::string& out);
std::string extremeText(const SeriesExtremes& e, int index, bool travel);
// One row of a readout table: the item's text without trailing blanks ("M max", "I1"),
// the readout's text of the value, and the value itself.
struct ReadoutRow {
    std::string name;
    std::string text;
    double value = 0;
};
// The rows of the coefficients table, the items of the mechanism's readout list without
// the travel list's blank one: name ("I1", ...) and text, as the readout shows them.
std::vector<ReadoutRow> coefficientReadouts(const TravelCoefficients& tc,
                                            const HoistCoefficients& hc, bool travel);
// The six rows of the extremes table in the order of the readout list (max and min of
// series 1, 2, 3): the results window's list, the report, the parameter window and the
// runner's table all show these.
std::vector<ReadoutRow> extremeReadouts(const SeriesExtremes& e, bool travel);

// The six extremes in one line, each as its item and the readout's text:
// "M max 1234,567; M min -12,5; om1 max 3,1; ..." (item texts without trailing blanks).
std::string extremesSummary(const SeriesExtremes& e, bool travel);

} // namespace kolvera
