/*
 * Keeps one process-wide language state and swaps Qt translators to match it. Only setLanguage
 * changes the current language; applyStartLanguage feeds it the language given, or else the stored
 * one. Codes from the arguments and from the settings go through the same parseLanguageCode, so
 * both accept the same spellings. registerQtPolishTranslator has to run before a switch to English
 * for that switch to take Qt's Polish texts out.
 */
#include "ui/language.h"

#include "ui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

namespace kolvera::ui {

namespace {

struct LanguageState {
    Language current = Language::Polish;
    QTranslator* qtPolish = nullptr;
    // The English catalogues while English is on (owned here, deleted on removal).
    std::vector<std::unique_ptr<QTranslator>> english;
};

LanguageState& state() {
    static LanguageState s;
    return s;
}

const char* const kSettingsKey = "interface/language";

std::unique_ptr<QSettings> settings() {
    return programSettings();
}

// Every English catalogue embedded in the program: the windows' and the results' texts
// come from separate catalogues.
bool loadEnglish(std::vector<std::unique_ptr<QTranslator>>& into) {
    const QDir folder(QStringLiteral(":/i18n"));
    const QStringList names =
        folder.entryList({QStringLiteral("kolvera_en*.qm")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // A catalogue without a message yet (its texts still being written) is skipped.
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load is skipped too; one usable catalogue is enough for success.
        if (translator->load(folder.filePath(name)) && !translator->isEmpty())
            into.push_back(std::move(translator));
    }
    return !into.empty();
}

} // namespace

Language currentLanguage() {
    return state().current;
}

int loadedEnglishCatalogues() {
    return static_cast<int>(state().english.size());
}

bool setLanguage(Language language) {
    LanguageState& s = state();
    if (language == s.current)
        return true;
    if (language == Language::English) {
        // Loaded into a local list first, so a failure returns with the installed translators and
        // the state untouched.
        std::vector<std::unique_ptr<QTranslator>> english;
        if (!loadEnglish(english))
            return false;
        if (s.qtPolish)
            QCoreApplication::removeTranslator(s.qtPolish);
        for (const auto& t : english)
            QCoreApplication::installTranslator(t.get());
        // Moves only the owning pointers; the translators Qt now refers to keep their addresses.
        s.english = std::move(english);
    } else {
        for (const auto& t : s.english)
            QCoreApplication::removeTranslator(t.get());
        s.english.clear();
        if (s.qtPolish)
            QCoreApplication::installTranslator(s.qtPolish);
    }
    // Set before the events go out, so a window that asks currentLanguage() while retranslating
    // gets the new value.
    s.current = language;
    // Qt posts the change to the top-level windows; deliver it now, so that every window
    // shows the new language when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pl");
}

std::optional<Language> parseLanguageCode(const QString& code) {
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("pl"))
        return Language::Polish;
    if (c == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

// Collects the other arguments in rest and writes them back only on success: {"app", "--language",
// "pl", "--language=en", "x"} becomes {"app", "x"} with English. An invalid code fails the call
// even if a later one is valid.
LanguageOption takeLanguageOption(QStringList& arguments) {
    LanguageOption option;
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        QString code;
        if (arg == QLatin1String("--language")) {
            // A trailing --language leaves code empty, which parseLanguageCode rejects.
            if (i + 1 < arguments.size())
                code = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--language="))) {
            // The prefix is 11 characters long, so "--language=en" leaves "en".
            code = arg.mid(11);
        } else {
            rest << arg;
            continue;
        }
        option.given = parseLanguageCode(code);
        if (!option.given)
            return LanguageOption{false, std::nullopt};
    }
    arguments = rest;
    return option;
}

Language storedLanguage() {
    const std::optional<Language> stored =
        parseLanguageCode(settings()->value(QLatin1String(kSettingsKey)).toString());
    return stored.value_or(Language::Polish);
}

void storeLanguage(Language language) {
    // The temporary QSettings is destroyed at the end of this statement, which writes the change
    // out.
    settings()->setValue(QLatin1String(kSettingsKey), languageCode(language));
}

Language applyStartLanguage(std::optional<Language> given) {
    const Language chosen = given.value_or(storedLanguage());
    if (chosen != Language::Polish)
        setLanguage(chosen);
    // A failed switch shows up here as Polish, since setLanguage's result is not checked.
    return currentLanguage();
}

void registerQtPolishTranslator(QTranslator* translator) {
    state().qtPolish = translator;
}

} // namespace kolvera::ui
