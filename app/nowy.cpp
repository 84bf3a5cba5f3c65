#include "app/nowy.h"

TForm1::TForm1(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromUtf8("Kolvera 1.0"));
}
