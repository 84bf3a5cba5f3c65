#pragma once
// Wprowadzanie danych do obliczeń mechanizmu jazdy
#include "ui/formbase.h"

class TForm2 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};
