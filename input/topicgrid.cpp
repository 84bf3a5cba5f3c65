#include "input/topicgrid.h"

#include <QFont>
#include <QHeaderView>
#include <QStyle>

namespace kolvera::ui {

void setupTopicGrid(QTableWidget* grid, int rows, int columns) {
    // Its accessible name says what the table holds; it has no caption of its own.
    grid->setAccessibleName(QString::fromUtf8("Tabela tematów zadań"));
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

void setGridCell(QTableWidget* grid, int row, int column, std::string_view utf8,
                 const GridCellMetrics& m) {
    auto* item =
        new QTableWidgetItem(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A few labels are a pixel or two wider than their 179 px column in the fallback
    // fonts; those are drawn slightly condensed instead of clipped.
    const int room = grid->columnWidth(column) - 1 - 2 * m.margin; // 1 px grid line
    if (m.metrics.horizontalAdvance(item->text()) > room) {
        QFont font = grid->font();
        for (int stretch = 99;
             QFontMetrics(font).horizontalAdvance(item->text()) > room && stretch >= 80;
             --stretch) {
            font.setStretch(stretch);
            item->setFont(font);
        }
    }
    if (row == 0 || column == 0) {
        // Header cells: shown like fixed cells, never selected or edited.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(grid->palette().button());
        item->setForeground(grid->palette().buttonText());
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    grid->setItem(row, column, item);
}

QByteArray gridCellUtf8(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toUtf8() : QByteArray();
}

} // namespace kolvera::ui
