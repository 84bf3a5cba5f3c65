#pragma once
// Building blocks shared by the entry forms (TForm2, TForm3) and the topic dialogs
// (TForm4, TForm5): designer-style controls at fixed pixel geometry, the typed-character
// filters of the edits, the topic grids, guarded button handlers and the two ways of
// opening the results window.
#include "core/errors.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QKeyEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class QFrame;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace kolvera::ui {

class FormBase;

// ---- typed-character filters -------------------------------------------------------

// Which characters an edit lets through. Number fields: backspace, comma, digits.
// Topic-number fields: backspace and digits.
enum class CharSet { Number, Digits };

bool isAcceptedChar(QChar c, CharSet set);

// The characters a key press types, as the platform's character message would carry
// them: Enter types CR, Escape types ESC, Ctrl+letter types the control character
// (Ctrl+V is 0x16), Backspace types BS. Keys that type nothing (arrows, Delete, Tab,
// Home, function keys, Shift+Insert) give an empty string.
QString typedCharacters(const QKeyEvent& event);

// Drops every key press whose typed characters are not all in the set, before the edit
// sees it, and strips such characters from input-method commits and refuses drops.
// Keys that type nothing pass untouched; the context-menu paste is not a key press and
// stays available (the conversion catches what it brings in).
void installCharFilter(QLineEdit* edit, CharSet set);

// ---- controls at fixed geometry ----------------------------------------------------

// Fixed client size, single fixed border, title bar with the system menu and close
// button only (no minimize, no maximize), window font "MS Sans Serif" 11 px.
void setFixedDialogFrame(QWidget* window, int clientWidth, int clientHeight);

// A caption label at (left, top) sized to its text.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry);
// Push button; never a default button, so Enter on an edit clicks nothing.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry);
// Framed, lowered bevel (drawn below the controls created after it).
QFrame* makeBevel(QWidget* parent, const char* name, const QRect& geometry);

// ---- topic grids ---------------------------------------------------------------------

inline constexpr int kGridLabelColumnWidth = 179; // px
inline constexpr int kGridTopicColumnWidth = 40;  // px
inline constexpr int kGridRowHeight = 19;         // px

// A read-only grid of 21 columns: row 0 and column 0 are header cells (button face,
// not selectable), the rest are value cells that may be selected. Cell [r][c] of the
// table becomes the grid's cell at row r, column c, verbatim. No scroll bars: the whole
// table fits at these column widths and row height.
template <class Table>
QTableWidget* makeTopicGrid(QWidget* parent, const QRect& geometry, const Table& cells);

// Cell text (row, column) as UTF-8, ready for the number rule.
QByteArray gridCellUtf8(const QTableWidget* grid, int row, int column);

// ---- handlers ----------------------------------------------------------------------

// Connects a button to a handler. An error the handler throws (conversion, floating-point
// fault, refused modal show) ends it at that point and is shown in the error box; the
// state reached stays (the handler boundary of ui/guard.h).
template <class Handler> void connectClick(QPushButton* button, QObject* context, Handler handler) {
    QObject::connect(button, &QPushButton::clicked, context,
                     [handler] { runGuarded(handler); });
}

inline constexpr const char* kWarningCaption = "Warning";

// Modal warning box with one "OK" button.
void warn(const char* text);

// Entry forms: the emptiness test over all edits (warning and false when any is empty),
// then each text converted and stored into field i right away, so a failing field leaves
// the earlier ones stored and itself and the later ones untouched.
template <class Record, std::size_t N>
bool storeEditTexts(const std::array<QLineEdit*, N>& edits, Record& record);

// Topic dialogs: the topic number typed into the edit, 1..20, or nothing after the
// warning box ("Podaj numer tematu !!!" or "Podaj numer tematu od 1 do 20"). A text that
// is no 32-bit integer throws the conversion error.
std::optional<int> readTopicNumber(const QLineEdit* edit);

// Converts rows 1..N of the topic's column into fields 0..N-1, each stored at once.
template <class Record> void storeTopicColumn(const QTableWidget* grid, int topic, Record& record);

// Entry forms: the results window, modal. Throws KolveraError if it is already visible.
// When it closes and the form is still shown, the form becomes the active window again.
void openResultsModal(FormBase* form);

// Topic dialogs: the results window, modeless. An already visible results window first
// performs its show steps, so the activation that follows charts the chosen topic.
void openResultsModeless();

// ---- placement of the topic dialogs --------------------------------------------------

// Keeps a window at the top edge of its screen's work area, stretched to the full width
// with its height unchanged. apply() places it (call on every show); moves made by the
// user or the window manager are undone while the window is visible.
class TopEdgePlacement : public QObject {
public:
    explicit TopEdgePlacement(QWidget* window);
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    QWidget* m_window;
    QPoint m_pinned;
    bool m_placing = false;
    bool m_snapPending = false;
    int m_snapBacks = 0; // consecutive undone moves; a window manager that insists wins
};

} // namespace kolvera::ui

// ---- template definitions -------------------------------------------------------------

#include "input/numconv.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>

namespace kolvera::ui {

void setupTopicGrid(QTableWidget* grid, int rows, int columns);
// Measures shared by every cell of one grid (computed once per grid).
struct GridCellMetrics {
    explicit GridCellMetrics(const QTableWidget* grid);
    QFontMetrics metrics;
    int margin;
};
void setGridCell(QTableWidget* grid, int row, int column, std::string_view utf8,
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
            setGridCell(grid, r, c,
                        cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], metrics);
    // The first value cell is current (keyboard navigation starts there) but not selected.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 1),
                                            QItemSelectionModel::NoUpdate);
    return grid;
}

template <class Record, std::size_t N>
bool storeEditTexts(const std::array<QLineEdit*, N>& edits, Record& record) {
    static_assert(N == static_cast<std::size_t>(Record::kFieldCount));
    for (const QLineEdit* edit : edits)
        if (edit->text().isEmpty()) {
            warn("Musisz podać wszystkie dane !!!");
            return false;
        }
    for (std::size_t i = 0; i < N; ++i) {
        const QByteArray text = edits[i]->text().toUtf8();
        record.field(static_cast<int>(i)) =
            textToDouble(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
    return true;
}

template <class Record> void storeTopicColumn(const QTableWidget* grid, int topic, Record& record) {
    for (int row = 1; row <= Record::kFieldCount; ++row) {
        const QByteArray text = gridCellUtf8(grid, row, topic);
        record.field(row - 1) =
            textToDouble(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
}

} // namespace kolvera::ui
