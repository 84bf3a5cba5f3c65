#include "ui/savefile.h"

#include <QSaveFile>

namespace kolvera::ui {

FileWriteError::FileWriteError(const QString& path, const QString& reason)
    : KolveraError(("Cannot write '" + path + "': " + reason).toUtf8().toStdString()), m_path(path),
      m_reason(reason) {}

void saveWhole(const QString& path, const std::function<void(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileWriteError(path, file.errorString());
    try {
        write(file);
    } catch (...) {
        file.cancelWriting();
        throw; // the destructor removes the temporary file
    }
    // A write that failed half-way (a full disk, say) makes commit() refuse.
    if (!file.commit())
        throw FileWriteError(path, file.errorString());
}

} // namespace kolvera::ui
