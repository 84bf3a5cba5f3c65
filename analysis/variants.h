#pragma once
// A student's variant of a base record: each varied field drawn uniformly within
// base x (1 ± spread) from the student's own random sequence, and rounded as a teacher
// prints data. Pure: no Qt; the numbers are the same on every machine and build
// (core/stablehash.h).
//
// The student's sequence starts at the FNV-1a hash of the course seed and the student's
// ID (their UTF-8 bytes, with a unit separator between), so a student's data depend on
// nothing but these two: adding a student to the list, or reordering it, changes nobody
// else's. Draw d (0, 1, 2, ...: a draw the set refuses is made again with the next) of
// field f takes element d * kDrawStride + f of that sequence, so varying one more field
// leaves the others' values as they were.
//
// Rounding ("as a teacher prints"): 3 significant digits; an efficiency to 2 decimals,
// from 0,01 to 0,99; a pulley block's ratio (a count of rope falls) a whole number of at
// least 1; a gear ratio of at least 1 stays at least 1. A rounded value always lies within
// base x (1 ± spread): when the nearest printed value would fall outside, the nearest one
// inside is taken, and when none lies inside at 3 digits, one more digit is printed. A base
// value of 0 stays 0.
#include "core/texts.h"
#include "records/params.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvera {

// How a field's drawn value is rounded; Unused: the field enters no result of any
// scenario (the sheet prints it, the default leaves it as in the base).
enum class FieldKind { Unused, Plain, Ratio, Efficiency, Count };
FieldKind fieldKind(Mechanism m, int field);

// The fields varied when the teacher names none: every field that enters a result.
std::vector<int> defaultVariedFields(Mechanism m);

// Spread limits in percent.
inline constexpr double kMinSpreadPercent = 0.1;
inline constexpr double kMaxSpreadPercent = 50;
inline constexpr double kDefaultSpreadPercent = 10;

// Elements of a student's sequence per draw: room for every field of either record.
inline constexpr std::uint64_t kDrawStride = 32;

// The start of a student's sequence.
std::uint64_t studentSequence(std::string_view seed, std::string_view studentId);

// The range a field's value is drawn from and printed within: base x (1 ± spread),
// narrowed by what the field's kind allows (efficiency 0,01..0,99, a ratio of at least 1
// when its base is, a count of at least 1). Empty (low > high) when nothing is left.
struct DrawRange {
    double low = 0;
    double high = 0;
};
DrawRange drawRange(double base, double spreadPercent, FieldKind kind);

// The printed text (decimal comma, no exponent) of the value nearest to `drawn` that the
// kind allows within `range`; nullopt when none lies within it (an empty range).
std::optional<std::string> teacherText(double drawn, const DrawRange& range, FieldKind kind);

// A value as an unvaried field prints it: without an exponent, as few digits as read
// back to the same number ("6300" for the table's "63e2").
std::string plainText(double value);

// The texts of draw `draw` for the fields `varied` (0-based): every other field keeps
// `baseTexts`; a varied field whose base value is 0 stays "0". `baseValues` are the base
// texts by the number rule. Throws std::invalid_argument for a varied field whose range
// is empty (an efficiency of 1,5, say): check the request with variedFieldProblem first.
std::vector<std::string> drawVariantTexts(Mechanism m, const std::vector<double>& baseValues,
                                          const std::vector<std::string>& baseTexts,
                                          const std::vector<int>& varied, double spreadPercent,
                                          std::uint64_t sequence, int draw);

// Why field `field` with base value `base` cannot be varied with this spread (its range
// is empty), in the lookup's language with the field's label; empty when it can.
std::string variedFieldProblem(Mechanism m, int field, double base, double spreadPercent,
                               TextLookup lookup = polishText);

} // namespace kolvera
