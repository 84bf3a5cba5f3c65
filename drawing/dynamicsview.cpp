#include "drawing/dynamicsview.h"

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
    const RunDynamics d = computeRunDynamics(completedRun(record, result), checkArrays);
    DynamicsView v;
    v.rows = dynamicsRows(d, result.scenario);
    if (checkArrays || d.verdict)
        v.verdict = toQString(verdictSentence(d, result.scenario));
    if (d.peakTime.has())
        v.marks.peak = QPointF(*d.peakTime.value, result.extremes.max1);
    v.marks.steady = d.steady.value;
    v.dynamicFactorValue = d.dynamicFactor.value;
    v.periodValue = d.period.value;
    v.period = rowValue(v.rows, kPeriodRow);
    v.dynamicFactor = rowValue(v.rows, kDynamicFactorRow);
    v.verdictName = toQString(verdictText(d));
    return v;
}

} // namespace kolvera::ui
