#pragma once
// Schemat mechanizmu podnoszenia suwnicy hakowej
#include "ui/formbase.h"

class TForm10 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
};
