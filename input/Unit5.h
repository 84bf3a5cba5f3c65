#pragma once
// Wybór tematu zadania
#include "ui/formbase.h"

class TForm5 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
