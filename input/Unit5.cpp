#include "input/Unit5.h"

TForm5::TForm5(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QString::fromUtf8("Wybór tematu zadania"));
}
