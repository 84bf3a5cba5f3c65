#pragma once
// The topic grids of the topic dialogs: the table of twenty topics, read-only, and the
// conversion of one topic's column into a record.
#include "records/numconv.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QRect>
#include <QTableWidget>

#include <cstddef>
#include <string_view>

class QWidget;

namespace kolvera::ui {

inline constexpr int kGridLabelColumnWidth = 179; // px
inline constexpr int kGridTopicColumnWidth = 40;  // px
inline constexpr int kGridRowHeight = 19;         // px

// A read-only grid of 21 columns: row 0 and column 0 are header cells (button face,
// not selectable), the rest are value cells that may be selected. Cell [r][c] of the
// table becomes the grid's cell at row r, column c, verbatim. No scroll bars: the whole
// table fits at these column widths and row height.
template <class Table>
QTableWidget* makeTopicGrid(QWidget* parent, const QRect& geometry, const Table& cells);

// The header cells (row 0, column 0: the parameter labels) in the interface's language;
// the value cells are numbers and stay as they are.
template <class Table> void retranslateTopicGrid(QTableWidget* grid, const Table& cells);

// Cell text (row, column) as UTF-8, ready for the number rule.
QByteArray gridCellUtf8(const QTableWidget* grid, int row, int column);

// Converts rows 1..N of the topic's column into fields 0..N-1, each stored at once.
template <class Record> void storeTopicColumn(const QTableWidget* grid, int topic, Record& record);

// ---- template definitions -------------------------------------------------------------

void setupTopicGrid(QTableWidget* grid, int rows, int columns);
// The grid's accessible name (it has no caption of its own).
QString topicGridName();
// Measures shared by every cell of one grid (computed once per grid).
struct GridCellMetrics {
    explicit GridCellMetrics(const QTableWidget* grid);
    QFontMetrics metrics;
    int margin;
};
void setGridCell(QTableWidget* grid, int row, int column, std::string_view utf8,
                 const GridCellMetrics& metrics);
void setGridHeaderText(QTableWidget* grid, int row, int column, std::string_view utf8,
                       const GridCellMetrics& metrics);

template <class Table>
QTableWidget* makeTopicGrid(QWidget* parent, const QRect& geometry, const Table& cells) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->setGeometry(geometry);
    const int rows = static_cast<int>(cells.size());
    const int columns = static_cast<int>(cells[0].size());
    setupTopicGrid(grid, rows, columns);
    const GridCellMetrics metrics(grid);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            setGridCell(grid, r, c, cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                        metrics);
    // The first value cell is current (keyboard navigation starts there) but not selected.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 1),
                                            QItemSelectionModel::NoUpdate);
    return grid;
}

template <class Table> void retranslateTopicGrid(QTableWidget* grid, const Table& cells) {
    grid->setAccessibleName(topicGridName());
    const GridCellMetrics metrics(grid);
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            if (r == 0 || c == 0)
                setGridHeaderText(grid, static_cast<int>(r), static_cast<int>(c), cells[r][c],
                                  metrics);
}

template <class Record> void storeTopicColumn(const QTableWidget* grid, int topic, Record& record) {
    for (int row = 1; row <= Record::kFieldCount; ++row) {
        const QByteArray text = gridCellUtf8(grid, row, topic);
        record.field(row - 1) =
            textToDouble(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
}

} // namespace kolvera::ui
