#pragma once
// Files the program writes are written whole or not at all: the bytes go to a temporary
// file in the target's folder, are flushed to the disk, and the temporary file is then
// renamed over the target. A failure leaves the old file as it was and no temporary
// file behind.
#include "core/texts.h"

#include <string>
#include <string_view>

namespace kolvera {

// Throws KolveraError "Nie można zapisać pliku „<path>”: <reason>" on any failure
// (no permission, no space, the folder gone, a file-size limit), in the language of
// `lookup` (the windows pass the interface's).
void writeFileWhole(const std::string& path, std::string_view bytes,
                    TextLookup lookup = polishText);

// The reason of a failed file operation or of a thread that could not be made (an errno
// value) in words for the user.
std::string systemErrorText(int error, TextLookup lookup = polishText);

} // namespace kolvera
