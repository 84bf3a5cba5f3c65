#include "ui/application.h"

#include "core/errors.h"
#include "ui/accessibility.h"
#include "ui/messages.h"

#include <QFont>

namespace kolvera::ui {

KolveraApplication::KolveraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kolvera"));
    setApplicationVersion(QStringLiteral("1.0"));
    // Closing the main window ends the program; the other windows only hide.
    setQuitOnLastWindowClosed(false);
    installAccessibility();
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
