#pragma once
// "Schemat mechanizmu podnoszenia suwnicy hakowej": the hoisting mechanism's schematic
// picture, shown modally from the main window; Zamknij1Click closes it.
#include "schematics/schematicform.h"

class TForm10 : public kolvera::schematics::SchematicForm {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
};
