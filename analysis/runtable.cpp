/*
 * Writes a run's points as semicolon-separated text with decimal commas. Numbers pass through the
 * shortest round-trip conversion, so reading a cell back gives the same double.
 */
#include "analysis/runtable.h"

#include "core/csvcell.h"
#include "analysis/series.h"

#include <algorithm>
#include <charconv>

namespace kolvera {

std::string shortestNumberText(double value, char separator) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the conversion fits.
    char buf[40];
    // std::to_chars without a format gives the shortest text that reads back exactly,
    // in C notation whatever the process locale.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, r.ptr);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string runTableCsv(Scenario s, const ResultArrays& r, int steps, double dt) {
    // Clamping at 0 also keeps a negative count from becoming a huge size in the reserve below.
    const int last = std::clamp(steps, 0, kResultCapacity - 1);
    std::string out(kUtf8ByteOrderMark);
    // 80 bytes a line is only an estimate; the string still grows if lines run longer.
    out.reserve(static_cast<std::size_t>(last) * 80 + 64);
    out += "i;Czas [s];";
    out += seriesTitle(s, 1);
    out += ';';
    out += seriesTitle(s, 2);
    out += ';';
    out += seriesTitle(s, 3);
    out += '\n';
    for (int i = 1; i <= last; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out += std::to_string(i);
        out += ';';
        out += shortestNumberText(pointX(i, s, dt), ',');
        out += ';';
        out += shortestNumberText(series1Value(r, i, s), ',');
        out += ';';
        out += shortestNumberText(r.a2[k], ',');
        out += ';';
        out += shortestNumberText(r.a3[k], ',');
        out += '\n';
    }
    return out;
}

} // namespace kolvera
