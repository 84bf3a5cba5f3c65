#pragma once
// Wykresy wielkości dynamicznych
#include "ui/formbase.h"

class TForm6 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};
