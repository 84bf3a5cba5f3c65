#include "schematics/pictures.h"

#include <cstddef>

// Defined in the sources generated from the JPEG files at build time.
extern const unsigned char kTravelSchematicJpeg[];
extern const std::size_t kTravelSchematicJpegSize;
extern const unsigned char kHoistingSchematicJpeg[];
extern const std::size_t kHoistingSchematicJpegSize;

namespace kolvera::schematics {

std::span<const unsigned char> travelSchematicJpeg() {
    return {kTravelSchematicJpeg, kTravelSchematicJpegSize};
}

std::span<const unsigned char> hoistingSchematicJpeg() {
    return {kHoistingSchematicJpeg, kHoistingSchematicJpegSize};
}

} // namespace kolvera::schematics
