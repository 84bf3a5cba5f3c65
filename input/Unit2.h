#pragma once
// Travel mechanism keyboard entry form: 19 labelled edits in the field order of
// TravelParams. Button2Click ("OK") checks, stores into TravelKeyboardParams and opens the
// results window modally; Button1Click ("Anuluj") hides the form; FormShow sets
// InputMode to 1 when the form goes from hidden to shown.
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

class TForm2 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    static constexpr int kEditCount = kolvera::TravelParams::kFieldCount;

    void Button2Click();
    void Button1Click();

protected:
    void FormShow() override;
    void retranslate() override;

private:
    std::array<QLabel*, kEditCount> m_labels{};
    std::array<QLineEdit*, kEditCount> m_edits{};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    kolvera::ui::EntryFormRecords* m_records = nullptr; // the "&Plik" menu
};
