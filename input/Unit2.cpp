#include "input/Unit2.h"

TForm2::TForm2(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QString::fromUtf8("Wprowadzanie danych do obliczeń mechanizmu jazdy"));
}
