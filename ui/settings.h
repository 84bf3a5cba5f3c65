#pragma once
// What the program remembers between starts (the interface's language, the folder of the
// file dialogs): one INI file per user, ~/.config/Kolvera/Kolvera.ini on Linux,
// %APPDATA%\Kolvera\Kolvera.ini on Windows.
#include <memory>

class QSettings;

namespace kolvera::ui {

std::unique_ptr<QSettings> programSettings();

} // namespace kolvera::ui
