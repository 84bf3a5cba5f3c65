#include "schematics/Unit10.h"

TForm10::TForm10(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QString::fromUtf8("Schemat mechanizmu podnoszenia suwnicy hakowej"));
}
