#include "ui/application.h"

#include "core/errors.h"
#include "ui/accessibility.h"
#include "ui/language.h"
#include "ui/messages.h"

#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace kolvera::ui {

KolveraApplication::KolveraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kolvera"));
    setApplicationVersion(QStringLiteral("1.0"));
    // Closing the main window ends the program; the other windows only hide.
    setQuitOnLastWindowClosed(false);
    installQtPolish();
    installAccessibility();
}

bool KolveraApplication::installQtPolish() {
    // Qt's own texts (file, colour, print and page set-up dialogs, the overwrite
    // question, the edits' context menu, standard buttons) in Polish, before any window
    // is made. The catalogue comes with Debian's qt6-translations-l10n; without it the
    // program works the same, with those texts in Qt's English.
    if (m_qtPolish)
        return true;
    auto translator = std::make_unique<QTranslator>(this);
    if (!translator->load(QStringLiteral("qtbase_pl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installTranslator(translator.get());
    m_qtPolish = translator.release();
    // An English interface puts Qt's English in its place (ui/language.h).
    registerQtPolishTranslator(m_qtPolish);
    return true;
}

bool KolveraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const KolveraError& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
    return true;
}

QFont formFont(int pixelSize, bool bold, bool italic) {
    // "MS Sans Serif" is rarely installed outside Windows; Liberation Sans (metric twin
    // of Arial) keeps captions within the fixed control widths better than DejaVu Sans.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace kolvera::ui
