#pragma once
// Files the program writes are written whole or not at all: the bytes go to a temporary
// file in the target's folder, are flushed to the disk, and the temporary file then takes
// the target's place in one step (core/platform.h, on POSIX and on Windows). A failure
// leaves the old file as it was and no temporary file behind. A read-only target is not
// replaced.
#include "core/platform.h"
#include "core/texts.h"

#include <string>
#include <string_view>

namespace kolvera {

// Throws KolveraError "Nie można zapisać pliku „<path>”: <reason>" on any failure
// (no permission, a read-only target, no space, the folder gone, a file-size limit, the
// file held open by another program on Windows), in the language of
// `lookup` (the windows pass the interface's).
void writeFileWhole(const std::string& path, std::string_view bytes,
                    TextLookup lookup = polishText);

// The reason of a failed file operation or of a thread that could not be made (an errno
// value) in words for the user.
std::string systemErrorText(int error, TextLookup lookup = polishText);
// The same for a refusal of the platform layer (its errno value, or the system's words).
std::string systemErrorText(const platform::SystemFailure& failure,
                            TextLookup lookup = polishText);

} // namespace kolvera
