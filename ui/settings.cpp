/*
 * Opens the per-user INI settings; each call builds a new QSettings that the caller owns.
 */
#include "ui/settings.h"

#include <QSettings>

namespace kolvera::ui {

std::unique_ptr<QSettings> programSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Kolvera"), QStringLiteral("Kolvera"));
}

} // namespace kolvera::ui
