#include "analysis/variants.h"

#include "core/stablehash.h"
#include "records/labels.h"
#include "analysis/runtable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kolvera {

namespace {

using K = FieldKind;

// The kinds in field order. A field is Unused when the models never read it (the travel
// model takes the trolley's mass without the load and the hook block; the hoisting model
// takes the rope's metal section, not its diameter); tests/analysis/test_variants.cpp
// checks this against the runs of every topic.
constexpr K kTravelKinds[TravelParams::kFieldCount] = {
    K::Unused,     // hoistedMass
    K::Unused,     // hookBlockMass
    K::Plain,      // trolleyMass
    K::Plain,      // travelResistance
    K::Plain,      // motorPower
    K::Plain,      // motorSpeed
    K::Ratio,      // gearRatio
    K::Efficiency, // gearEfficiency
    K::Plain,      // wheelDiameter
    K::Plain,      // brakeDrumInertia
    K::Plain,      // motorInertia
    K::Plain,      // motorCouplingInertia
    K::Plain,      // shaftCoupling1Inertia
    K::Plain,      // shaftCoupling2Inertia
    K::Plain,      // shaftDiameter
    K::Plain,      // shaftLength
    K::Plain,      // brakeTorque
    K::Plain,      // reducedBacklash
    K::Plain,      // wheelMass
};
constexpr K kHoistKinds[HoistParams::kFieldCount] = {
    K::Plain,      // hoistedMass
    K::Plain,      // hookBlockMass
    K::Plain,      // liftHeight
    K::Count,      // pulleyRatio
    K::Efficiency, // pulleyEfficiency
    K::Unused,     // ropeDiameter
    K::Plain,      // ropeSection
    K::Plain,      // drumDiameter
    K::Plain,      // motorPower
    K::Plain,      // motorSpeed
    K::Plain,      // motorInertia
    K::Plain,      // brakeCouplingInertia
    K::Plain,      // gearZ1Inertia
    K::Plain,      // gearZ2Inertia
    K::Plain,      // gearZ3Inertia
    K::Plain,      // gearZ4Inertia
    K::Plain,      // drumCouplingInertia
    K::Plain,      // drumInertia
    K::Ratio,      // stage1Ratio
    K::Ratio,      // stage2Ratio
    K::Efficiency, // stage1Efficiency
    K::Efficiency, // stage2Efficiency
    K::Efficiency, // drumEfficiency
    K::Plain,      // brakingTorque
    K::Plain,      // slack
};

// Printed digits: 3 significant, up to this many when the spread is too narrow for 3.
constexpr int kSignificantDigits = 3;
constexpr int kMostDigits = 15;
// Efficiencies in hundredths, 0,01..0,99.
constexpr long long kLowestEfficiency = 1;
constexpr long long kHighestEfficiency = 99;

// The whole numbers m with m x 10^p in [low, high], the one nearest to drawn / 10^p.
// The ends are taken with a relative slack of 1e-12, so that a bound which is itself a
// printed value (6930 for 6300 + 10 %) counts as inside.
std::optional<long long> nearestInside(long double drawn, long double low, long double high,
                                       int p) {
    const long double scale = std::pow(10.0L, static_cast<long double>(p));
    const long double lo = low / scale, hi = high / scale;
    const long double slack = 1e-12L * std::max(std::fabs(lo), std::fabs(hi));
    const long double first = std::ceil(lo - slack), last = std::floor(hi + slack);
    if (first > last || std::fabs(first) > 1e17L || std::fabs(last) > 1e17L)
        return std::nullopt;
    const long double m = std::clamp(std::round(drawn / scale), first, last);
    return static_cast<long long>(m);
}

// m x 10^p with a decimal comma, without an exponent and without trailing zeros after
// the comma.
std::string mantissaText(long long m, int p) {
    std::string digits = std::to_string(m < 0 ? -m : m);
    std::string out = m < 0 ? "-" : "";
    if (p >= 0) {
        if (m != 0)
            digits.append(static_cast<std::size_t>(p), '0');
        return out + digits;
    }
    const auto fraction = static_cast<std::size_t>(-p);
    if (digits.size() <= fraction)
        digits.insert(0, fraction - digits.size() + 1, '0');
    std::string whole = digits.substr(0, digits.size() - fraction);
    std::string part = digits.substr(digits.size() - fraction);
    while (!part.empty() && part.back() == '0')
        part.pop_back();
    out += whole;
    if (!part.empty())
        out += "," + part;
    return out == "-0" ? "0" : out;
}

} // namespace

FieldKind fieldKind(Mechanism m, int field) {
    if (field < 0 || field >= fieldCount(m))
        throw std::out_of_range("field index out of range");
    return m == Mechanism::Travel ? kTravelKinds[field] : kHoistKinds[field];
}

