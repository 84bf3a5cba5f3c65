// The number rule (comma separator on every system) and the integer rule.
#include "core/errors.h"
#include "records/numconv.h"
#include "analysis/series.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kolvera {
namespace {

struct Good {
    const char* text;
    double value;
};

// Every accepted form, with the double it must give exactly.
const Good kGood[] = {
    {"0,1", 0.1},
    {"3,3", 3.3},
    {"0,94", 0.94},
    {"63e2", 6300},
    {"10e4", 100000},
    {"5e3", 5000},
    {"10,0", 10},
    {"0,5", 0.5},
    {",5", 0.5},
    {"5,", 5},
    {",", 0},
    {"0", 0},
    {"007", 7},
    {"-2,5", -2.5},
    {"+2,5", 2.5},
    {"   12,25", 12.25},
    {"12,25   ", 12.25},
    {"  -1,5E-3  ", -0.0015},
    {"1E+2", 100},
    {"2e", 2}, // exponent without digits means 10^0
    {"2e-", 2},
    {",e5", 0},
    {"1,5e0003", 1500},
    {"1e-400", 0}, // below the double range: underflows to zero, not a fault
    {"1,7976931348623157e308", 1.7976931348623157e308},
    {"4,9406564584124654e-324", 4.9406564584124654e-324},
    // Correct rounding: 2^53 + 1 lies halfway and goes to the even neighbour; a long
    // expansion of 0.1 gives 0.1 itself.
    {"9007199254740993", 9007199254740992.0},
    {"0,1000000000000000055511151231257827021181583404541015625", 0.1},
    {"000000000000000000000000000001,5", 1.5},
    {"1e0000000000000000000000000000000002", 100},
};

// Texts the rule refuses (the message carries the whole text).
const char* const kBad[] = {
    "",     " ",    "+",     "-",    "e5",  "E",      "1,2,3",     ",,",
    "1.5",  "1 2",  "12a",   "1e5x", "\t1", "1e--5",  "--1",       "+-1",
    "1e 5", "0x10", "1,5 ,", "inf",  "nan", "1e5000", "1,5e+4933", "١",
};

TEST(NumberRule, AcceptedTexts) {
    for (const Good& g : kGood) {
        SCOPED_TRACE(g.text);
        EXPECT_EQ(textToDouble(g.text), g.value);
    }
}

TEST(NumberRule, RefusedTextsNameTheWholeText) {
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        try {
            (void)textToDouble(text);
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(NumberRule, NegativeZeroAndSign) {
    const double z = textToDouble("-,");
    EXPECT_EQ(z, 0.0);
    EXPECT_TRUE(std::signbit(z));
}

TEST(NumberRule, ExtendedRangeConvertsButOverflowsTheDouble) {
    // Inside the extended range: the text converts, storing it into a double overflows.
    EXPECT_NEAR(static_cast<double>(parseNumberText("1e400") / 1e399L), 10.0, 1e-12);
    EXPECT_THROW((void)textToDouble("1e400"), FloatingPointError);
    try {
        (void)textToDouble("-2e308");
    } catch (const FloatingPointError& e) {
        EXPECT_STREQ(e.what(), kOverflowMessage);
    }
    // Beyond the extended range the conversion itself fails.
    EXPECT_THROW((void)parseNumberText("1e4933"), ConversionError);
    EXPECT_THROW((void)parseNumberText("-1e99999"), ConversionError);
    EXPECT_EQ(parseNumberText("1e-99999"), 0.0L);
}

TEST(NumberRule, ExtendedValueKeepsMoreDigits) {
    // 0,1 is formed as the nearest extended value, not as a widened double.
    const long double x = parseNumberText("0,1");
    EXPECT_EQ(x, 0.1L);
    EXPECT_NE(x, static_cast<long double>(0.1));
    EXPECT_EQ(parseNumberText("-63e2"), -6300.0L);
}

// The process locale must change nothing: neither parsing nor formatting follows it.
// The comma locales are compiled for the test (tests/input/make_locales.sh, LOCPATH);
// one that cannot be set is a failure, not a reason to skip. Windows has its own, under
// its own names.
TEST(NumberRule, IndependentOfTheProcessLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const struct {
        const char* name;
        const char* decimalPoint;
    } locales[] = {
#ifdef _WIN32
        {"C", "."}, {"English_United States.1252", "."}, {"Polish_Poland.1250", ","},
        {"German_Germany.1252", ","}
#else
        {"C", "."}, {"C.UTF-8", "."}, {"pl_PL.UTF-8", ","}, {"de_DE.UTF-8", ","}
#endif
    };
    for (const auto& loc : locales) {
        SCOPED_TRACE(loc.name);
        if (std::setlocale(LC_ALL, loc.name) == nullptr) {
            ADD_FAILURE() << "locale " << loc.name << " cannot be set (LOCPATH="
                          << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "unset") << ")";
            continue;
        }
        // The locale is really in force: the C library's own separator follows it.
        EXPECT_STREQ(std::localeconv()->decimal_point, loc.decimalPoint);
        EXPECT_EQ(textToDouble("1,5"), 1.5);
        EXPECT_EQ(textToDouble("3,3"), 3.3);
        EXPECT_THROW((void)textToDouble("1.5"), ConversionError);
        EXPECT_EQ(formatGeneral(987.66, 4), "987,7");
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(IntegerRule, AcceptsDecimalThirtyTwoBitValues) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"5", 5},
                 {"0005", 5},
                 {"20", 20},
                 {"0", 0},
                 {"-3", -3},
                 {"+7", 7},
                 {"  12", 12},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"000000000000000000021", 21}};
    for (const auto& c : cases)
        EXPECT_EQ(textToInt(c.text), c.value) << c.text;
}

TEST(IntegerRule, RefusesEverythingElse) {
    for (const char* text : {"", " ", "-", "+", "2147483648", "-2147483649", "99999999999999999999",
                             "1,0", "1e2", "12 ", "1 2", "x", "0x10", "$10"}) {
        try {
            (void)textToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
} // namespace kolvera
