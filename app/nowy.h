#pragma once
// Main window "Kolvera 1.0": the two mechanism groups with three choices each and a
// "Dalej >" button (Button11Click travel, Button12Click hoisting) that opens the chosen
// window; "&Plik" > "&Otwórz dane..." (OtworzDane1Click) reads a record file into the
// matching entry form, "&Plik" > "&Zamknij" ends the program, "&Plik" > "&Język /
// Language" switches the interface between Polish and English, "&Plik" > "&Dla
// prowadzącego" opens the teacher's dialogs (PrzygotujWarianty1Click: a set of individual
// variants, SprawdzOdpowiedzi1Click: checking the answers; app/kitdialogs.h),
// "&Informacje" shows the about box.
#include "ui/formbase.h"
#include "ui/language.h"

class QFrame;
class QGroupBox;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QAction;
class QMenu;

namespace kolvera::ui {
class VariantsDialog;
class CheckDialog;
} // namespace kolvera::ui

class TForm1 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button11Click();
    void Button12Click();
    void OtworzDane1Click();
    void Zamknij1Click();
    void Kolvera101Click();
    void PrzygotujWarianty1Click();
    void SprawdzOdpowiedzi1Click();

    // Reads the record file at `path` (asking which record when it holds several), opens
    // the entry form of its mechanism as "Dalej >" opens it and fills the form's edits.
    // A refused file shows its message and opens nothing. Also the program's start with
    // a file name on the command line.
    void openRecordFile(const QString& path);

    // "Program Kolvera" + three blanks + the authorship line.
    static QString aboutText();

protected:
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    // "&Plik" > "&Język / Language": the interface's language, at once and remembered.
    void chooseLanguage(kolvera::ui::Language language);

    QMenu* m_plik = nullptr;
    QMenu* m_info = nullptr;
    QAction* m_otworz = nullptr;
    QAction* m_zamknij = nullptr;
    QAction* m_polski = nullptr;
    QAction* m_english = nullptr;
    QMenu* m_teacher = nullptr;
    QAction* m_variants = nullptr;
    QAction* m_check = nullptr;
    // The teacher's dialogs, made when first asked for and kept with what was typed.
    kolvera::ui::VariantsDialog* m_variantsDialog = nullptr;
    kolvera::ui::CheckDialog* m_checkDialog = nullptr;
    QWidget* m_client = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button12 = nullptr;
};
