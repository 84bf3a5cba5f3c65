#include "schematics/unit55.h"

TForm9::TForm9(QWidget* parent) : kolvera::ui::FormBase(parent) {
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(QString::fromUtf8("Schemat mechanizmu jazdy suwnicy hakowej"));
}
