#pragma once
// The interface's language. Polish is the program's own (the sources hold the Polish
// texts); English comes from the catalogues embedded under :/i18n/ (kolvera_en*.qm),
// loaded only when English is chosen. Switching installs or removes the translators:
// Qt then sends QEvent::LanguageChange to every widget, open or hidden, and each window
// sets its texts again (its retranslate()). Qt's own texts (dialogs, standard buttons,
// context menus) follow: Qt's Polish catalogue in Polish, Qt's English in English.
//
// What never changes with the language: numbers (decimal comma), record files and their
// Polish header labels, kolvera-sim's outputs, and the English texts the program always
// shows in English ("Warning", the conversion and floating-point messages).
#include <QString>
#include <QStringList>

#include <optional>

class QTranslator;

namespace kolvera::ui {

enum class Language { Polish, English };

Language currentLanguage();

// Makes `language` the interface's language at once (no-op when it already is); the
// LanguageChange events are delivered before it returns. False when an English catalogue
// could not be loaded (the interface then stays Polish).
bool setLanguage(Language language);

// "pl" / "en", and back (case-insensitive); nothing for any other text.
QString languageCode(Language language);
std::optional<Language> parseLanguageCode(const QString& code);

// Takes `--language CODE` / `--language=CODE` out of the program's arguments (the last
// one counts). `given` is the language asked for, if any; false when the option has no
// valid code (the arguments are then left as they were).
struct LanguageOption {
    bool valid = true;
    std::optional<Language> given;
};
LanguageOption takeLanguageOption(QStringList& arguments);

// The language remembered between starts (Polish when none is stored or the stored
// value is not one of ours), and storing the user's choice.
Language storedLanguage();
void storeLanguage(Language language);

// The program's start: the language given on the command line, else the remembered one.
// A Polish start loads no English catalogue. Returns the language the interface has.
Language applyStartLanguage(std::optional<Language> given);

// Qt's Polish catalogue, installed by the application at start; it is removed while the
// interface is English and installed again for Polish.
void registerQtPolishTranslator(QTranslator* translator);

} // namespace kolvera::ui
