/*
 * Declares the dialog in which a travel topic is picked by number.
 */
#pragma once
// Wybór tematu zadania
#include "ui/formbase.h"

class TForm4 : public kolvera::ui::FormBase {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};
