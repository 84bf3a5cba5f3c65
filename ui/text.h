#pragma once
// UTF-8 texts as Qt strings: the pure core's, and the program's own literals (the
// sources are UTF-8, so Polish texts stand in them as they are shown).
#include "core/texts.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace kolvera::ui {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The other way: a Qt string as the UTF-8 bytes the pure core takes.
inline std::string toUtf8String(const QString& text) {
    return text.toUtf8().toStdString();
}

// A text of the pure core, marked there with QT_TRANSLATE_NOOP("Kolvera", ...) (see
// core/trmark.h), in the interface's language. The core keeps the Polish source: record
// files and the runner never translate.
inline QString trCore(const char* text) {
    return QCoreApplication::translate("Kolvera", text);
}
// The same for a core text handed out as a view (a marked literal, so NUL-terminated).
inline QString trCore(std::string_view text) {
    return QCoreApplication::translate("Kolvera", std::string(text).c_str());
}

// The lookup the windows, the chart and the report hand to the core's composed texts
// (core/texts.h). Without an installed translator (kolvera-sim, tests in Polish) it gives
// the Polish source unchanged.
inline std::string coreLookup(const char* source) {
    return QCoreApplication::translate("Kolvera", source).toStdString();
}

} // namespace kolvera::ui
