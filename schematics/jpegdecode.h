#pragma once
// JPEG decoding with libjpeg, from memory into a QImage. Any fault of the data
// (truncated, corrupt, not a JPEG, absurd dimensions) is reported as a KolveraError
// with a readable message; libjpeg's warnings about damaged data count as faults too,
// so a damaged picture is never shown half grey.
#include <QImage>

#include <cstddef>
#include <span>

namespace kolvera::schematics {

// Largest width or height accepted, in pixels. Guards the allocation against a
// damaged header claiming an enormous picture.
inline constexpr int kMaxJpegSide = 16384;

// Decodes a whole JPEG into an RGB888 image. Throws KolveraError on any fault.
QImage decodeJpeg(std::span<const unsigned char> data);

} // namespace kolvera::schematics
