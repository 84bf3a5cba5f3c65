#pragma once
// The two schematic pictures, compiled into the program as JPEG data (drawn by
// tools/schematics, committed under schematics/assets/).
#include <span>

namespace kolvera::schematics {

// Travel mechanism, 566 x 313 pixels.
std::span<const unsigned char> travelSchematicJpeg();
// Hoisting mechanism, 2154 x 1681 pixels at 300 dpi.
std::span<const unsigned char> hoistingSchematicJpeg();

} // namespace kolvera::schematics
