/*
 * Wraps the embedded JPEG arrays and their sizes in spans, which the schematic windows pass on for
 * decoding.
 */
#include "schematics/pictures.h"

#include <cstddef>

// Defined in the sources generated from the JPEG files at build time.
extern const unsigned char kTravelSchematicJpeg[];
// The arrays are declared without a bound, so sizeof cannot give their length here; each needs its
// size constant.
extern const std::size_t kTravelSchematicJpegSize;
extern const unsigned char kHoistingSchematicJpeg[];
extern const std::size_t kHoistingSchematicJpegSize;
extern const unsigned char kTravelSchematicJpegEn[];
extern const std::size_t kTravelSchematicJpegEnSize;
extern const unsigned char kHoistingSchematicJpegEn[];
extern const std::size_t kHoistingSchematicJpegEnSize;

namespace kolvera::schematics {

// The span owns nothing. It points at static data, so callers may keep it for the program's whole
// run.
std::span<const unsigned char> travelSchematicJpeg() {
    return {kTravelSchematicJpeg, kTravelSchematicJpegSize};
}

std::span<const unsigned char> hoistingSchematicJpeg() {
    return {kHoistingSchematicJpeg, kHoistingSchematicJpegSize};
}

std::span<const unsigned char> travelSchematicJpegEnglish() {
    return {kTravelSchematicJpegEn, kTravelSchematicJpegEnSize};
}

std::span<const unsigned char> hoistingSchematicJpegEnglish() {
    return {kHoistingSchematicJpegEn, kHoistingSchematicJpegEnSize};
}

} // namespace kolvera::schematics
