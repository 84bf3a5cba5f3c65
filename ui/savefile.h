#pragma once
// Files the program draws (charts, reports, the run's data) are written whole or not at
// all: the contents are made in memory first, then written by the core's writer
// (core/filewrite.h), which puts a temporary file in the target's folder and renames it
// over the target only when every byte is on the disk. A failure leaves the target as it
// was (or absent) and no temporary file behind.
#include <QString>

#include <functional>
#include <string>

class QIODevice;

namespace kolvera::ui {

// Writes `path` whole: `write` fills the device it is given (an error it throws
// abandons the file and travels on). Throws KolveraError "Nie można zapisać pliku
// „<path>”: <reason>" when the file cannot be written.
void saveWhole(const QString& path, const std::function<void(QIODevice&)>& write);

// A file name from a dialog or the command line as the core takes it (UTF-8 on every
// system: on Windows Qt's 8-bit file names would be in the system's code page, which has
// no room for every Polish letter), and back.
std::string utf8Path(const QString& path);
QString pathFromUtf8(const std::string& path);

} // namespace kolvera::ui
