#pragma once
// The dynamics of a completed run as the program shows them: the rows of the table
// "Wskaźniki dynamiczne" (name in the interface's language, value as the readouts write numbers,
// unit), the verdict sentence and the chart's marks (peak of Series1 and its steady value). The
// dynamics window, the report and the parameter window take their texts from here; the
// quantities themselves come from the core (analysis/dynamics.h).
#include "drawing/chart.h"
#include "model/resultarrays.h"
#include "analysis/dynamics.h"
#include "analysis/hoistfactor.h"
#include "analysis/run.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kolvera::ui {

struct DynamicsView {
    std::vector<DynamicsRow> rows; // the core's rows: name, value as shown, unit, fault
    QString verdict;               // one sentence
    ChartMarks marks;              // over Series1 drawn unscaled
    // For summaries and ratios: the dynamic factor and the period (none: no value) with
    // their texts as in the table, and the verdict in a word or two.
    std::optional<double> dynamicFactorValue;
    std::optional<double> periodValue;
    QString dynamicFactor;
    QString period;
    QString verdictName;
    // What the texts are made of, so that they can be made again in another language.
    RunDynamics dynamics;
    Scenario scenario = Scenario::TravelStartUp;
    bool hasVerdictSentence = false;
    // A hoisting start-up: the hoist load factor of the crane standard's classes (its rows
    // follow the dynamics' rows), its verdict sentence and the estimate's sentence, and
    // the record they are computed from (for other classes).
    std::optional<HoistFactor> hoistFactor;
    std::optional<HoistParams> hoistRecord;
    QString hoistSentence;
    QString hoistEstimate;
};

// The dynamics of `result` (a completed run of `record`); the step check runs on
// `checkArrays`, nothing of the run's arrays changes. Without `checkArrays` the step
// check (a second run at half the step) is left out, and with it the verdict (the rows
// then say "brak" there).
DynamicsView dynamicsView(const MechanismRecord& record, const ScenarioResult& result,
                          ResultArrays* checkArrays);
// The same with the step check's finer run already made (runFinerCheck on the run's
// scenario, record and step count); a run that does not cover searches the steps it needs
// on `searchArrays` (none: not searched).
DynamicsView dynamicsView(const MechanismRecord& record, const ScenarioResult& result,
                          const FinerRun& finer, ResultArrays* searchArrays);
// The view's texts (rows, verdict, period, factor, verdict name) made again from its
// dynamics in the interface's language; the numbers and marks stay.
void retextDynamicsView(DynamicsView& v);

// A hoisting start-up's view gets the hoist load factor of the classes of `choice`, its
// rows after the dynamics' and its sentences (any other view stays as it is); called
// again, with other classes, it replaces them.
void setHoistFactor(DynamicsView& v, const MechanismRecord& record,
                    const HoistFactorChoice& choice);
void setHoistFactor(DynamicsView& v, const HoistFactorChoice& choice);

// The notes on the run's data and on the run itself (implausible fields named by their
// entry-form labels, a coarse step, an overdamped model, the trolley's stop in travel
// braking), one sentence each, in the interface's language.
QStringList dynamicsNotes(const DynamicsView& v);

// What the results window can do about a run that does not cover its dynamics, with its
// slider reaching `sliderSteps` steps: the advice (empty when the run covers or nothing
// was searched) and the slider position that covers (none when the slider cannot reach
// it; the advice then names the runner's --steps).
struct CoverageAdvice {
    QString text;
    std::optional<int> position;
};
CoverageAdvice coverageAdvice(const DynamicsView& v, int sliderSteps);

// Why a run of `s` on `record` faulted, in the program's words, naming the field; empty
// where the cause cannot be told from the record.
QString runFaultCause(Scenario s, const MechanismRecord& record);

} // namespace kolvera::ui
