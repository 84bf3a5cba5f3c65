#pragma once
// The two built-in topic tables as literal cell texts (UTF-8), row-major.
// Row 0 is the header row (corner text, then "1".."20" as printed); column 0 holds the
// parameter labels; cell [r][c] for r>=1, c>=1 is parameter r of topic c.
#include "records/params.h"

#include <array>
#include <string_view>

namespace kolvera {

inline constexpr int kTopicCount = 20;
inline constexpr int kTravelTopicRows = 20; // header + 19 parameters
inline constexpr int kHoistTopicRows = 26;  // header + 25 parameters
inline constexpr int kTopicColumns = 21;    // labels + 20 topics

using TravelTopicTable = std::array<std::array<std::string_view, kTopicColumns>, kTravelTopicRows>;
using HoistTopicTable = std::array<std::array<std::string_view, kTopicColumns>, kHoistTopicRows>;

const TravelTopicTable& travelTopicCells();
const HoistTopicTable& hoistTopicCells();

// The record of topic 1..20, each cell converted with the number rule (textToDouble).
// Throws std::out_of_range for another topic number and the conversion's own errors.
TravelParams convertTravelTopic(int topic);
HoistParams convertHoistTopic(int topic);
// The same as a record of either mechanism.
MechanismRecord convertTopic(Mechanism m, int topic);

} // namespace kolvera
