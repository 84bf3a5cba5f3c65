#pragma once
// Hoisting mechanism keyboard entry form: 25 labelled edits in the field order of
// HoistParams. Button2Click ("OK") checks, stores into HoistKeyboardParams and opens the
// results window modally; Button1Click ("Zamknij") hides the form; FormActivate sets
// InputMode to 3 every time the form becomes the active window.
// The "&Plik" menu above the client area (input/recordmenu.h) reads a record file into
// the edits, writes them as one, or fills them from a topic; "OK" records the file or
// topic as the origin while no edit has been changed since.
#include "records/params.h"
#include "ui/formbase.h"

#include <array>

namespace kolvera::ui {
class EntryFormRecords;
}

class QLabel;
class QMenuBar;
class QLineEdit;
class QPushButton;

class TForm3 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    static constexpr int kEditCount = kolvera::HoistParams::kFieldCount;

    void Button2Click();
    void Button1Click();

protected:
    void FormActivate() override;
    void retranslate() override;

private:
    std::array<QLabel*, kEditCount> m_labels{};
    std::array<QLineEdit*, kEditCount> m_edits{};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    kolvera::ui::EntryFormRecords* m_records = nullptr; // the "&Plik" menu
};
