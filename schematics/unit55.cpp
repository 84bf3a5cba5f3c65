/*
 * Supplies SchematicForm with the travel window's fixed look and its two JPEG variants.
 */
#include "schematics/unit55.h"

#include "core/trmark.h"
#include "schematics/pictures.h"

namespace {

// Can be a namespace-scope constant because the colour is given in numbers and needs no
// QApplication.
const kolvera::schematics::SchematicLook kTravelLook{
    "TForm9", QT_TRANSLATE_NOOP("SchematicForm", "Schemat mechanizmu jazdy suwnicy hakowej"),
    "Bevel1", QColor(192, 192, 192), // silver
    QSize(771, 467)};

} // namespace

TForm9::TForm9(QWidget* parent)
    : kolvera::schematics::SchematicForm(kTravelLook, kolvera::schematics::travelSchematicJpeg(),
                                         parent,
                                         kolvera::schematics::travelSchematicJpegEnglish()) {}
