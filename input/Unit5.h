#pragma once
// Hoisting topic dialog: the built-in hoisting topic table in a read-only grid (filled
// at creation) and a topic-number edit. FormShow sets InputMode to 2, pins the dialog to
// the top of the work area and puts the keyboard into the number field;
// Button2Click ("OK") converts the chosen column straight into HoistWorkParams, closes
// the dialog and shows the results window modeless; Button1Click ("Anuluj") closes it.
#include "ui/formbase.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kolvera::ui {
class FocusOnShow;
class TopEdgePlacement;
} // namespace kolvera::ui

class TForm5 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    void Button2Click();
    void Button1Click();

protected:
    void FormCreate();
    void FormShow() override;
    void retranslate() override;

private:
    QFrame* Bevel1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    kolvera::ui::TopEdgePlacement* m_placement = nullptr;
    kolvera::ui::FocusOnShow* m_focus = nullptr;
};
