// The core's composed texts in another language: the arguments of a pattern, and the
// dynamics rows, verdict sentences and Polish messages made through a lookup, which
// reach every piece of text (nothing composed stays Polish) while the default keeps the
// Polish source the runner and the files write.
#include "core/polish.h"
#include "core/texts.h"
#include "analysis/dynamics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolvera {
namespace {

TEST(Texts, PatternArguments) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    };
    const Case cases[] = {
        {"wartość ustalona %1", {"M"}, "wartość ustalona M"},
        {"%2 przed %1", {"a", "b"}, "b przed a"},
        {"o %1 % przy", {"0,02"}, "o 0,02 % przy"}, // a lone % stays
        {"brak %3", {"x"}, "brak %3"},              // no such argument
        {"%1%1", {"%2"}, "%2%2"},                   // arguments are not searched
        {"koniec %", {}, "koniec %"},
    };
    for (const Case& c : cases) {
        std::string out;
        if (c.args.size() == 2)
            out = fillArgs(c.pattern, {c.args[0], c.args[1]});
        else if (c.args.size() == 1)
            out = fillArgs(c.pattern, {c.args[0]});
        else
            out = fillArgs(c.pattern, {});
        EXPECT_EQ(out, c.filled) << c.pattern;
    }
}

// A lookup that marks every text it is asked for, so that a text composed without it
// shows up unmarked.
std::string marked(const char* source) {
    return std::string("<") + source + ">";
}

TEST(Texts, DynamicsTextsGoThroughTheLookup) {
    RunDynamics d;
    d.omega0.value = 72.808;
    d.period.value = 0.086297;
    d.stepCheckSeries1.value = 0.0003;
    d.dynamicFactor.fault = kNoRunDataFault;
    d.verdict = StepVerdict::Accurate;
    for (const Scenario s : {Scenario::TravelBraking, Scenario::HoistLowering}) {
        const std::vector<DynamicsRow> polish = dynamicsRows(d, s);
        const std::vector<DynamicsRow> other = dynamicsRows(d, s, marked);
        ASSERT_EQ(other.size(), polish.size());
        for (std::size_t k = 0; k < other.size(); ++k) {
            // Names begin with a looked-up text (a symbol may follow it), values are
            // numbers as in Polish or a looked-up word, units stay.
            EXPECT_EQ(other[k].name.front(), '<') << polish[k].name;
            EXPECT_EQ(other[k].unit, polish[k].unit);
            if (polish[k].value == "brak" || polish[k].value == "błąd") {
                EXPECT_EQ(other[k].value, "<" + polish[k].value + ">");
            } else if (k + 1 < other.size()) {
                EXPECT_EQ(other[k].value, polish[k].value);
            }
        }
        EXPECT_EQ(other[kDynamicFactorRow].fault, marked(kNoRunDataFault));
        EXPECT_EQ(polish[kDynamicFactorRow].fault, kNoRunDataFault);
        // The sentence names the series it judges.
        const std::string judged = isTravel(s) ? "M max" : "S max";
        EXPECT_EQ(verdictSentence(d, s),
                  "Krok całkowania wystarczający: " + judged +
                      " zmienia się o 0,03 % przy kroku dwa razy mniejszym.");
        EXPECT_EQ(verdictSentence(d, s, marked),
                  "<Krok całkowania wystarczający: <" + judged +
                      " zmienia się o 0,03 % przy kroku dwa razy mniejszym>.>");
    }
    EXPECT_EQ(shownFault(stepCapacityFault(), marked), stepCapacityFault(marked));
    EXPECT_EQ(shownFault("Floating point division by zero", marked),
              "Floating point division by zero");
    EXPECT_EQ(inPolish("Floating point division by zero", marked), "<dzielenie przez zero>");
    EXPECT_EQ(inPolish("'1,2,' is not a valid floating point value", marked),
              "<„1,2,” nie jest liczbą>");
}

} // namespace
} // namespace kolvera
