#pragma once
// Hoisting mechanism keyboard entry form: 25 labelled edits in the field order of
// HoistParams. Button2Click ("OK") checks, stores into HoistKeyboardParams and opens the
// results window modally; Button1Click ("Zamknij") hides the form; FormActivate sets
// InputMode to 3 every time the form becomes the active window.
#include "input/params.h"
#include "ui/formbase.h"

#include <array>

class QLabel;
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

private:
    std::array<QLabel*, kEditCount> m_labels{};
    std::array<QLineEdit*, kEditCount> m_edits{};
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};
