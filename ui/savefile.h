#pragma once
// Files the program writes are written whole or not at all: the contents go to a
// temporary file in the target's folder, which replaces the target by a rename only
// once everything is written (QSaveFile). A failure leaves the target as it was (or
// absent) and no temporary file behind.
#include "core/errors.h"

#include <QString>

#include <functional>
#include <string>

class QIODevice;

namespace kolvera::ui {

// A file that could not be written: where, and the system's reason.
class FileWriteError : public KolveraError {
public:
    FileWriteError(const QString& path, const QString& reason);
    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// Writes `path` whole: `write` fills the device it is given (an error it throws
// abandons the file and travels on). Throws FileWriteError when the file cannot be
// created, written or put in place.
void saveWhole(const QString& path, const std::function<void(QIODevice&)>& write);

} // namespace kolvera::ui
