#include "ui/savefile.h"
#include "ui/text.h"

#include "core/filewrite.h"

#include <QBuffer>
#include <QFile>

#include <string_view>

namespace kolvera::ui {

void saveWhole(const QString& path, const std::function<void(QIODevice&)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    buffer.close();
    writeFileWhole(QFile::encodeName(path).toStdString(),
                   std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                   coreLookup);
}

} // namespace kolvera::ui
