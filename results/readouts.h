#pragma once
// Item tables of the four readout lists: text, which value, significant digits.
#include <array>
#include <string>
#include <string_view>

namespace kolvera {

struct ReadoutItem {
    std::string_view text;
    int digits; // 0 for the blank item that shows nothing
};

inline constexpr std::array<ReadoutItem, 8> kTravelCoefficientItems{{
    {"I1", 5}, {"I2", 5}, {"M1", 6}, {"M2", 6}, {"k", 6}, {"h", 6}, {"dt", 7}, {" ", 0}}};
inline constexpr std::array<ReadoutItem, 7> kHoistCoefficientItems{{
    {"m1", 7}, {"m2", 6}, {"S1", 6}, {"S2", 7}, {"k", 8}, {"h", 6}, {"dt", 6}}};
inline constexpr std::array<ReadoutItem, 6> kTravelExtremeItems{{
    {"M max", 7}, {"M min", 7}, {"om1 max", 3}, {"om1 min", 3}, {"om2 max", 3}, {"om2 min", 3}}};
inline constexpr std::array<ReadoutItem, 6> kHoistExtremeItems{{
    {"S max", 7}, {"S min", 7}, {"v1 max ", 3}, {"v1 min", 3}, {"v2 max", 3}, {"v2 min", 3}}};

struct TravelCoefficients;
struct HoistCoefficients;
struct SeriesExtremes;

// Readout text of item `index` (empty optional-like: returns false for the blank item).
bool travelCoefficientText(const TravelCoefficients& c, int index, std::string& out);
bool hoistCoefficientText(const HoistCoefficients& c, int index, std::string& out);
std::string extremeText(const SeriesExtremes& e, int index, bool travel);

} // namespace kolvera
