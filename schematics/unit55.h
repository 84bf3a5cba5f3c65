#pragma once
// "Schemat mechanizmu jazdy suwnicy hakowej": the travel mechanism's schematic picture,
// shown modally from the main window; Zamknij1Click closes it.
#include "schematics/schematicform.h"

class TForm9 : public kolvera::schematics::SchematicForm {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
};
