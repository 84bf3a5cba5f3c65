#include "drawing/dynamicsview.h"

#include "drawing/coretext.h"
#include "results/dynamics.h"
#include "ui/text.h"

namespace kolvera::ui {

namespace {

QString rowValue(const std::vector<DynamicsRow>& rows, std::size_t index) {
    return index < rows.size() ? toQString(rows[index].value) : QString();
}

} // namespace

DynamicsView dynamicsView(const MechanismRecord& record, const ScenarioResult& result,
                          ResultArrays* checkArrays) {
    DynamicsView v;
    v.dynamics = computeRunDynamics(completedRun(record, result), checkArrays);
    v.scenario = result.scenario;
    v.hasVerdictSentence = checkArrays || v.dynamics.verdict;
    const RunDynamics& d = v.dynamics;
    if (d.peakTime.has())
        v.marks.peak = QPointF(*d.peakTime.value, result.extremes.max1);
    v.marks.steady = d.steady.value;
    v.dynamicFactorValue = d.dynamicFactor.value;
    v.periodValue = d.period.value;
    retextDynamicsView(v);
    return v;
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
