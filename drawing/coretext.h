#pragma once
// The pure core's composed texts (core/texts.h) in the interface's language: the lookup
// the windows, the chart and the report hand to the core. Without an installed
// translator (kolvera-sim, tests in Polish) it gives the Polish source unchanged.
#include "core/texts.h"

#include <QCoreApplication>

#include <string>

namespace kolvera::ui {

inline std::string coreLookup(const char* source) {
    return QCoreApplication::translate("Kolvera", source).toStdString();
}

} // namespace kolvera::ui
