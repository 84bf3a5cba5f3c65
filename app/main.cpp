// Kolvera 1.0: dynamics of the travel and hoisting mechanisms of an overhead crane.
#include "app/nowy.h"
#include "app/startup.h"
#include "ui/application.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/language.h"
#include "ui/registry.h"

#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
#if !defined(_WIN32) && !defined(__APPLE__)
    // X11 or Wayland: without either Qt would stop with a message about plugins; say what
    // is missing instead. (Windows and macOS always have their own display.)
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!platform || !*platform) && (!display || !*display) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "kolvera: no display found (DISPLAY is not set); to run without "
                             "a screen use: xvfb-run -a kolvera\n");
        return 1;
    }
#endif
    kolvera::ui::KolveraApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/kolvera/kolvera.svg")));
    // `--language en|pl` (or `--language=en`) sets the interface's language for this start
    // only; otherwise the one chosen last in the menu, Polish by default.
    QStringList args = QApplication::arguments();
    const kolvera::ui::LanguageOption language = kolvera::ui::takeLanguageOption(args);
    if (!language.valid) {
        std::fprintf(stderr, "kolvera: --language takes en or pl\n");
        return 2;
    }
    kolvera::ui::applyStartLanguage(language.given);
    kolvera::ui::FormBase* mainWindow = kolvera::ui::startProgram();
    // `kolvera FILE.csv`: the record file is opened as "&Otwórz dane..." opens it, once the
    // main window is up (a refused file: its message over the main window).
    if (args.size() > 1) {
        const QString path = args.at(1);
        QTimer::singleShot(0, mainWindow, [mainWindow, path] {
            kolvera::ui::runGuarded(
                [&] { static_cast<TForm1*>(mainWindow)->openRecordFile(path); });
        });
    }
    const int rc = app.exec();
    kolvera::ui::destroyWindows();
    return rc;
}
