#include "input/topicgrid.h"

#include "ui/text.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QStyle>

namespace kolvera::ui {

QString topicGridName() {
    return QCoreApplication::translate("TopicGrid", "Tabela tematów zadań");
}

void setupTopicGrid(QTableWidget* grid, int rows, int columns) {
    // Its accessible name says what the table holds; it has no caption of its own.
    grid->setAccessibleName(topicGridName());
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setCornerButtonEnabled(false);

    QHeaderView* across = grid->horizontalHeader();
    across->setMinimumSectionSize(0);
    across->setSectionResizeMode(QHeaderView::Fixed);
    grid->setColumnWidth(0, kGridLabelColumnWidth);
    for (int c = 1; c < columns; ++c)
        grid->setColumnWidth(c, kGridTopicColumnWidth);

    QHeaderView* down = grid->verticalHeader();
    down->setMinimumSectionSize(0);
    down->setSectionResizeMode(QHeaderView::Fixed);
    down->setDefaultSectionSize(kGridRowHeight);
    for (int r = 0; r < rows; ++r)
        grid->setRowHeight(r, kGridRowHeight);
}

GridCellMetrics::GridCellMetrics(const QTableWidget* grid)
    : metrics(grid->font()),
      margin(grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) {}

namespace {

// A few labels are a pixel or two wider than their 179 px column in the fallback fonts;
// those are drawn slightly condensed instead of clipped.
void fitCellText(const QTableWidget* grid, QTableWidgetItem* item, int column,
                 const GridCellMetrics& m) {
    const int room = grid->columnWidth(column) - 1 - 2 * m.margin; // 1 px grid line
    item->setFont(grid->font());
    if (m.metrics.horizontalAdvance(item->text()) > room) {
        QFont font = grid->font();
        for (int stretch = 99;
             QFontMetrics(font).horizontalAdvance(item->text()) > room && stretch >= 80;
             --stretch) {
            font.setStretch(stretch);
            item->setFont(font);
        }
    }
}

} // namespace

void setGridCell(QTableWidget* grid, int row, int column, std::string_view utf8,
                 const GridCellMetrics& m) {
    // Header cells (the parameter labels) are the core's marked texts, shown in the
    // interface's language; value cells are numbers.
    const bool header = row == 0 || column == 0;
    auto* item = new QTableWidgetItem(header ? trCore(utf8) : toQString(utf8));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fitCellText(grid, item, column, m);
    if (header) {
        // Header cells: shown like fixed cells, never selected or edited.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(grid->palette().button());
        item->setForeground(grid->palette().buttonText());
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    grid->setItem(row, column, item);
}

void setGridHeaderText(QTableWidget* grid, int row, int column, std::string_view utf8,
                       const GridCellMetrics& m) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item)
        return;
    const QString text = trCore(utf8);
    if (item->text() == text)
        return;
    item->setText(text);
    fitCellText(grid, item, column, m);
}

QByteArray gridCellUtf8(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toUtf8() : QByteArray();
}

} // namespace kolvera::ui
