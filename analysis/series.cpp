/*
 * Reduces the result arrays to the extremes of three series, derives from them the scaling that
 * lays series 1 over the range of series 2, and formats numbers with a decimal comma. Series 1 is
 * read through one function that applies the scenario's sign, so its extremes and scaling refer to
 * the values as drawn. The plain formatter reworks the general formatter's text instead of
 * rounding the number again.
 */
#include "analysis/series.h"

#include "core/checked.h"
#include "core/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kolvera {

SeriesExtremes LastSeriesExtremes;
SeriesScaling LastSeriesScaling;

std::string_view seriesTitle(Scenario s, int series) {
    if (series < 1 || series > 3)
        return {};
    return scenarioRow(s).seriesTitles[static_cast<std::size_t>(series - 1)];
}

double pointX(int i, Scenario s, double dt) {
    // i - initialIndex and i are exact in a double; one rounding, in the product.
    const int steps = i - scenarioRow(s).initialIndex;
    // With an initial index of 1 and dt = 0.005, point 3 lies at 2 * 0.005 = 0.01 s.
    return static_cast<double>(steps) * dt;
}

double series1Value(const ResultArrays& r, int i, Scenario s) {
    return scenarioRow(s).series1Negated ? -r.a1[i] : r.a1[i];
}

SeriesExtremes computeSeriesExtremes(const ResultArrays& r, int steps, Scenario s) {
    SeriesExtremes e;
    const int last = std::min(steps, kResultCapacity - 1);
    // With no points, the result is a default-constructed SeriesExtremes.
    if (last < 1)
        return e;
    // Starting from point 1 and not from 0 keeps one-sided series right: -5, -3 gives a maximum of
    // -3.
    e.max1 = e.min1 = series1Value(r, 1, s);
    e.max2 = e.min2 = r.a2[1];
    e.max3 = e.min3 = r.a3[1];
    for (int i = 2; i <= last; ++i) {
        const double v1 = series1Value(r, i, s);
        e.max1 = std::max(e.max1, v1);
        e.min1 = std::min(e.min1, v1);
        e.max2 = std::max(e.max2, r.a2[i]);
        e.min2 = std::min(e.min2, r.a2[i]);
        e.max3 = std::max(e.max3, r.a3[i]);
        e.min3 = std::min(e.min3, r.a3[i]);
    }
    return e;
}

// On a fault, `target` keeps the fields stored so far and its old values in the rest. A flat
// series 2 stops at the scale factor, a flat series 1 only at the offset, where the factor is 0.
void computeSeriesScalingInto(const SeriesExtremes& e, SeriesScaling& target) {
    // Each field is checked and stored before the next one is computed; a series that
    // is flat (range 0) ends the computation in the division that follows.
    const Ext range2 = Ext(e.max2) - Ext(e.min2);
    target.range2 = range2.toDouble();
    const Ext range1 = Ext(e.max1) - Ext(e.min1);
    target.range1 = range1.toDouble();
    const Ext factor = Ext(target.range1) / Ext(target.range2);
    target.scaleFactor = factor.toDouble();
    const Ext centre2 = (Ext(e.max2) + Ext(e.min2)) / Ext(2.0L);
    target.centre2 = centre2.toDouble();
    const Ext centre1 = (Ext(e.max1) + Ext(e.min1)) / Ext(2.0L);
    target.centre1 = centre1.toDouble();
    // Makes the two centres coincide. Series 1 over -100..300 and series 2 over 0..20 give factor
    // 400 / 20 = 20 and offset 10 - 100 / 20 = 5, so 300 maps to 20 and -100 to 0.
    const Ext offset = Ext(target.centre2) - Ext(target.centre1) / Ext(target.scaleFactor);
    target.scaleOffset = offset.toDouble();
}

// Works on a local object, so a fault leaves the caller with no half-filled scaling.
SeriesScaling computeSeriesScaling(const SeriesExtremes& e) {
    SeriesScaling sc;
    computeSeriesScalingInto(e, sc);
    return sc;
}

