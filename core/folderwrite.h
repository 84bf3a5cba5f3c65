#pragma once
// Several files written into one folder as one piece: all of them, or none. Each file's
// bytes first go to a hidden file of its own beside its target (".<name>.part", written
// whole: core/filewrite.h); every target is checked to be replaceable; only then does each
// hidden file take its target's place in one step (core/platform.h). A failure while the
// hidden files are made or checked removes them and leaves the folder as it was; the
// moves at the end are renames within one folder, which fail only if the folder itself
// is taken away meanwhile.
#include "core/texts.h"

#include <string>
#include <vector>

namespace kolvera {

struct NamedFile {
    std::string name;  // a file name without a folder
    std::string bytes; // the whole file
};

// Writes `files` into `folder` (UTF-8). A folder that does not exist is made (its parent
// must exist), and removed again when the writing fails. Throws KolveraError
// "Nie można zapisać pliku „<path>”: <reason>" (or, for the folder, "Nie można utworzyć
// folderu „<path>”: <reason>") in the language of `lookup`.
void writeFilesWhole(const std::string& folder, const std::vector<NamedFile>& files,
                     TextLookup lookup = polishText);

// `folder` and `name` joined with "/" (which Windows takes too).
std::string pathInFolder(const std::string& folder, const std::string& name);

} // namespace kolvera
