// Kolvera's start (application object, the eight windows, main window shown) up to the
// first paint of the main window.
#include "app/startup.h"
#include "benchmarks/startup/first_paint.h"
#include "ui/application.h"
#include "ui/formbase.h"

int main(int argc, char** argv) {
    kolvera::ui::KolveraApplication app(argc, argv);
    kolvera::ui::FormBase* mainWindow = kolvera::ui::createWindows();
    QuitAfterFirstPaint quit;
    mainWindow->installEventFilter(&quit);
    mainWindow->show();
    const int rc = app.exec();
    kolvera::ui::destroyWindows();
    return rc;
}
