// The Polish wording of the core's English messages, taken from the messages the core
// really throws, so that a change of their wording shows here.
#include "core/checked.h"
#include "core/errors.h"
#include "core/polish.h"
#include "records/numconv.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace kolvera {
namespace {

// Checks inPolish in two ways. messageOf runs a thrower and hands back the text of the
// KolveraError it catches, and the first test compares the Polish made from that text. The second
// passes fixed strings that must come back as they are. A case that no longer throws gives
// "(nothing thrown)", which the failure output then shows.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const KolveraError& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

TEST(Polish, ThrownMessagesInPolish) {
    struct Case {
        std::function<void()> thrower;
        std::string polish;
    };
    const Case cases[] = {
        {[] { (void)(Ext(1) / Ext(0)); }, "dzielenie przez zero"},
        {[] { (void)sqrtChecked(Ext(-1)); }, "niedozwolona operacja zmiennoprzecinkowa"},
        {[] { (void)(Ext(std::numeric_limits<long double>::max()) * 2); },
         "przekroczenie zakresu liczb zmiennoprzecinkowych"},
        {[] { (void)textToDouble("1,2,"); }, "„1,2,” nie jest liczbą"},
        {[] { (void)textToDouble("'"); }, "„'” nie jest liczbą"},
        {[] { (void)textToDouble(""); }, "„” nie jest liczbą"},
        {[] { (void)textToInt("99999999999"); }, "„99999999999” nie jest liczbą całkowitą"},
    };
    for (const Case& c : cases) {
        const std::string english = messageOf(c.thrower);
        EXPECT_EQ(inPolish(english), c.polish) << english;
    }
}

TEST(Polish, OtherMessagesUnchanged) {
    // Near misses: a lone quote, two quotes, the number message without its opening quote, and
    // only the first words of a floating-point message.
    for (const std::string m : {"Nie można zapisać pliku „a”: brak uprawnień", "'", "''",
                                "' is not a valid floating point value", "Floating point"})
        EXPECT_EQ(inPolish(m), m);
}

} // namespace
} // namespace kolvera
