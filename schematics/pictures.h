#pragma once
// The two schematic pictures, compiled into the program as JPEG data (drawn by
// tools/schematics, committed under schematics/assets/).
#include <span>

namespace kolvera::schematics {

// Travel mechanism, 566 x 313 pixels.
std::span<const unsigned char> travelSchematicJpeg();
// Hoisting mechanism, 2154 x 1681 pixels at 300 dpi.
std::span<const unsigned char> hoistingSchematicJpeg();
// The same drawings with English words, for the English interface.
std::span<const unsigned char> travelSchematicJpegEnglish();
std::span<const unsigned char> hoistingSchematicJpegEnglish();

} // namespace kolvera::schematics
