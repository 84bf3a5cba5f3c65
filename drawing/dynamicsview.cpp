#include "drawing/dynamicsview.h"

#include "analysis/dynamics.h"
#include "ui/text.h"

namespace kolvera::ui {

namespace {

QString rowValue(const std::vector<DynamicsRow>& rows, std::size_t index) {
    return index < rows.size() ? toQString(rows[index].value) : QString();
}

// The view of dynamics computed with (`checked`) or without the step check.
DynamicsView viewOf(RunDynamics dynamics, const ScenarioResult& result, bool checked) {
    DynamicsView v;
    v.dynamics = std::move(dynamics);
    v.scenario = result.scenario;
    v.hasVerdictSentence = checked || v.dynamics.verdict;
    const RunDynamics& d = v.dynamics;
    if (d.peakTime.has())
        v.marks.peak = QPointF(*d.peakTime.value, d.max1);
    v.marks.steady = d.steady.value;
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
    v.rows = dynamicsRows(d, v.scenario, coreLookup);
    v.verdict =
        v.hasVerdictSentence ? toQString(verdictSentence(d, v.scenario, coreLookup)) : QString();
    v.period = rowValue(v.rows, kPeriodRow);
    v.dynamicFactor = rowValue(v.rows, kDynamicFactorRow);
    v.verdictName = toQString(verdictText(d, coreLookup));
}

} // namespace kolvera::ui
