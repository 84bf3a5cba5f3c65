// A student's variant: the hash and the sequence give the same numbers everywhere, a value
// is printed as a teacher prints it and never leaves base x (1 ± spread), and the fields
// the default varies are exactly those that enter a result.
#include "core/errors.h"
#include "core/stablehash.h"
#include "records/numconv.h"
#include "records/topics.h"
#include "analysis/run.h"
#include "analysis/variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace kolvera;

namespace {

std::vector<std::string> topicTexts(Mechanism m, int topic) {
    std::vector<std::string> texts;
    for (int row = 1; row <= fieldCount(m); ++row)
        texts.emplace_back(m == Mechanism::Travel
                               ? travelTopicCells()[std::size_t(row)][std::size_t(topic)]
                               : hoistTopicCells()[std::size_t(row)][std::size_t(topic)]);
    return texts;
}

std::vector<double> valuesOf(const std::vector<std::string>& texts) {
    std::vector<double> v;
    for (const std::string& t : texts)
        v.push_back(textToDouble(t));
    return v;
}

} // namespace

// The published test vectors of FNV-1a (64 bits) and of SplitMix64 (seed 0): the set of a
// course made on another machine or by another build is the same set.
TEST(StableHash, PublishedVectors) {
    EXPECT_EQ(fnv1a64(""), 0xCBF29CE484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xAF63DC4C8601EC8CULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171F73967E8ULL);
    EXPECT_EQ(splitMix64At(0, 0), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(splitMix64At(0, 1), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(splitMix64At(0, 2), 0x06C45D188009454FULL);
    EXPECT_EQ(unitInterval(0), 0.0);
    EXPECT_EQ(unitInterval(~0ULL), 1.0 - 0x1.0p-53);
    // A student's sequence hashes the seed's and the ID's bytes with a separator between,
    // so "ab"+"c" and "a"+"bc" differ.
    EXPECT_NE(studentSequence("ab", "c"), studentSequence("a", "bc"));
    EXPECT_EQ(studentSequence("2026Z", "123456"), fnv1a64("123456", fnv1a64("\x1F", fnv1a64("2026Z"))));
}

TEST(TeacherText, RoundedAsPrintedWithinTheSpread) {
    struct Case {
        double drawn, base, spread;
        FieldKind kind;
        const char* expected;
    };
    const Case cases[] = {
        {6123.4, 6300, 10, FieldKind::Plain, "6120"},
        {5670.2, 6300, 10, FieldKind::Plain, "5670"},         // the lower bound itself
        {6929.9, 6300, 10, FieldKind::Plain, "6930"},         // the upper bound itself
        {109.69, 99.7, 10, FieldKind::Plain, "109"},          // 110 would lie above 109,67
        {0.005123, 0.005, 10, FieldKind::Plain, "0,00512"},
        {14.66, 14.7, 10, FieldKind::Ratio, "14,7"},
        {0.95, 1, 10, FieldKind::Ratio, "1"},                 // a gear ratio stays at least 1
        {-263.4, -250, 10, FieldKind::Plain, "-263"},
        {1004.4, 1005, 0.1, FieldKind::Plain, "1004"},        // no 3-digit value within: 4 digits
        {6305, 6300, 0.1, FieldKind::Plain, "6300"},
        {0.93456, 0.94, 10, FieldKind::Efficiency, "0,93"},
        {1.03, 0.94, 10, FieldKind::Efficiency, "0,99"},      // never above 0,99
        {0.8461, 0.94, 10, FieldKind::Efficiency, "0,85"},    // 0,846 rounds into the range
        {2.2, 2, 10, FieldKind::Count, "2"},
        {5.4, 4, 50, FieldKind::Count, "5"},
        {1.4, 2, 50, FieldKind::Count, "1"},
        {199999.7, 200000, 10, FieldKind::Plain, "200000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " from " + std::to_string(c.drawn));
        const DrawRange range = drawRange(c.base, c.spread, c.kind);
        const std::optional<std::string> text = teacherText(c.drawn, range, c.kind);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.expected);
        const double v = textToDouble(*text);
        EXPECT_GE(v, range.low * (1 - 1e-12));
        EXPECT_LE(v, range.high * (1 + 1e-12));
    }
    // An efficiency of 1,5 has no value from 0,01 to 0,99 within ±10 %.
    EXPECT_FALSE(teacherText(1.5, drawRange(1.5, 10, FieldKind::Efficiency), FieldKind::Efficiency));
    EXPECT_NE(variedFieldProblem(Mechanism::Travel, 7, 1.5, 10).find("Sprawnosc reduktora"),
              std::string::npos);
    EXPECT_EQ(variedFieldProblem(Mechanism::Travel, 7, 0.94, 10), "");
    EXPECT_EQ(plainText(6300), "6300");
    EXPECT_EQ(plainText(0.005), "0,005");
    EXPECT_EQ(plainText(14.7), "14,7");
}

// Every topic of both mechanisms, 60 students each at 10 % and 50 %: every varied value
// lies within base x (1 ± spread) after rounding, is printed with at most 3 significant
// digits (an efficiency with 2 decimals up to 0,99, a pulley ratio whole), an unvaried
// field keeps the base's value, and a 0 stays 0.
TEST(DrawVariantTexts, EveryValueWithinTheSpreadAfterRounding) {
    for (const Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        const std::vector<int> varied = defaultVariedFields(m);
        for (int topic = 1; topic <= kTopicCount; ++topic) {
            const std::vector<std::string> texts = topicTexts(m, topic);
            const std::vector<double> base = valuesOf(texts);
            std::vector<std::string> plain;
            for (const double v : base)
                plain.push_back(plainText(v));
            for (const double spread : {10.0, 50.0}) {
                for (int student = 0; student < 60; ++student) {
                    const std::uint64_t seq = studentSequence("test", std::to_string(student));
                    const std::vector<std::string> drawn =
                        drawVariantTexts(m, base, plain, varied, spread, seq, student % 3);
                    for (int f = 0; f < fieldCount(m); ++f) {
                        SCOPED_TRACE(std::to_string(topic) + " field " + std::to_string(f) + " " +
                                     drawn[std::size_t(f)]);
                        const double v = textToDouble(drawn[std::size_t(f)]);
                        const double b = base[std::size_t(f)];
                        const FieldKind kind = fieldKind(m, f);
                        if (std::find(varied.begin(), varied.end(), f) == varied.end() || b == 0) {
                            EXPECT_EQ(v, b);
                            continue;
                        }
                        const DrawRange r = drawRange(b, spread, kind);
                        EXPECT_GE(v, r.low * (1 - 1e-12));
                        EXPECT_LE(v, r.high * (1 + 1e-12));
                        EXPECT_GE(v, b * (1 - spread / 100) * (1 - 1e-12));
                        EXPECT_LE(v, b * (1 + spread / 100) * (1 + 1e-12));
                        const std::string& t = drawn[std::size_t(f)];
                        EXPECT_EQ(t.find('e'), std::string::npos);
                        if (kind == FieldKind::Efficiency) {
                            EXPECT_LE(v, 0.99);
                            EXPECT_LE(t.size() - std::min(t.size(), t.find(',') + 1), 2u);
                        } else if (kind == FieldKind::Count) {
                            EXPECT_EQ(t.find(','), std::string::npos);
                            EXPECT_GE(v, 1);
                        } else {
                            std::string digits;
                            for (const char c : t)
                                if (c >= '0' && c <= '9')
                                    digits += c;
                            digits.erase(0, digits.find_first_not_of('0'));
                            digits.erase(digits.find_last_not_of('0') + 1);
                            EXPECT_LE(digits.size(), 3u);
                        }
                    }
                }
            }
        }
    }
}

// Varying one more field leaves the values of the others as they were: each field takes
// its own element of the student's sequence.
TEST(DrawVariantTexts, AFieldsValueDoesNotDependOnTheOthers) {
    const Mechanism m = Mechanism::Hoisting;
    const std::vector<std::string> texts = topicTexts(m, 5);
    const std::vector<double> base = valuesOf(texts);
    const std::uint64_t seq = studentSequence("kurs", "ABC");
    const std::vector<std::string> two = drawVariantTexts(m, base, texts, {0, 8}, 10, seq, 0);
    const std::vector<std::string> three = drawVariantTexts(m, base, texts, {0, 6, 8}, 10, seq, 0);
    EXPECT_EQ(two[0], three[0]);
    EXPECT_EQ(two[8], three[8]);
    EXPECT_EQ(two[6], texts[6]);
    EXPECT_EQ(three[6], drawVariantTexts(m, base, texts, {6}, 10, seq, 0)[6]);
    // The next draw is another element of the same sequence.
    EXPECT_NE(drawVariantTexts(m, base, texts, {0}, 10, seq, 1)[0], two[0]);
}

// The default varies a field exactly when the field enters a result: changing an unused
// field by 10 % changes no point of any scenario of any topic, and changing a used one
// changes some point of some scenario of some topic.
TEST(FieldKinds, UnusedExactlyWhenNoRunReadsTheField) {
    const auto arrays = std::make_unique<ResultArrays>();
    const auto changed = std::make_unique<ResultArrays>();
    for (const Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        for (int f = 0; f < fieldCount(m); ++f) {
            SCOPED_TRACE(std::string(m == Mechanism::Travel ? "travel " : "hoisting ") +
                         std::to_string(f));
            bool differs = false;
            for (int topic = 1; topic <= kTopicCount; ++topic) {
                const MechanismRecord base = convertTopic(m, topic);
                MechanismRecord other = base;
                other.field(f) = base.field(f) == 0 ? 0.001 : base.field(f) * 1.1;
                for (const Scenario s : scenariosOf(m)) {
                    bool faulted = false;
                    ScenarioResult a, b;
                    try {
                        a = runScenario(base, s, 300, *arrays);
                        b = runScenario(other, s, 300, *changed);
                    } catch (const FloatingPointError&) {
                        faulted = true;
                    }
                    if (faulted) {
                        differs = true;
                        continue;
                    }
                    for (int i = 0; i <= 300 && !differs; ++i)
                        differs = arrays->a1[std::size_t(i)] != changed->a1[std::size_t(i)] ||
                                  arrays->a2[std::size_t(i)] != changed->a2[std::size_t(i)] ||
                                  arrays->a3[std::size_t(i)] != changed->a3[std::size_t(i)] ||
                                  a.dt() != b.dt();
                }
            }
            EXPECT_EQ(differs, fieldKind(m, f) != FieldKind::Unused);
        }
    }
}
