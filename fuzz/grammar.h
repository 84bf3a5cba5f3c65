#pragma once
// Independent statements of the two text rules, for the fuzz targets' checks. They are
// written as plain character scans, separately from the program's parser, so that a
// fault in one is not repeated in the other.
#include <cctype>
#include <string>
#include <string_view>

namespace fuzzcheck {

// blanks [sign] digits* [',' digits*] [('e'|'E') [sign] digits*] blanks, with at least one
// digit or the comma in the mantissa. Only the space counts as a blank.
inline bool matchesNumberRule(std::string_view t) {
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - start;
    };
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool mantissa = digits() > 0;
    if (i < t.size() && t[i] == ',') {
        ++i;
        mantissa = true;
        digits();
    }
    if (!mantissa)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        digits();
    }
    while (i < t.size() && t[i] == ' ')
        ++i;
    return i == t.size();
}

// The same text in C notation (point, explicit exponent digit) for strtod/strtold
// under the "C" locale.
inline std::string toCNotation(std::string_view t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == ' ')
            continue;
        if (c == ',') {
            s += '.';
            continue;
        }
        s += c;
        if (c == 'e' || c == 'E') {
            // An exponent without digits means 0.
            std::size_t j = i + 1;
            if (j < t.size() && (t[j] == '+' || t[j] == '-'))
                ++j;
            if (j >= t.size() || !(t[j] >= '0' && t[j] <= '9')) {
                if (j > i + 1)
                    s += t[i + 1];
                s += '0';
                i = j - 1;
            }
        }
    }
    // strtod needs a digit in the mantissa: ",5" -> "0.5", "," -> "0."
    std::size_t m = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    s.insert(m, "0");
    return s;
}

} // namespace fuzzcheck
