/*
 * Turns a run's computed dynamics into the numbers, marks and texts that the windows show. Both
 * ways of building a view end in one helper, which copies the numbers and marks once and then has
 * the texts written. The texts are derived from the numbers kept in the view, so another language
 * rewrites them without computing the dynamics again. The hoist load factor joins a view that
 * already exists, from hoist parameters stored in it.
 */
#include "drawing/dynamicsview.h"

#include "analysis/dynamics.h"
#include "analysis/notes.h"
#include "ui/text.h"

namespace kolvera::ui {

namespace {

// An index past the last row gives an empty text instead of reading outside the list.
QString rowValue(const std::vector<DynamicsRow>& rows, std::size_t index) {
    return index < rows.size() ? toQString(rows[index].value) : QString();
}

// The view of dynamics computed with (`checked`) or without the step check.
DynamicsView viewOf(RunDynamics dynamics, const ScenarioResult& result, bool checked) {
    DynamicsView v;
    v.dynamics = std::move(dynamics);
    v.scenario = result.scenario;
    // Without the check there is a sentence only if the dynamics carry a verdict all the same. The
    // retext call below reads this flag, so it has to be set first.
    v.hasVerdictSentence = checked || v.dynamics.verdict;
    const RunDynamics& d = v.dynamics;
    if (d.peakTime.has())
        v.marks.peak = QPointF(*d.peakTime.value, d.max1);
    v.marks.steady = d.steady.value;
    // Travel braking: where the figures end, the trolley stopped (the model then drives it
    // backwards).
    for (const FigureNote& n : d.notes)
        if (n.kind == NoteKind::Mass2Reverses)
            v.marks.stop = n.value;
    v.dynamicFactorValue = d.dynamicFactor.value;
    v.periodValue = d.period.value;
    retextDynamicsView(v);
    return v;
}

} // namespace

DynamicsView dynamicsView(const MechanismRecord& record, const ScenarioResult& result,
                          ResultArrays* checkArrays) {
    return viewOf(computeRunDynamics(completedRun(record, result), checkArrays), result,
                  checkArrays != nullptr);
}

DynamicsView dynamicsView(const MechanismRecord& record, const ScenarioResult& result,
                          const FinerRun& finer, ResultArrays* searchArrays) {
    return viewOf(computeRunDynamics(completedRun(record, result), finer, searchArrays), result,
                  true);
}

void retextDynamicsView(DynamicsView& v) {
    const RunDynamics& d = v.dynamics;
    // The assignment drops hoist rows appended by an earlier call, so repeated calls do not pile
    // them up.
    v.rows = dynamicsRows(d, v.scenario, coreLookup);
    v.verdict =
        v.hasVerdictSentence ? toQString(verdictSentence(d, v.scenario, coreLookup)) : QString();
    if (v.hoistFactor) {
        for (DynamicsRow& row : hoistFactorRows(*v.hoistFactor, coreLookup))
            v.rows.push_back(std::move(row));
        v.hoistSentence = toQString(hoistFactorSentence(*v.hoistFactor, coreLookup));
        v.hoistEstimate = toQString(hoistEstimateSentence(*v.hoistFactor, coreLookup));
    }
    // These lookups go by fixed row index, so the hoist rows must stay behind the dynamics' rows.
    v.period = rowValue(v.rows, kPeriodRow);
    v.dynamicFactor = rowValue(v.rows, kDynamicFactorRow);
    v.verdictName = toQString(verdictText(d, coreLookup));
}

void setHoistFactor(DynamicsView& v, const MechanismRecord& record,
                    const HoistFactorChoice& choice) {
    if (v.scenario != Scenario::HoistStartUp || record.mechanism != Mechanism::Hoisting)
        return;
    v.hoistRecord = record.hoist;
    setHoistFactor(v, choice);
}

void setHoistFactor(DynamicsView& v, const HoistFactorChoice& choice) {
    if (!v.hoistRecord)
        return;
    // A view without a stored hoist record has returned above; the new factor replaces the former
    // one before the texts are rebuilt.
    v.hoistFactor = computeHoistFactor(*v.hoistRecord, v.dynamics, choice);
    retextDynamicsView(v);
}

QStringList dynamicsNotes(const DynamicsView& v) {
    QStringList notes;
    for (const FigureNote& n : v.dynamics.notes)
        notes << toQString(noteText(n, coreLookup));
    return notes;
}

CoverageAdvice coverageAdvice(const DynamicsView& v, int sliderSteps) {
    CoverageAdvice a;
    const std::optional<Coverage>& c = v.dynamics.coverage;
    if (!c)
        return a;
    a.text = toQString(sliderAdvice(*c, sliderSteps, coreLookup));
    // The position is the needed step count divided by the steps per slider position, given only
    // within the slider's reach.
    if (!c->covered && c->stepsNeeded && *c->stepsNeeded <= sliderSteps)
        a.position = *c->stepsNeeded / kCoverageStepMultiple;
    return a;
}

QString runFaultCause(Scenario s, const MechanismRecord& record) {
    return toQString(explainRunFault(s, record, coreLookup));
}

} // namespace kolvera::ui
