#include "results/dynamicswindow.h"

#include "ui/application.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/text.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kolvera::ui {

DynamicsWindow::DynamicsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("DynamicsWindow"));
    setWindowTitle(utf8("Wskaźniki dynamiczne"));
    setAccessibleName(utf8("Wskaźniki dynamiczne"));
    setFont(formFont(11));
    createControls();
    if (owner)
        owner->installEventFilter(this);
}

void DynamicsWindow::createControls() {
    auto* layout = new QVBoxLayout(this);
    // The window grows with its table (the rows come after it is first laid out).
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    HeadingLabel->setFont(formFont(11, true));
    HeadingLabel->setAccessibleName(utf8("Przebieg"));
    layout->addWidget(HeadingLabel);

    DynamicsGrid = new QTableWidget(0, 3, this);
    DynamicsGrid->setObjectName(QStringLiteral("DynamicsGrid"));
    DynamicsGrid->setAccessibleName(utf8("Tabela wskaźników dynamicznych"));
    DynamicsGrid->setHorizontalHeaderLabels({utf8("Wielkość"), utf8("Wartość"), utf8("Jednostka")});
    DynamicsGrid->verticalHeader()->hide();
    DynamicsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DynamicsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DynamicsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DynamicsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DynamicsGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DynamicsGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    DynamicsGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    DynamicsGrid->verticalHeader()->setDefaultSectionSize(DynamicsGrid->fontMetrics().height() + 6);
    DynamicsGrid->setMinimumWidth(440);
    // As high as all its rows, never scrolled.
    DynamicsGrid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    DynamicsGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(DynamicsGrid);

    VerdictLabel = new QLabel(this);
    VerdictLabel->setObjectName(QStringLiteral("VerdictLabel"));
    VerdictLabel->setAccessibleName(utf8("Ocena kroku całkowania"));
    VerdictLabel->setWordWrap(true);
    VerdictLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(VerdictLabel);

    MarksNoteLabel =
        new QLabel(utf8("Na wykresie okna wyników zaznaczone są szczyt pierwszej serii i wartość "
                        "ustalona, gdy seria ta jest pokazana bez skalowania."),
                   this);
    MarksNoteLabel->setObjectName(QStringLiteral("MarksNoteLabel"));
    MarksNoteLabel->setWordWrap(true);
    QPalette grey = MarksNoteLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    MarksNoteLabel->setPalette(grey);
    layout->addWidget(MarksNoteLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CopyButton = new QPushButton(utf8("&Kopiuj"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAccessibleName(utf8("Kopiuj tabelę do schowka"));
    CopyButton->setToolTip(utf8("Kopiuje tabelę jako tekst: nazwa, wartość i jednostka "
                                "rozdzielone tabulatorem"));
    CopyButton->setAutoDefault(false);
    CloseButton = new QPushButton(utf8("&Zamknij"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAccessibleName(utf8("Zamknij okno wskaźników"));
    CloseButton->setAutoDefault(false);
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    connect(CopyButton, &QPushButton::clicked, this,
            guarded(this, &DynamicsWindow::CopyButtonClick));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(DynamicsGrid, CopyButton);
    setTabOrder(CopyButton, CloseButton);
}

void DynamicsWindow::open() {
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        show();
        // Centred on the results window (the screen's corner would be far from the chart
        // it explains), once shown: only then does its frame count.
        if (const QWidget* owner = parentWidget())
            centerOnWindow(this, owner);
    } else {
        move(m_lastPosition);
        show();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void DynamicsWindow::showDynamics(const QString& heading, const std::vector<DynamicsRow>& rows,
                                  const QString& verdict) {
    HeadingLabel->setText(heading);
    m_rows = rows;
    const int count = static_cast<int>(rows.size());
    const bool resized = DynamicsGrid->rowCount() != count;
    if (resized)
        DynamicsGrid->setRowCount(count);
    for (int r = 0; r < count; ++r) {
        const DynamicsRow& row = rows[static_cast<std::size_t>(r)];
        const QString texts[3] = {toQString(row.name), toQString(row.value), toQString(row.unit)};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = DynamicsGrid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment((c == 1 ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
                DynamicsGrid->setItem(r, c, item);
            }
            // Only cells whose text changes are set: each change repaints its cell.
            if (item->text() != texts[c])
                item->setText(texts[c]);
            // A value a fault made none says which fault.
            if (c == 1 && item->toolTip() != toQString(row.fault))
                item->setToolTip(toQString(row.fault));
        }
    }
    if (VerdictLabel->text() != verdict)
        VerdictLabel->setText(verdict);
    // Laying the window out again costs more than the rest: only for a new row count.
    if (resized)
        fitTableHeight();
}

void DynamicsWindow::showNoDynamics(const QString& heading, const QString& reason) {
    showDynamics(heading, {}, reason);
}

void DynamicsWindow::fitTableHeight() {
    // The table asks for the height of all its rows (AdjustToContents); a window already
    // laid out grows to hold it.
    DynamicsGrid->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    const QSize wanted = sizeHint();
    if (height() < wanted.height() || width() < wanted.width())
        resize(std::max(width(), wanted.width()), std::max(height(), wanted.height()));
}

QString DynamicsWindow::tableText() const {
    return toQString(dynamicsRowsText(m_rows));
}

void DynamicsWindow::CopyButtonClick() {
    QGuiApplication::clipboard()->setText(tableText());
}

bool DynamicsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Hidden with the results window (its "Zamknij" or its close button).
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    return QWidget::eventFilter(watched, event);
}

void DynamicsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DynamicsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        emit visibilityChanged(true);
}

void DynamicsWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        m_lastPosition = pos();
        emit visibilityChanged(false);
    }
    QWidget::hideEvent(event);
}

} // namespace kolvera::ui
