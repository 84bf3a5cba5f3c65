#pragma once
// The five scenarios of the two mechanisms and everything known about each, in one table:
// adding a scenario is one row of kScenarios (model/scenario.cpp) plus its integration.
#include "records/params.h"

#include <array>
#include <span>
#include <vector>

namespace kolvera {

enum class Scenario { TravelStartUp, TravelBraking, HoistStartUp, HoistLifting, HoistLowering };

struct TravelCoefficients;
struct HoistCoefficients;
struct ResultArrays;

// One scenario. The Polish texts are marked for translation (core/trmark.h): the windows
// show them through ui::trCore, the runner and the record files use them as they are.
struct ScenarioRow {
    Scenario scenario;
    Mechanism mechanism;
    // The results window's radio button (1..3) that selects it; the order of
    // scenariosOf().
    int radioButton;
    // kolvera-sim's --scenario value.
    const char* runnerName;
    // The radio button's caption, also the report's caption of the scenario.
    const char* caption;
    // The caption without "Wykres ", for a table cell of the report's answer key.
    const char* shortCaption;
    // The chart's title after a run.
    const char* chartTitle;
    // Legend titles of series 1..3 (symbols with units, the same in every language).
    std::array<const char*, 3> seriesTitles;
    // The array index that holds the initial state: point i lies at (i - initialIndex) dt.
    int initialIndex;
    // Series 1 is the negated array 1 (a rope force stored with reversed sign).
    bool series1Negated;
    // Signs of f1 and f2 in series 1 when both masses move with one acceleration:
    // S = (±f1 m2 ± f2 m1) / (m1 + m2).
    int steadyF1Sign;
    int steadyF2Sign;
    // The run starts from the rated rope speed (hoisting braking), which it stores into
    // the hoisting coefficients.
    bool fromRatedRopeSpeed;
    // Mass 1 is braked to rest: the run has a braking time (mass 1 stops), a stop time and
    // a stopping distance (mass 2 stops).
    bool braking;
    // The model keeps loading mass 2 with its constant resistance after it has stopped,
    // which drives it backwards (a travel resistance is friction and vanishes at rest): the
    // design figures describe the run only up to mass 2's stop.
    bool figuresEndAtMass2Stop;
    // The scenario's coefficients from the record of its mechanism, each field stored as
    // computed.
    void (*coefficients)(const TravelParams&, const HoistParams&, TravelCoefficients&,
                         HoistCoefficients&);
    // The scenario's integration for `steps` steps from the stored coefficients.
    void (*integrate)(const TravelParams&, const HoistParams&, const TravelCoefficients&,
                      HoistCoefficients&, int steps, ResultArrays&);
};

// Every scenario, travel first, each mechanism's in the order of its radio buttons.
std::span<const ScenarioRow> allScenarios();
const ScenarioRow& scenarioRow(Scenario s);

inline Mechanism mechanismOf(Scenario s) {
    return scenarioRow(s).mechanism;
}
inline bool isTravel(Scenario s) {
    return mechanismOf(s) == Mechanism::Travel;
}
// The scenarios of a mechanism in the order of its radio buttons.
std::vector<Scenario> scenariosOf(Mechanism m);
// The scenario behind radio button `radio` (1..3) of a mechanism's results window; false
// when the mechanism has no such button.
bool scenarioOfRadio(Mechanism m, int radio, Scenario& out);
// The mechanism's scenario of radio button 1, its start-up: what the results window runs
// when it is activated.
Scenario startUpScenario(Mechanism m);

} // namespace kolvera
