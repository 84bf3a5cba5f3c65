#include "records/numconv.h"

#include "core/errors.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace kolvera {

namespace {

// The decimal separator of every number text the program reads or writes.
constexpr char kDecimalSeparator = ',';

// A scanned number text: sign, significant digits without leading/trailing zeros and
// the power of ten that scales them (value = digits * 10^exponent).
struct ScannedNumber {
    bool negative = false;
    std::string digits; // empty for zero
    std::int64_t exponent = 0;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void failFloat(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void failInt(std::string_view text) {
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

// Blanks, sign, digits with an optional comma, optional exponent, blanks. Only the
// space character counts as a blank.
bool scanNumber(std::string_view text, ScannedNumber& out) {
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && text[p] == ' ')
        ++p;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        out.negative = text[p] == '-';
        ++p;
    }
    bool mantissaSeen = false;
    std::string digits;
    std::int64_t fractionDigits = 0;
    while (p < n && isDigit(text[p])) {
        digits.push_back(text[p++]);
        mantissaSeen = true;
    }
    if (p < n && text[p] == kDecimalSeparator) {
        ++p;
        mantissaSeen = true;
        while (p < n && isDigit(text[p])) {
            digits.push_back(text[p++]);
            ++fractionDigits;
        }
    }
    if (!mantissaSeen)
        return false;

    // Exponent: "e"/"E", optional sign, digits (none means 0). Saturated far beyond
    // any representable magnitude so that long digit runs cannot overflow.
    std::int64_t exponent = 0;
    if (p < n && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        bool expNegative = false;
        if (p < n && (text[p] == '+' || text[p] == '-')) {
            expNegative = text[p] == '-';
            ++p;
        }
        constexpr std::int64_t kSaturation = 1'000'000'000;
        while (p < n && isDigit(text[p])) {
            if (exponent < kSaturation)
                exponent = exponent * 10 + (text[p] - '0');
            ++p;
        }
        if (expNegative)
            exponent = -exponent;
    }
    while (p < n && text[p] == ' ')
        ++p;
    if (p != n)
        return false;

    // Normalise: drop leading and trailing zeros of the digit string.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        out.digits.clear();
        out.exponent = 0;
        return true;
    }
    std::size_t last = digits.find_last_not_of('0');
    const auto trailingZeros = static_cast<std::int64_t>(digits.size() - 1 - last);
    out.digits = digits.substr(first, last - first + 1);
    out.exponent = exponent - fractionDigits + trailingZeros;
    return true;
}

// Decimal position of the leading digit: the value lies in [10^(lead-1), 10^lead).
std::int64_t leadingPosition(const ScannedNumber& s) {
    return static_cast<std::int64_t>(s.digits.size()) + s.exponent;
}

// Canonical C-style text of the magnitude, "<digits>e<exponent>": no decimal separator,
// so no locale changes how it reads.
std::string canonical(const ScannedNumber& s) {
    return s.digits + 'e' + std::to_string(s.exponent);
}

// Largest finite extended value is about 1.19e4932; the smallest subnormal about
// 3.6e-4951. Texts far outside are decided without handing them to strtold.
constexpr std::int64_t kExtendedOverflowLead = 4934;
constexpr std::int64_t kExtendedUnderflowLead = -4960;

// Magnitude in extended precision; false when it is too large for the extended range.
bool extendedMagnitude(const ScannedNumber& s, long double& value) {
    if (s.digits.empty()) {
        value = 0.0L;
        return true;
    }
    const std::int64_t lead = leadingPosition(s);
    if (lead >= kExtendedOverflowLead)
        return false;
    if (lead < kExtendedUnderflowLead) {
        value = 0.0L; // below the smallest subnormal: underflow gives zero, not a failure
        return true;
    }
    // strtold, not std::from_chars: a C++ library without per-thread locales (MinGW's,
    // on Windows) reads a long double through a double, losing the extended digits and
    // range. The canonical text has no decimal separator, so the process locale cannot
    // change what strtold reads; both C libraries round it correctly to nearest.
    const std::string c = canonical(s);
    char* end = nullptr;
    errno = 0;
    long double v = std::strtold(c.c_str(), &end);
    if (end != c.c_str() + c.size())
        return false;
    if (errno == ERANGE) {
        if (lead > 0)
            return false; // beyond the extended range
        v = 0.0L;         // underflow is not a failure
    }
    value = v;
    return true;
}

} // namespace

long double parseNumberText(std::string_view text) {
    ScannedNumber s;
    if (!scanNumber(text, s))
        failFloat(text);
    long double magnitude = 0.0L;
    if (!extendedMagnitude(s, magnitude))
        failFloat(text);
    return s.negative ? -magnitude : magnitude;
}

double textToDouble(std::string_view text) {
    ScannedNumber s;
    if (!scanNumber(text, s))
        failFloat(text);
    long double extended = 0.0L;
    if (!extendedMagnitude(s, extended))
        failFloat(text);
    double magnitude = 0.0;
    if (!s.digits.empty() && extended != 0.0L) {
        // Rounded once, from the decimal digits straight to the nearest double.
        const std::string c = canonical(s);
        const auto r = std::from_chars(c.data(), c.data() + c.size(), magnitude);
        if (r.ec == std::errc::result_out_of_range) {
            if (extended > 1.0L)
                throw FloatingPointError(kOverflowMessage);
            magnitude = 0.0; // underflow is not a fault
        } else if (r.ec != std::errc()) {
            failFloat(text);
        }
        if (std::isinf(magnitude))
            throw FloatingPointError(kOverflowMessage);
    }
    return s.negative ? -magnitude : magnitude;
}

std::int32_t textToInt(std::string_view text) {
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && text[p] == ' ')
        ++p;
    bool negative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p == n)
        failInt(text);
    // Accumulate the magnitude; 2^31 is allowed only for a negative value.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; p < n; ++p) {
        if (!isDigit(text[p]))
            failInt(text);
        value = value * 10 + (text[p] - '0');
        if (value > limit)
            failInt(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace kolvera
