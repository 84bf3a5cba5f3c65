// Kolvera's start, exactly as the program does it (application object, the interface's
// language as remembered, Polish by default, main window shown, the other windows created after its
// first paint), up to the first paint of the main window.
#include "app/startup.h"
#include "benchmarks/startup/first_paint.h"
#include "ui/application.h"
#include "ui/formbase.h"
#include "ui/language.h"

int main(int argc, char** argv) {
    kolvera::ui::KolveraApplication app(argc, argv);
    kolvera::ui::applyStartLanguage(std::nullopt);
    QuitAfterFirstPaint quit;
    kolvera::ui::FormBase* mainWindow = kolvera::ui::startProgram();
    mainWindow->installEventFilter(&quit);
    const int rc = app.exec();
    kolvera::ui::destroyWindows();
    return rc;
}
