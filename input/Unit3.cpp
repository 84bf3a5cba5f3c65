#include "input/Unit3.h"

TForm3::TForm3(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QString::fromUtf8("Wprowadzanie danych do obliczeń mechanizmu podnoszenia"));
}