double checkedScaledValue(double s, const SeriesScaling& sc) {
    return (Ext(s) / Ext(sc.scaleFactor) + Ext(sc.scaleOffset)).toDouble();
}

std::string formatGeneral(double value, int precision) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const int p = std::clamp(precision, 1, 18);
    // Negative zero also compares equal to 0.0 and so loses its sign.
    if (value == 0.0)
        return "0";

    // Digits d1..dn of the magnitude rounded to p significant digits, and E such that
    // the magnitude is 0.d1..dn * 10^E. to_chars rounds exactly and ignores the locale.
    char buf[64];
    // Scientific format counts digits after the point, hence p - 1 for p significant ones. The
    // sign is dropped here and put back when the text is built.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, p - 1);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (std::size_t k = 0; k < ePos; ++k)
        if (text[k] != '.')
            digits.push_back(text[k]);
    // Trailing zeros go, but one digit always stays.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent10 = 0;
    // from_chars accepts a leading "-" but not a "+", so the plus is stepped over.
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent10);
    // Scientific text has one digit before the point, so 1.234e+03 gives E = 4, the count of
    // digits before the comma.
    const int E = exponent10 + 1;
    const int n = static_cast<int>(digits.size());
    constexpr char kSeparator = ',';

    std::string out;
    if (value < 0)
        out.push_back('-');
    // Exponent form is used when the integer part needs more than p digits or more than three
    // zeros would follow the comma. With p = 3, 1234 becomes "1,23E3"; 0.0001 has E = -3 and stays
    // "0,0001", while 0.00001 becomes "1E-5".
    if (E > p || E < -3) {
        out.push_back(digits[0]);
        if (n > 1) {
            out.push_back(kSeparator);
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(E - 1); // carries its own "-", never a "+" or leading zeros
    } else if (E <= 0) {
        out.push_back('0');
        out.push_back(kSeparator);
        // 0.00123 has E = -2, so two zeros precede the digits: "0,00123".
        out.append(static_cast<std::size_t>(-E), '0');
        out += digits;
    } else {
        // Zeros stripped above are restored up to the comma: 1200 has digits "12" and E = 4,
        // giving "1200".
        if (n <= E) {
            out += digits;
            out.append(static_cast<std::size_t>(E - n), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(E));
            out.push_back(kSeparator);
            out.append(digits, static_cast<std::size_t>(E), std::string::npos);
        }
    }
    return out;
}

std::string formatPlain(double value, int precision) {
    std::string general = formatGeneral(value, precision);
    const std::size_t e = general.find('E');
    // Text without an exponent is already plain; "INF" and "NAN" contain no "E" and also return
    // here.
    if (e == std::string::npos)
        return general;
    int exponent = 0;
    std::from_chars(general.data() + e + 1, general.data() + general.size(), exponent);
    // Outside these limits the exponent form is kept, which bounds the run of zeros.
    if (exponent > kPlainMaxExponent || exponent < kPlainMinExponent)
        return general;
    std::string digits;
    // Collects the mantissa digits without sign or comma; the sign is read again from the first
    // character.
    for (std::size_t k = 0; k < e; ++k)
        if (general[k] >= '0' && general[k] <= '9')
            digits.push_back(general[k]);
    const int n = static_cast<int>(digits.size());
    const int E = exponent + 1; // digits before the comma
    std::string out = general[0] == '-' ? "-" : "";
    // "1,5E-5" gives E = -4 and "0,000015"; "1,23E3" gives E = 4 and "1230", the last zero
    // standing for a digit already rounded away.
    if (E <= 0) {
        out += "0,";
        out.append(static_cast<std::size_t>(-E), '0');
        out += digits;
    } else if (n <= E) {
        out += digits;
        out.append(static_cast<std::size_t>(E - n), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(E));
        out.push_back(',');
        out.append(digits, static_cast<std::size_t>(E), std::string::npos);
    }
    return out;
}

} // namespace kolvera
