/*
 * Lets the user pick a built-in hoisting topic by number and makes it the current working record.
 * The grid made in FormCreate is both the display and the source of the values, since OK reads the
 * chosen column from it. FormShow sets the mode before a number can be entered, and OK passes no
 * mode when it opens the results.
 */
#include "input/Unit5.h"

#include "input/formkit.h"
#include "records/params.h"
#include "records/topics.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace kolvera;
using namespace kolvera::ui;

namespace {
constexpr int kClientWidth = 1028;
constexpr int kClientHeight = 599;
} // namespace

TForm5::TForm5(QWidget* parent) : FormBase(parent) {
    setObjectName(QStringLiteral("TForm5"));
    setFixedDialogFrame(this, kClientWidth, kClientHeight);
    setDialogRole(this); // shown modally

    // The grid lies inside this frame with 8 pixels free above and below: it runs from y 8 to 537,
    // the bevel from 0 to 545.
    Bevel1 = makeBevel(this, "Bevel1", QRect(8, 0, 1009, 545));
    FormCreate();
    Label1 = makeLabel(this, "Label1", QString(), QPoint(608, 560));
    Edit1 = makeEdit(this, "Edit1", QRect(720, 560, 65, 21), Label1);
    installCharFilter(Edit1, CharSet::Digits);
    Button2 = makeButton(this, "Button2", QString(), QRect(832, 560, 75, 25));
    Button1 = makeButton(this, "Button1", QString(), QRect(928, 560, 75, 25));

    // Tab goes from the grid to Button1, Edit1 and Button2, but m_focus starts each showing in
    // Edit1.
    setTabOrder(StringGrid1, Button1);
    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Button2);

    connectClick(Button2, this, [this] { Button2Click(); });
    connectClick(Button1, this, [this] { Button1Click(); });

    // Both helpers must exist before the first showing, as FormShow calls them without a check.
    m_placement = new TopEdgePlacement(this);
    m_focus = new FocusOnShow(this, Edit1);
    retranslate();
}

void TForm5::FormCreate() {
    StringGrid1 = makeTopicGrid(this, QRect(8, 8, 1009, 529), hoistTopicCells());
}

void TForm5::retranslate() {
    setWindowTitle(tr("Wybór tematu zadania"));
    setLabelText(Label1, tr("Podaj numer tematu"));
    Button2->setText(tr("OK"));
    Button1->setText(tr("Anuluj"));
    retranslateTopicGrid(StringGrid1, hoistTopicCells());
}

void TForm5::FormShow() {
    InputMode = InputModeValue::HoistTopic;
    m_placement->apply();
    // The number is typed at once: the field has the keyboard on every showing.
    m_focus->apply();
}

void TForm5::Button2Click() {
    const std::optional<int> topic = readTopicNumber(Edit1);
    if (!topic)
        return;
    // No separate topic instance for hoisting: the column goes to the working record.
    storeTopicColumn(StringGrid1, *topic, HoistWorkParams);
    // Set together with the values, so that the origin names the topic they came from; a rejected
    // number leaves both untouched.
    HoistWorkOrigin = RecordOrigin{*topic, {}};
    close();
    openResultsModeless();
}

void TForm5::Button1Click() {
    close();
}
