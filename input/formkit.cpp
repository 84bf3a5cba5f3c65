#include "input/formkit.h"

#include "input/topics.h"
#include "ui/application.h"
#include "ui/formbase.h"
#include "ui/registry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace kolvera::ui {

// ---- typed-character filters -------------------------------------------------------

bool isAcceptedChar(QChar c, CharSet set) {
    if (c == QChar(u'\b') || (c >= QChar(u'0') && c <= QChar(u'9')))
        return true;
    return set == CharSet::Number && c == QChar(u',');
}

QString typedCharacters(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QString(QChar(u'\b'));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(u'\r'));
    case Qt::Key_Escape:
        return QString(QChar(u'\x1b'));
    // These move the caret or the focus or delete; they type nothing (X11 still reports
    // DEL as the text of the Delete key).
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Ctrl+letter types a control character (AltGr, reported as Ctrl+Alt, types ordinary
    // characters and falls through to the text).
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return QString(QChar(char16_t(event.key() - Qt::Key_A + 1)));
    return event.text();
}

namespace {

class CharFilter : public QObject {
public:
    CharFilter(QLineEdit* edit, CharSet set) : QObject(edit), m_set(set) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const QString typed = typedCharacters(*static_cast<QKeyEvent*>(event));
            for (QChar c : typed)
                if (!isAcceptedChar(c, m_set))
                    return true; // dropped: the edit never sees it
            break;
        }
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            QString kept;
            for (QChar c : im->commitString())
                if (isAcceptedChar(c, m_set))
                    kept.append(c);
            if (kept != im->commitString())
                im->setCommitString(kept, im->replacementStart(), im->replacementLength());
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CharSet m_set;
};

} // namespace

void installCharFilter(QLineEdit* edit, CharSet set) {
    edit->installEventFilter(new CharFilter(edit, set));
    edit->setAcceptDrops(false);
}

// ---- controls at fixed geometry ----------------------------------------------------

void setFixedDialogFrame(QWidget* window, int clientWidth, int clientHeight) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientWidth, clientHeight);
    window->setFont(formFont(11));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(topLeft);
    label->adjustSize(); // the label follows its text, like an auto-sized caption
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QFrame* makeBevel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    bevel->lower();
    return bevel;
}

// ---- topic grids ---------------------------------------------------------------------

void setupTopicGrid(QTableWidget* grid, int rows, int columns) {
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
             QFontMetrics(font).horizontalAdvance(item->text()) > room && stretch >= 80; --stretch) {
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

// ---- handlers ----------------------------------------------------------------------

void warn(const char* text) {
    messageBox(QMessageBox::Warning, QString::fromUtf8(kWarningCaption), QString::fromUtf8(text));
}

std::optional<int> readTopicNumber(const QLineEdit* edit) {
    const QString text = edit->text();
    if (text.isEmpty()) {
        warn("Podaj numer tematu !!!");
        return std::nullopt;
    }
    const QByteArray utf8 = text.toUtf8();
    const std::int32_t n =
        textToInt(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (n <= 0 || n > kolvera::kTopicCount) {
        warn("Podaj numer tematu od 1 do 20");
        return std::nullopt;
    }
    return n;
}

void openResultsModal(FormBase* form) {
    FormBase* results = windows().form6;
    if (!results)
        return;
    results->showModal();
    // Back from the results window: the form it was opened over is the active window
    // again (the results window's menu may have hidden the form meanwhile).
    if (form->isVisible()) {
        form->activateWindow();
        form->activateFromProgram();
    }
}

void openResultsModeless() {
    FormBase* results = windows().form6;
    if (!results)
        return;
    // A results window left open would only come to the front and chart what it copied
    // when it was shown; let it take the new choice first.
    if (results->isVisible())
        results->runShowSteps();
    results->showModeless();
}

// ---- placement of the topic dialogs --------------------------------------------------

TopEdgePlacement::TopEdgePlacement(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
}

void TopEdgePlacement::apply() {
    m_snapBacks = 0;
    place();
    // The frame around the window is known only once it is on screen: place again then.
    QTimer::singleShot(0, this, [this] {
        if (m_window->isVisible())
            place();
    });
}

void TopEdgePlacement::place() {
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int frameExtra = m_window->frameGeometry().width() - m_window->width();
    m_placing = true;
    m_window->setFixedWidth(area.width() - frameExtra);
    m_pinned = area.topLeft();
    m_window->move(m_pinned);
    m_placing = false;
}

bool TopEdgePlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Move && !m_placing &&
        m_window->isVisible()) {
        if (m_window->pos() == m_pinned) {
            m_snapBacks = 0;
        } else if (!m_snapPending && m_snapBacks < 3) {
            m_snapPending = true;
            ++m_snapBacks;
            QTimer::singleShot(0, this, [this] {
                m_snapPending = false;
                if (m_window->isVisible() && m_window->pos() != m_pinned)
                    m_window->move(m_pinned);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kolvera::ui
