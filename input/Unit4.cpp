#include "input/Unit4.h"

TForm4::TForm4(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QString::fromUtf8("Wybór tematu zadania"));
}
