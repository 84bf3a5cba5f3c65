#include "input/Unit2.h"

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

constexpr Mechanism kMechanism = Mechanism::Travel;
constexpr int kClientWidth = 642;
constexpr int kClientHeight = 524;
constexpr int kLeftColumnFields = 10; // fields 1..10 left, 11..19 right

} // namespace

TForm2::TForm2(QWidget* parent) : FormBase(parent) {
    setObjectName(QStringLiteral("TForm2"));
    // The menu bar sits above the client area; the controls keep their geometry in it.
    QWidget* client = makeMenuFrame(this, kClientWidth, kClientHeight, &MainMenu1);

    for (int i = 0; i < kEditCount; ++i) {
        const bool left = i < kLeftColumnFields;
        const int row = left ? i : i - kLeftColumnFields;
        const int x = left ? 56 : 368;
        const int width = left ? 241 : 225;
        const QByteArray label = QStringLiteral("Label%1").arg(i + 1).toLatin1();
        const QByteArray edit = QStringLiteral("Edit%1").arg(i + 1).toLatin1();
        m_labels[i] = makeLabel(client, label.constData(), QString(), QPoint(x, 16 + 48 * row));
        m_edits[i] =
            makeEdit(client, edit.constData(), QRect(x, 32 + 48 * row, width, 21), m_labels[i]);
        installCharFilter(m_edits[i], CharSet::Number);
    }
    Button2 = makeButton(client, "Button2", QString(), QRect(416, 464, 75, 25));
    Button1 = makeButton(client, "Button1", QString(), QRect(512, 464, 75, 25));

    // Tab order: Edit1, Button1, Edit2 .. Edit19, Button2.
    QWidget* previous = m_edits[0];
    setTabOrder(previous, Button1);
    previous = Button1;
    for (int i = 1; i < kEditCount; ++i) {
        setTabOrder(previous, m_edits[i]);
        previous = m_edits[i];
    }
    setTabOrder(previous, Button2);

    connectClick(Button2, this, [this] { Button2Click(); });
    connectClick(Button1, this, [this] { Button1Click(); });

    m_records = new EntryFormRecords(this, MainMenu1, kMechanism,
                                     std::vector<QLineEdit*>(m_edits.begin(), m_edits.end()));
    retranslate();

    // Focus lands in Edit1 on the first showing; afterwards the window keeps whichever
    // control had it last.
    m_edits[0]->setFocus();
    adjustSize();
    centerOnScreen(this);
}

void TForm2::FormShow() {
    InputMode = InputModeValue::TravelKeyboard;
}

void TForm2::retranslate() {
    setWindowTitle(tr("Wprowadzanie danych do obliczeń mechanizmu jazdy"));
    for (int i = 0; i < kEditCount; ++i)
        setLabelText(m_labels[i], trCore(entryFormLabel(kMechanism, i)));
    Button2->setText(tr("OK"));
    Button1->setText(tr("Anuluj"));
    m_records->retranslate();
}

void TForm2::Button2Click() {
    if (!storeEditTexts(m_edits, TravelKeyboardParams))
        return;
    TravelKeyboardOrigin = m_records->origin();
    // The values just stored are the ones to chart, whichever window set the mode last.
    openResultsModal(this, InputModeValue::TravelKeyboard);
}

void TForm2::Button1Click() {
    close();
}
