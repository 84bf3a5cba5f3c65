/*
 * Supplies SchematicForm with the hoisting window's look and its Polish and English JPEG data; the
 * base class does everything else.
 */
#include "schematics/Unit10.h"

#include "core/trmark.h"
#include "schematics/pictures.h"

#include <QApplication>
#include <QPalette>

namespace {

// A function rather than a constant, so the palette is read when a form is built, not during
// static initialisation before QApplication exists.
kolvera::schematics::SchematicLook hoistingLook() {
    return {"TForm10",
            QT_TRANSLATE_NOOP("SchematicForm", "Schemat mechanizmu podnoszenia suwnicy hakowej"),
            "Bevel2",
            QApplication::palette().color(QPalette::Button), // button face
            QSize(697, 535)};
}

} // namespace

TForm10::TForm10(QWidget* parent)
    : kolvera::schematics::SchematicForm(hoistingLook(),
                                         kolvera::schematics::hoistingSchematicJpeg(), parent,
                                         kolvera::schematics::hoistingSchematicJpegEnglish()) {}
