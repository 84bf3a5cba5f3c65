// The table of scenarios: every row's texts and rules, and the look-ups the windows, the
// report and the runner make through it.
#include "model/scenario.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kolvera {
namespace {

// Compares each table row with a literal copy of its expected values, then looks the scenario up
// again from its mechanism and radio button. Texts must match exactly, so changing a caption or
// title in the table means changing it here too.
TEST(ScenarioTable, EveryRowHoldsItsTextsAndRules) {
    struct Case {
        Scenario s;
        Mechanism m;
        int radio;
        std::string runnerName;
        std::string caption;
        std::string chartTitle;
        std::string series1;
        // Only the hoisting start-up expects 1; the other four rows expect 0.
        int initialIndex;
        bool negated;
        bool rated;
        bool braking;
        // Set for travel braking alone, so it doesn't follow from the braking flag: both hoist
        // braking rows have it false.
        bool endAtStop;
    };
    const Case cases[] = {
        {Scenario::TravelStartUp, Mechanism::Travel, 1, "startup", "Wykres rozruchu",
         "Wykres momentów i prędkosci przy rozruchu", "M [Nm]", 0, false, false, false, false},
        {Scenario::TravelBraking, Mechanism::Travel, 2, "braking", "Wykres hamowania",
         "Wykres momentów i prędkosci przy hamowaniu", "M [Nm]", 0, false, false, true, true},
        {Scenario::HoistStartUp, Mechanism::Hoisting, 1, "startup", "Wykres rozruchu",
         "Wykres sił i prędkosci przy rozruchu", "S [N]", 1, false, false, false, false},
        {Scenario::HoistLifting, Mechanism::Hoisting, 2, "braking-lifting",
         "Wykres hamowania-podnoszenie", "Wykres sił i prędkosci przy hamowaniu-podnoszenie",
         "S [N]", 0, false, true, true, false},
        {Scenario::HoistLowering, Mechanism::Hoisting, 3, "braking-lowering",
         "Wykres hamowania-opuszczanie", "Wykres momentów i prędkosci przy hamowaniu-opuszczanie",
         "S [N]", 0, true, true, true, false},
    };
    // A scenario added to the table without a case here stops the test at this point.
    ASSERT_EQ(allScenarios().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartTitle);
        const ScenarioRow& row = scenarioRow(c.s);
        EXPECT_EQ(row.scenario, c.s);
        EXPECT_EQ(row.mechanism, c.m);
        EXPECT_EQ(mechanismOf(c.s), c.m);
        EXPECT_EQ(isTravel(c.s), c.m == Mechanism::Travel);
        EXPECT_EQ(row.radioButton, c.radio);
        EXPECT_EQ(row.runnerName, c.runnerName);
        EXPECT_EQ(row.caption, c.caption);
        EXPECT_EQ(row.chartTitle, c.chartTitle);
        EXPECT_EQ(row.seriesTitles[0], c.series1);
        EXPECT_EQ(row.initialIndex, c.initialIndex);
        EXPECT_EQ(row.series1Negated, c.negated);
        EXPECT_EQ(row.fromRatedRopeSpeed, c.rated);
        EXPECT_EQ(row.braking, c.braking);
        EXPECT_EQ(row.figuresEndAtMass2Stop, c.endAtStop);
        EXPECT_NE(row.coefficients, nullptr);
        EXPECT_NE(row.integrate, nullptr);
        Scenario back{};
        // The round trip needs the mechanism as well as the number, since button 1 is a start-up
        // for both: Hoisting with 3 must give HoistLowering.
        ASSERT_TRUE(scenarioOfRadio(c.m, c.radio, back));
        EXPECT_EQ(back, c.s);
    }
}

// Runner names need to be unique only within one mechanism, because "startup" serves both; hence
// the set is made anew for each.
TEST(ScenarioTable, EachMechanismNumbersItsButtonsAndNamesItsScenariosOnce) {
    for (const Mechanism m : {Mechanism::Travel, Mechanism::Hoisting}) {
        const std::vector<Scenario> scenarios = scenariosOf(m);
        std::set<std::string> names;
        for (std::size_t k = 0; k < scenarios.size(); ++k) {
            const ScenarioRow& row = scenarioRow(scenarios[k]);
            // The order of the list matters: position 0 is button 1, so HoistLifting at position 1
            // must carry button 2.
            EXPECT_EQ(row.radioButton, static_cast<int>(k) + 1);
            // The insertion reports false when the name is already in the set, which exposes a
            // duplicate.
            EXPECT_TRUE(names.insert(row.runnerName).second) << row.runnerName;
        }
        Scenario none{};
        // The numbers just outside the range must find nothing: 0 and 3 for Travel, 0 and 4 for
        // Hoisting.
        EXPECT_FALSE(scenarioOfRadio(m, static_cast<int>(scenarios.size()) + 1, none));
        EXPECT_FALSE(scenarioOfRadio(m, 0, none));
    }
    // The loops above take their length from the lists themselves, so the counts are fixed
    // separately; 2 and 3 add up to the five rows of the first test.
    EXPECT_EQ(scenariosOf(Mechanism::Travel).size(), 2U);
    EXPECT_EQ(scenariosOf(Mechanism::Hoisting).size(), 3U);
}

} // namespace
} // namespace kolvera
