#include "results/Unit6.h"

TForm6::TForm6(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QString::fromUtf8("Wykresy wielkości dynamicznych"));
}
