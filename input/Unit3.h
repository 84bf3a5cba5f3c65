#pragma once
// Wprowadzanie danych do obliczeń mechanizmu podnoszenia
#include "ui/formbase.h"

class TForm3 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};
