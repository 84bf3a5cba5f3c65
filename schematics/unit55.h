#pragma once
// Schemat mechanizmu jazdy suwnicy hakowej
#include "ui/formbase.h"

class TForm9 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
};
