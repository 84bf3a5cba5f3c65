/*
 * Builds the window in which the 25 hoisting values are typed, in two columns, and passes them on
 * to the results. One index i ties together a label, its edit and the record field, so the order
 * of m_edits must stay the field order. The constructor creates the labels and buttons without
 * texts, and retranslate fills them in. OK stores the values first, then their origin, and only
 * then opens the results.
 */
#include "input/Unit3.h"

#include "input/formkit.h"
#include "records/labels.h"
#include "input/recordmenu.h"
#include "ui/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kolvera;
using namespace kolvera::ui;

namespace {

constexpr Mechanism kMechanism = Mechanism::Hoisting;
constexpr int kClientWidth = 445;
constexpr int kClientHeight = 549;
constexpr int kLeftColumnFields = 13; // fields 1..13 left, 14..25 right

} // namespace

TForm3::TForm3(QWidget* parent) : FormBase(parent) {
    setObjectName(QStringLiteral("TForm3"));
    // The menu bar sits above the client area; the controls keep their geometry in it.
    QWidget* client = makeMenuFrame(this, kClientWidth, kClientHeight, &MainMenu1);

    for (int i = 0; i < kEditCount; ++i) {
        const bool left = i < kLeftColumnFields;
        // Rows restart at 0 in the right column: i = 13 (Edit14) gives row 0 with its edit at y
        // 24, and i = 24 (Edit25) gives row 11 at y 464, above the buttons at y 504.
        const int row = left ? i : i - kLeftColumnFields;
        const int x = left ? 24 : 248;
        const int width = (i == kEditCount - 1) ? 177 : 169;
        const QByteArray label = QStringLiteral("Label%1").arg(i + 1).toLatin1();
        const QByteArray edit = QStringLiteral("Edit%1").arg(i + 1).toLatin1();
        m_labels[i] = makeLabel(client, label.constData(), QString(), QPoint(x, 8 + 40 * row));
        m_edits[i] =
            makeEdit(client, edit.constData(), QRect(x, 24 + 40 * row, width, 21), m_labels[i]);
        installCharFilter(m_edits[i], CharSet::Number);
    }
    Button2 = makeButton(client, "Button2", QString(), QRect(248, 504, 75, 25));
    Button1 = makeButton(client, "Button1", QString(), QRect(352, 504, 75, 25));

    // Tab order: Edit1 .. Edit25, Button1, Button2.
    for (int i = 0; i + 1 < kEditCount; ++i)
        setTabOrder(m_edits[i], m_edits[i + 1]);
    setTabOrder(m_edits[kEditCount - 1], Button1);
    setTabOrder(Button1, Button2);

    connectClick(Button2, this, [this] { Button2Click(); });
    connectClick(Button1, this, [this] { Button1Click(); });

    // Needs MainMenu1, which makeMenuFrame has set, and the finished edits; retranslate uses
    // m_records, so it can run only after this.
    m_records = new EntryFormRecords(this, MainMenu1, kMechanism,
                                     std::vector<QLineEdit*>(m_edits.begin(), m_edits.end()));
    retranslate();

    m_edits[0]->setFocus();
    adjustSize();
    centerOnScreen(this);
}

// Runs on each activation, so coming back from a window that changed InputMode selects hoisting
// again.
void TForm3::FormActivate() {
    InputMode = InputModeValue::HoistKeyboard;
}

void TForm3::retranslate() {
    setWindowTitle(tr("Wprowadzanie danych do obliczeń mechanizmu podnoszenia"));
    for (int i = 0; i < kEditCount; ++i)
        setLabelText(m_labels[i], trCore(entryFormLabel(kMechanism, i)));
    Button2->setText(tr("OK"));
    Button1->setText(tr("Zamknij"));
    m_records->retranslate();
}

// When storeEditTexts returns false, the origin stays as it was and no results open.
void TForm3::Button2Click() {
    if (!storeEditTexts(m_edits, HoistKeyboardParams))
        return;
    HoistKeyboardOrigin = m_records->origin();
    // The values just stored are the ones to chart, whichever window set the mode last.
    openResultsModal(this, InputModeValue::HoistKeyboard);
}

void TForm3::Button1Click() {
    close();
}
