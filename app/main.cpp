// Kolvera 1.0: dynamics of the travel and hoisting mechanisms of an overhead crane.
#include "app/startup.h"
#include "ui/application.h"
#include "ui/formbase.h"

#include <QIcon>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!platform || !*platform) && (!display || !*display) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "kolvera: no display found (DISPLAY is not set); to run without "
                             "a screen use: xvfb-run -a kolvera\n");
        return 1;
    }
    kolvera::ui::KolveraApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/kolvera/kolvera.svg")));
    kolvera::ui::startProgram();
    const int rc = app.exec();
    kolvera::ui::destroyWindows();
    return rc;
}