std::vector<int> defaultVariedFields(Mechanism m) {
    std::vector<int> out;
    for (int i = 0; i < fieldCount(m); ++i)
        if (fieldKind(m, i) != FieldKind::Unused)
            out.push_back(i);
    return out;
}

std::uint64_t studentSequence(std::string_view seed, std::string_view studentId) {
    std::uint64_t h = fnv1a64(seed);
    h = fnv1a64("\x1F", h);
    return fnv1a64(studentId, h);
}

DrawRange drawRange(double base, double spreadPercent, FieldKind kind) {
    const double s = spreadPercent / 100.0;
    DrawRange r{std::min(base * (1 - s), base * (1 + s)), std::max(base * (1 - s), base * (1 + s))};
    switch (kind) {
    case FieldKind::Efficiency:
        r.low = std::max(r.low, kLowestEfficiency / 100.0);
        r.high = std::min(r.high, kHighestEfficiency / 100.0);
        break;
    case FieldKind::Count:
        r.low = std::max(r.low, 1.0);
        break;
    case FieldKind::Ratio:
        if (base >= 1)
            r.low = std::max(r.low, 1.0);
        break;
    case FieldKind::Plain:
    case FieldKind::Unused:
        break;
    }
    return r;
}

std::optional<std::string> teacherText(double drawn, const DrawRange& range, FieldKind kind) {
    if (!(range.low <= range.high) || !std::isfinite(range.low) || !std::isfinite(range.high))
        return std::nullopt;
    if (kind == FieldKind::Efficiency) {
        const std::optional<long long> m = nearestInside(drawn, range.low, range.high, -2);
        if (!m || *m < kLowestEfficiency || *m > kHighestEfficiency)
            return std::nullopt;
        return mantissaText(*m, -2);
    }
    if (kind == FieldKind::Count) {
        const std::optional<long long> m = nearestInside(drawn, range.low, range.high, 0);
        if (!m || *m < 1)
            return std::nullopt;
        return mantissaText(*m, 0);
    }
    if (drawn == 0)
        return std::string("0");
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(drawn))));
    for (int digits = kSignificantDigits; digits <= kMostDigits; ++digits) {
        const int p = exponent - (digits - 1);
        if (const std::optional<long long> m = nearestInside(drawn, range.low, range.high, p))
            return mantissaText(*m, p);
    }
    return std::nullopt;
}

std::string plainText(double value) {
    if (!std::isfinite(value))
        return shortestNumberText(value, ',');
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc())
        return shortestNumberText(value, ',');
    std::string text(buf, r.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::vector<std::string> drawVariantTexts(Mechanism m, const std::vector<double>& baseValues,
                                          const std::vector<std::string>& baseTexts,
                                          const std::vector<int>& varied, double spreadPercent,
                                          std::uint64_t sequence, int draw) {
    std::vector<std::string> texts = baseTexts;
    for (const int f : varied) {
        const auto k = static_cast<std::size_t>(f);
        const double base = baseValues[k];
        if (base == 0) {
            texts[k] = std::string(1, '0'); // (GCC 12 warns falsely on = "0")
            continue;
        }
        const FieldKind kind = fieldKind(m, f);
        const std::uint64_t n = static_cast<std::uint64_t>(draw) * kDrawStride +
                                static_cast<std::uint64_t>(f);
        const double u = unitInterval(splitMix64At(sequence, n));
        const double drawn = base * (1 + spreadPercent / 100.0 * (2 * u - 1));
        const std::optional<std::string> text =
            teacherText(drawn, drawRange(base, spreadPercent, kind), kind);
        if (!text)
            throw std::invalid_argument("a varied field has no value within its range");
        texts[k] = *text;
    }
    return texts;
}

std::string variedFieldProblem(Mechanism m, int field, double base, double spreadPercent,
                               TextLookup lookup) {
    if (base == 0)
        return {};
    const FieldKind kind = fieldKind(m, field);
    if (teacherText(base, drawRange(base, spreadPercent, kind), kind))
        return {};
    const std::string label(trimBlanks(entryFormLabel(m, field)));
    return fillArgs(
        lookup(QT_TRANSLATE_NOOP("Kolvera",
                                 "Pola „%1” o wartości %2 nie można losować: w przedziale "
                                 "±%3 % nie ma wartości, jaką to pole może mieć (sprawność "
                                 "od 0,01 do 0,99, przełożenie wielokrążka co najmniej 1).")),
        {lookup(std::string(label).c_str()), plainText(base), plainText(spreadPercent)});
}

} // namespace kolvera
