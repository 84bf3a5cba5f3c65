#pragma once
// The text-to-number rule and the integer rule. The decimal separator is always the
// comma, whatever the process locale (no strtod/locale-dependent parsing anywhere).
#include <cstdint>
#include <string_view>

namespace kolvera {

// Parses per the number rule into extended precision. Throws ConversionError
// "'<text>' is not a valid floating point value" on failure (including a value outside
// the long double range). Text is UTF-8.
long double parseNumberText(std::string_view text);

// parseNumberText, then stores into a double: a value that does not fit a double
// throws FloatingPointError "Floating point overflow".
double textToDouble(std::string_view text);

// 32-bit signed integer, optional blanks/sign, leading zeros allowed. Throws
// ConversionError "'<text>' is not a valid integer value".
std::int32_t textToInt(std::string_view text);

} // namespace kolvera
