/*
 * Gathers a file's contents in memory, passes them to the core's writer in one call, and converts
 * file names between Qt and the core.
 */
#include "ui/savefile.h"
#include "ui/text.h"

#include "core/filewrite.h"

#include <QBuffer>
#include <QFile>

#include <string>
#include <string_view>

namespace kolvera::ui {

void saveWhole(const QString& path, const std::function<void(QIODevice&)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    buffer.close();
    writeFileWhole(utf8Path(path),
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                   coreLookup);
}

std::string utf8Path(const QString& path) {
#ifdef _WIN32
    return path.toStdString(); // UTF-8
#else
    // Elsewhere the name takes Qt's own file-name encoding, which decodeName in pathFromUtf8
    // reverses.
    return QFile::encodeName(path).toStdString();
#endif
}

QString pathFromUtf8(const std::string& path) {
#ifdef _WIN32
    return QString::fromStdString(path);
#else
    return QFile::decodeName(path.c_str());
#endif
}

} // namespace kolvera::ui
