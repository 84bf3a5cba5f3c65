#include "input/Unit3.h"

#include "input/formkit.h"
#include "input/labels.h"
#include "ui/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kolvera;
using namespace kolvera::ui;

namespace {

constexpr int kClientWidth = 445;
constexpr int kClientHeight = 549;
constexpr int kLeftColumnFields = 13; // fields 1..13 left, 14..25 right

} // namespace

TForm3::TForm3(QWidget* parent) : FormBase(parent) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QString::fromUtf8("Wprowadzanie danych do obliczeń mechanizmu podnoszenia"));
    setFixedDialogFrame(this, kClientWidth, kClientHeight);

    for (int i = 0; i < kEditCount; ++i) {
        const bool left = i < kLeftColumnFields;
        const int row = left ? i : i - kLeftColumnFields;
        const int x = left ? 24 : 248;
        const int width = (i == kEditCount - 1) ? 177 : 169;
        const QByteArray label = "Label" + QByteArray::number(i + 1);
        const QByteArray edit = "Edit" + QByteArray::number(i + 1);
        m_labels[i] =
            makeLabel(this, label.constData(), toQString(entryFormLabel(Mechanism::Hoisting, i)),
                      QPoint(x, 8 + 40 * row));
        m_edits[i] = makeEdit(this, edit.constData(), QRect(x, 24 + 40 * row, width, 21));
        installCharFilter(m_edits[i], CharSet::Number);
    }
    Button2 = makeButton(this, "Button2", QStringLiteral("OK"), QRect(248, 504, 75, 25));
    Button1 = makeButton(this, "Button1", QStringLiteral("Zamknij"), QRect(352, 504, 75, 25));

    // Tab order: Edit1 .. Edit25, Button1, Button2.
    for (int i = 0; i + 1 < kEditCount; ++i)
        setTabOrder(m_edits[i], m_edits[i + 1]);
    setTabOrder(m_edits[kEditCount - 1], Button1);
    setTabOrder(Button1, Button2);

    connectClick(Button2, this, [this] { Button2Click(); });
    connectClick(Button1, this, [this] { Button1Click(); });

    m_edits[0]->setFocus();
    centerOnScreen(this);
}

void TForm3::FormActivate() {
    InputMode = 3;
}

void TForm3::Button2Click() {
    if (!storeEditTexts(m_edits, HoistKeyboardParams))
        return;
    HoistKeyboardOrigin = RecordOrigin{};
    // The values just stored are the ones to chart, whichever window set the mode last.
    InputMode = 3;
    openResultsModal(this);
}

void TForm3::Button1Click() {
    close();
}
