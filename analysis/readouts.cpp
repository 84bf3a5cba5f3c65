/*
 * Turns a run's coefficients and extremes into readout text, with the significant digits taken
 * from the item tables. Each function lists its values in the order of its table and picks both by
 * one index, so a reordered table needs the same change in the value arrays. The row builders get
 * their text from the single-item functions and put the unrounded number beside it, and the
 * one-line summary is joined from the extreme rows.
 */
#include "analysis/readouts.h"

#include "records/labels.h"
#include "model/hoist.h"
#include "model/travel.h"
#include "analysis/series.h"

namespace kolvera {

// Returns false for an index outside the table or for the blank item, and then leaves `out` as it
// was.
bool travelCoefficientText(const TravelCoefficients& c, int index, std::string& out) {
    if (index < 0 || index >= static_cast<int>(kTravelCoefficientItems.size()))
        return false;
    const int digits = kTravelCoefficientItems[static_cast<std::size_t>(index)].digits;
    // Seven values stand against eight items: index 7 is the blank one, so the digits test has to
    // return before values[index] is read.
    const double values[] = {c.I1, c.I2, c.M1, c.M2, c.k, c.h, c.dt};
    if (digits == 0) // the blank item shows nothing
        return false;
    out = formatGeneral(values[index], digits);
    return true;
}

bool hoistCoefficientText(const HoistCoefficients& c, int index, std::string& out) {
    if (index < 0 || index >= static_cast<int>(kHoistCoefficientItems.size()))
        return false;
    const double values[] = {c.m1, c.m2, c.S1, c.S2, c.k, c.h, c.dt};
    // No digits test is needed here, since every hoist item has a value and a digit count above 0.
    out = formatGeneral(values[index],
                        kHoistCoefficientItems[static_cast<std::size_t>(index)].digits);
    return true;
}

std::string extremeText(const SeriesExtremes& e, int index, bool travel) {
    const auto& items = travel ? kTravelExtremeItems : kHoistExtremeItems;
    if (index < 0 || index >= static_cast<int>(items.size()))
        return {};
    const double values[] = {e.max1, e.min1, e.max2, e.min2, e.max3, e.min3};
    return formatGeneral(values[index], items[static_cast<std::size_t>(index)].digits);
}

std::vector<ReadoutRow> coefficientReadouts(const TravelCoefficients& tc,
                                            const HoistCoefficients& hc, bool travel) {
    // The closing 0 pads the array to the eight items of the travel table.
    const double travelValues[] = {tc.I1, tc.I2, tc.M1, tc.M2, tc.k, tc.h, tc.dt, 0};
    const double hoistValues[] = {hc.m1, hc.m2, hc.S1, hc.S2, hc.k, hc.h, hc.dt};
    const std::size_t count =
        travel ? kTravelCoefficientItems.size() : kHoistCoefficientItems.size();
    std::vector<ReadoutRow> rows;
    for (std::size_t k = 0; k < count; ++k) {
        std::string text;
        const int index = static_cast<int>(k);
        const bool shown =
            travel ? travelCoefficientText(tc, index, text) : hoistCoefficientText(hc, index, text);
        if (!shown) // the blank item of the travel list
            continue;
        const std::string_view name =
            travel ? kTravelCoefficientItems[k].text : kHoistCoefficientItems[k].text;
        // The name is trimmed because a table text may end in a blank, as "v1 max " does.
        rows.push_back({std::string(trimBlanks(name)), std::move(text),
                        travel ? travelValues[k] : hoistValues[k]});
    }
    return rows;
}

std::vector<ReadoutRow> extremeReadouts(const SeriesExtremes& e, bool travel) {
    const auto& items = travel ? kTravelExtremeItems : kHoistExtremeItems;
    const double values[] = {e.max1, e.min1, e.max2, e.min2, e.max3, e.min3};
    std::vector<ReadoutRow> rows;
    rows.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        rows.push_back({std::string(trimBlanks(items[k].text)),
                        extremeText(e, static_cast<int>(k), travel), values[k]});
    return rows;
}

std::string extremesSummary(const SeriesExtremes& e, bool travel) {
    std::string out;
    for (const ReadoutRow& row : extremeReadouts(e, travel)) {
        // The separator goes before every row but the first, so the line does not end in "; ".
        if (!out.empty())
            out += "; ";
        out += row.name + ' ' + row.text;
    }
    return out;
}

} // namespace kolvera
