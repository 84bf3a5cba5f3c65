#pragma once
// Kolvera 1.0
#include "ui/formbase.h"

class TForm1 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};
