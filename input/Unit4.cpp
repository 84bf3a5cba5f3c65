/*
 * Shows the travel topics in a grid and turns a typed topic number into the record to calculate.
 * The constructor builds the controls, with FormCreate adding the grid, and retranslate then
 * supplies the texts. Each showing selects the travel topic mode, places the dialog and moves the
 * focus to the number field. OK copies the chosen grid column and its origin into the shared
 * travel topic data, closes the dialog and opens the results.
 */
#include "input/Unit4.h"

#include "input/formkit.h"
#include "records/params.h"
#include "records/topics.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>

using namespace kolvera;
using namespace kolvera::ui;

namespace {
constexpr int kClientWidth = 1021;
constexpr int kClientHeight = 486;
constexpr int kBevelHeight = 425; // the bevel spans the client width at the top
} // namespace

TForm4::TForm4(QWidget* parent) : FormBase(parent) {
    setObjectName(QStringLiteral("TForm4"));
    setFixedDialogFrame(this, kClientWidth, kClientHeight);
    setDialogRole(this); // shown modally

    // Background in the menu colour.
    QPalette pal = palette();
    // Only the window brush of the copied palette changes; the other colours stay as they were.
    pal.setBrush(QPalette::Window, QApplication::palette("QMenu").window());
    setPalette(pal);
    setAutoFillBackground(true);

    Bevel1 = makeBevel(this, "Bevel1", QRect(0, 0, kClientWidth, kBevelHeight));
    // Creates StringGrid1, which setTabOrder and retranslate below need.
    FormCreate();
    Label1 = makeLabel(this, "Label1", QString(), QPoint(512, 448));
    Edit1 = makeEdit(this, "Edit1", QRect(632, 448, 121, 21), Label1);
    installCharFilter(Edit1, CharSet::Digits);
    Button2 = makeButton(this, "Button2", QString(), QRect(824, 448, 75, 25));
    Button1 = makeButton(this, "Button1", QString(), QRect(920, 448, 67, 25));

    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, StringGrid1);

    connectClick(Button2, this, [this] { Button2Click(); });
    connectClick(Button1, this, [this] { Button1Click(); });

    m_placement = new TopEdgePlacement(this);
    m_focus = new FocusOnShow(this, Edit1);
    retranslate();
}

void TForm4::FormCreate() {
    StringGrid1 = makeTopicGrid(this, QRect(8, 9, 1009, 408), travelTopicCells());
}

void TForm4::retranslate() {
    setWindowTitle(tr("Wybór tematu zadania"));
    setLabelText(Label1, tr("Podaj numer tematu"));
    Button2->setText(tr("OK"));
    Button1->setText(tr("Anuluj"));
    retranslateTopicGrid(StringGrid1, travelTopicCells());
}

void TForm4::FormShow() {
    InputMode = InputModeValue::TravelTopic;
    m_placement->apply();
    // The number is typed at once: the field has the keyboard on every showing.
    m_focus->apply();
}

// Keeps the bevel as wide as the dialog; its height stays at 425, so the row of controls at y 448
// remains below it.
void TForm4::resizeEvent(QResizeEvent* event) {
    FormBase::resizeEvent(event);
    Bevel1->setGeometry(0, 0, width(), kBevelHeight);
}

// Without a valid number the dialog stays open and nothing is stored. Number 7 stores column 7 and
// the origin {7, {}}. The dialog closes before the results open because a modal window would block
// input to a modeless one.
void TForm4::Button2Click() {
    const std::optional<int> topic = readTopicNumber(Edit1);
    if (!topic)
        return;
    storeTopicColumn(StringGrid1, *topic, TravelTopicParams);
    TravelTopicOrigin = RecordOrigin{*topic, {}};
    close();
    openResultsModeless();
}

void TForm4::Button1Click() {
    close();
}
