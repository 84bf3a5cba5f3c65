#pragma once
// UTF-8 texts of the pure core as Qt strings.
#include <QString>

#include <string_view>

namespace kolvera::ui {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace kolvera::ui
