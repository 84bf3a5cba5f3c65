/*
 * Builds the program's main window: a menu bar, two framed sets of radio buttons, and a button in
 * each frame that opens the form chosen there. The constructor makes the widgets mostly without
 * captions and retranslate fills them in, so the texts can be set again when the language changes.
 * The button handlers and openRecordFile first call completePendingCreation, then take the forms
 * from the shared windows() registry and skip a form that is null. The menu's open item and a file
 * named on the command line both end in openRecordFile. The teacher's dialogs are created at first
 * use, and closing the window ends the event loop.
 */
#include "app/nowy.h"

#include "app/kitdialogs.h"
#include "input/recordmenu.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kolvera::ui::formFont;

namespace {

// "Dalej >" of a frame: bold italic, a size larger than the window font.
QPushButton* makeNextButton(QWidget* parent, const char* name, QRect geometry) {
    // The caption stays empty because retranslate sets it; a text given here would not follow a
    // change of language.
    QPushButton* button = kolvera::ui::makeButton(parent, name, QString(), geometry);
    button->setFont(formFont(12, true, true));
    return button;
}

} // namespace

TForm1::TForm1(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm1"));
    // The program's name, the same in every language.
    setWindowTitle(QStringLiteral("Kolvera 1.0"));
    // Fixed border; system menu and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Children without a font of their own inherit this one, so it has to suit the menus and plain
    // widgets too.
    setFont(formFont(11));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes its size from the layout, the fixed client area plus the menu bar above it,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    m_plik = MainMenu1->addMenu(QString());
    m_plik->setObjectName(QStringLiteral("Plik1"));
    m_otworz = m_plik->addAction(QString());
    m_otworz->setObjectName(QStringLiteral("OtworzDane1"));
    m_otworz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_zamknij = m_plik->addAction(QString());
    m_zamknij->setObjectName(QStringLiteral("Zamknij1"));
    // The language choice follows the items of the menu, so that they keep their places.
    // Its caption and items read the same in both languages: whoever cannot read the
    // current one still finds the way back.
    m_plik->addSeparator();
    QMenu* jezyk = m_plik->addMenu(QString::fromUtf8("&Język / Language"));
    jezyk->setObjectName(QStringLiteral("Jezyk1"));
    auto* languages = new QActionGroup(this);
    languages->setExclusive(true);
    // Captures by reference, which holds only because the helper is called within this constructor
    // and never stored.
    const auto languageItem = [&](const char* name, const QString& text,
                                  kolvera::ui::Language language) {
        QAction* action = jezyk->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(kolvera::ui::currentLanguage() == language);
        languages->addAction(action);
        // This lambda runs long after the constructor has returned, so it holds the language by
        // value; a reference to the parameter would dangle.
        connect(action, &QAction::triggered, this,
                [this, language] { kolvera::ui::runGuarded([&] { chooseLanguage(language); }); });
        return action;
    };
    m_polski =
        languageItem("JezykPolski1", QStringLiteral("&Polski"), kolvera::ui::Language::Polish);
    m_english =
        languageItem("JezykEnglish1", QStringLiteral("&English"), kolvera::ui::Language::English);
    // The teacher's dialogs follow everything the menu had before.
    m_plik->addSeparator();
    m_teacher = m_plik->addMenu(QString());
    m_teacher->setObjectName(QStringLiteral("DlaProwadzacego1"));
    m_variants = m_teacher->addAction(QString());
    m_variants->setObjectName(QStringLiteral("PrzygotujWarianty1"));
    m_check = m_teacher->addAction(QString());
    m_check->setObjectName(QStringLiteral("SprawdzOdpowiedzi1"));
    m_info = MainMenu1->addMenu(QString());
    m_info->setObjectName(QStringLiteral("Inforancje1"));
    QAction* about = m_info->addAction(QStringLiteral("&Kolvera 1.0"));
    about->setObjectName(QStringLiteral("Kolvera101"));
    layout->setMenuBar(MainMenu1);

    // Client area 376 x 240; every control is placed at its fixed pixel geometry.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(376, 240);
    layout->addWidget(m_client);

    Bevel1 = new QFrame(m_client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(0, 0, 376, 9);

    // The frames are only visual: the radio buttons are children of the client area,
    // so all six are one exclusive set across both mechanisms.
    RadioGroup1 = kolvera::ui::makeGroupBox(m_client, "RadioGroup1", QString(), {24, 16, 337, 97},
                                            formFont(13, true));
    // The frames are created before the radio buttons and the two push buttons, their siblings: a
    // later sibling lies on top, so a frame made last would cover them and take their clicks.
    // Vertically the first frame ends at 16 + 97 = 113 and this one at 128 + 97 = 225, which
    // leaves 15 pixels between them and 15 below, up to 240.
    RadioGroup2 = kolvera::ui::makeGroupBox(m_client, "RadioGroup2", QString(), {24, 128, 337, 97},
                                            formFont(13, true));

    const QFont travelFont = formFont(12);
    const QFont windowFont = formFont(11);
    RadioButton1 =
        kolvera::ui::makeRadio(m_client, "RadioButton1", QString(), {40, 40, 257, 17}, travelFont);
    RadioButton2 =
        kolvera::ui::makeRadio(m_client, "RadioButton2", QString(), {40, 56, 225, 17}, travelFont);
    RadioButton3 =
        kolvera::ui::makeRadio(m_client, "RadioButton3", QString(), {40, 80, 225, 17}, travelFont);
    Button11 = makeNextButton(m_client, "Button11", {280, 80, 75, 25});
    RadioButton4 =
        kolvera::ui::makeRadio(m_client, "RadioButton4", QString(), {40, 152, 193, 17}, windowFont);
    RadioButton5 =
        kolvera::ui::makeRadio(m_client, "RadioButton5", QString(), {40, 168, 185, 17}, windowFont);
    RadioButton6 =
        kolvera::ui::makeRadio(m_client, "RadioButton6", QString(), {40, 192, 201, 17}, windowFont);
    Button12 = makeNextButton(m_client, "Button12", {280, 192, 75, 25});

    // Each call puts its second widget right after its first, so the calls must run as one chain.
    // Without them the focus would follow the order of creation: RadioButton1 to RadioButton3,
    // Button11, RadioButton4 to RadioButton6, Button12.
    setTabOrder(Button11, Button12);
    setTabOrder(Button12, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, RadioButton3);
    setTabOrder(RadioButton3, RadioButton4);
    setTabOrder(RadioButton4, RadioButton5);
    setTabOrder(RadioButton5, RadioButton6);

    using kolvera::ui::guarded;
    connect(Button11, &QPushButton::clicked, this, guarded(this, &TForm1::Button11Click));
    connect(Button12, &QPushButton::clicked, this, guarded(this, &TForm1::Button12Click));
    connect(m_otworz, &QAction::triggered, this, guarded(this, &TForm1::OtworzDane1Click));
    connect(m_zamknij, &QAction::triggered, this, guarded(this, &TForm1::Zamknij1Click));
    connect(about, &QAction::triggered, this, guarded(this, &TForm1::Kolvera101Click));
    connect(m_variants, &QAction::triggered, this, guarded(this, &TForm1::PrzygotujWarianty1Click));
    connect(m_check, &QAction::triggered, this, guarded(this, &TForm1::SprawdzOdpowiedzi1Click));

    // The order matters: the captions come first, then the size is settled, and only then can the
    // window be centred by its final size.
    retranslate();
    adjustSize();
    kolvera::ui::centerOnScreen(this);
}

// Sets texts and check marks and creates nothing, so it can run any number of times. It uses the
// widgets without null checks, so the constructor may call it only after making all of them.
void TForm1::retranslate() {
    m_plik->setTitle(tr("&Plik"));
    m_otworz->setText(tr("&Otwórz dane..."));
    m_zamknij->setText(tr("&Zamknij"));
    m_teacher->setTitle(tr("&Dla prowadzącego"));
    m_variants->setText(tr("&Przygotuj warianty..."));
    m_check->setText(tr("&Sprawdź odpowiedzi..."));
    m_info->setTitle(tr("&Informacje"));
    RadioGroup1->setTitle(tr("Obliczenia mechanizmu jazdy"));
    RadioGroup2->setTitle(tr("Obliczenia mechanizmu podnoszenia"));
    RadioButton1->setText(tr("Wprowadzanie danych z klawiatury"));
    RadioButton2->setText(tr("Wprowadzanie danych z pamięci"));
    // The trailing space belongs to the source text by which tr finds the translation; removing it
    // here alone would lose the match. The same holds for RadioButton6.
    RadioButton3->setText(tr("Schemat mechanizmu jazdy "));
    RadioButton4->setText(tr("Wprowadzanie danych z klawiatury"));
    RadioButton5->setText(tr("Wprowadzanie danych z pamięci"));
    RadioButton6->setText(tr("Schemat mechanizmu podnoszenia "));
    Button11->setText(tr("Dalej >"));
    Button12->setText(tr("Dalej >"));

    // The two frames offer the same captions; a reader hears which mechanism a choice
    // or a "Dalej >" belongs to (the frames are not their parents, so it would not).
    const auto belongsTo = [](QAbstractButton* button, const QGroupBox* frame) {
        // Copies the title as it is now, so the frames must already have their new titles when
        // this runs, and it must run again after each change of language.
        button->setAccessibleDescription(frame->title());
    };
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        belongsTo(b, RadioGroup1);
    for (QRadioButton* b : {RadioButton4, RadioButton5, RadioButton6})
        belongsTo(b, RadioGroup2);
    Button11->setAccessibleName(tr("Dalej > – obliczenia mechanizmu jazdy"));
    Button12->setAccessibleName(tr("Dalej > – obliczenia mechanizmu podnoszenia"));
    belongsTo(Button11, RadioGroup1);
    belongsTo(Button12, RadioGroup2);

    // The language may have been set elsewhere (the command line, a test).
    m_polski->setChecked(kolvera::ui::currentLanguage() == kolvera::ui::Language::Polish);
    // setChecked does not emit triggered, so bringing the marks up to date cannot lead back into
    // chooseLanguage.
    m_english->setChecked(kolvera::ui::currentLanguage() == kolvera::ui::Language::English);
}

// Stores the language in effect after setLanguage, not the argument, so the two calls must keep
// this order. Only a choice in the menu comes through here.
void TForm1::chooseLanguage(kolvera::ui::Language language) {
    kolvera::ui::setLanguage(language);
    kolvera::ui::storeLanguage(kolvera::ui::currentLanguage());
}

// Looks only at the travel frame's three buttons. All six share one exclusive set, so with
// RadioButton4 checked, for example, none of these conditions holds and the click opens nothing.
void TForm1::Button11Click() {
    kolvera::ui::completePendingCreation();
    auto& w = kolvera::ui::windows();
    // Keyboard entry opens modeless, so the main window stays usable beside it; the other two
    // choices are modal and block it until they close.
    if (RadioButton1->isChecked() && w.form2)
        w.form2->showModeless();
    if (RadioButton2->isChecked() && w.form4)
        w.form4->showModal();
    if (RadioButton3->isChecked() && w.form9)
        w.form9->showModal();
}

// The counterpart of Button11Click for the hoisting frame: with RadioButton4 checked it shows
// form3, and with any of RadioButton1 to RadioButton3 checked it does nothing.
void TForm1::Button12Click() {
    kolvera::ui::completePendingCreation();
    auto& w = kolvera::ui::windows();
    if (RadioButton4->isChecked() && w.form3)
        w.form3->showModeless();
    if (RadioButton5->isChecked() && w.form5)
        w.form5->showModal();
    if (RadioButton6->isChecked() && w.form10)
        w.form10->showModal();
}

void TForm1::OtworzDane1Click() {
    const QString path = kolvera::ui::askOpenRecordPath(this, tr("Otwórz dane"));
    if (!path.isEmpty())
        openRecordFile(path);
}

// The record's own mechanism decides which form opens; the radio buttons are neither read nor
// changed. Errors are not caught here, so a caller must go through the guard, as the menu
// connection and the start of the program do.
void TForm1::openRecordFile(const QString& path) {
    kolvera::ui::completePendingCreation();
    const std::optional<kolvera::ui::ChosenRecord> chosen =
        kolvera::ui::readRecordForForm(this, path, std::nullopt);
    // Leaving before any form is shown keeps the open windows as they were when there is no record
    // to fill in.
    if (!chosen)
        return;
    auto& w = kolvera::ui::windows();
    // Everything other than Travel goes to form3, so a further mechanism would need its own case
    // here.
    kolvera::ui::FormBase* form =
        chosen->file.mechanism() == kolvera::Mechanism::Travel ? w.form2 : w.form3;
    if (!form)
        return;
    // As "Dalej >" with keyboard entry chosen: a modeless show (a visible form only comes
    // to the front), then the record's texts in its edits.
    form->showModeless();
    // The filler is found by its type among the form's children; a form without one is still
    // shown, but its edits stay as they were.
    if (auto* records = form->findChild<kolvera::ui::EntryFormRecords*>())
        records->fill(chosen->file, chosen->index, chosen->path);
}

// The dialog is a child of this window and is kept in the member, so a later click runs the same
// object while the pointer is set.
void TForm1::PrzygotujWarianty1Click() {
    if (!m_variantsDialog)
        m_variantsDialog = new kolvera::ui::VariantsDialog(this);
    kolvera::ui::runDialog(*m_variantsDialog);
}

void TForm1::SprawdzOdpowiedzi1Click() {
    if (!m_checkDialog)
        m_checkDialog = new kolvera::ui::CheckDialog(this);
    kolvera::ui::runDialog(*m_checkDialog);
}

// Goes through close(), so the menu item ends the program by the same closeEvent as the title
// bar's button.
void TForm1::Zamknij1Click() {
    close();
}

// The text is looked up at each call, so it follows the current language without a part in
// retranslate.
QString TForm1::aboutText() {
    return tr("Program Kolvera   Autorzy: zespół programistów Kolvera, 2026");
}

// The box's title is not passed through tr and reads the same in both languages.
void TForm1::Kolvera101Click() {
    kolvera::ui::messageBox(QMessageBox::Information, QStringLiteral("Information"), aboutText());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The main window is the application's main form: closing it ends the program at
    // once, whatever other windows (modeless or modal) are open.
    event->accept();
    // exit does not stop the program on the spot: it tells the event loops to end, nested ones of
    // modal dialogs included. Then app.exec() in main returns 0 and destroyWindows runs. Accepting
    // the event alone would not do, since other windows may still be open.
    QApplication::exit(0);
}
