/*
 * Turns prepared rows into plain text, one line per row, with tabs between name, value and unit;
 * no rows give an empty text.
 */
#include "results/dynamicsview.h"

#include "ui/text.h"

namespace kolvera::ui {

DynamicsView dynamicsView(const MechanismRecord&, const ScenarioResult&, ResultArrays*) {
    return {};
}

QString dynamicsTableText(const std::vector<DynamicsRowText>& rows) {
    QString text;
    for (const DynamicsRowText& row : rows)
        text += row.name + QLatin1Char('\t') + row.value + QLatin1Char('\t') + row.unit +
                QLatin1Char('\n');
    return text;
}

} // namespace kolvera::ui
