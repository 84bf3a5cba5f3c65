#include "input/openresults.h"

#include "records/params.h"
#include "ui/formbase.h"
#include "ui/registry.h"

namespace kolvera::ui {

void openResultsModal(FormBase* form, InputModeValue inputMode) {
    FormBase* results = windows().form6;
    // A results window left open refuses to become modal; it goes on charting the
    // mechanism it shows, so the mode must not switch under it.
    if (!results || !results->isVisible())
        InputMode = inputMode;
    if (!results)
        return;
    results->showModal();
    // Back from the results window: the form it was opened over is the active window
    // again (the results window's menu may have hidden the form meanwhile).
    if (form->isVisible()) {
        form->activateWindow();
        form->activateFromProgram();
    }
}

void openResultsModeless() {
    FormBase* results = windows().form6;
    if (!results)
        return;
    // A results window left open would only come to the front and chart what it copied
    // when it was shown; let it take the new choice first.
    if (results->isVisible())
        results->runShowSteps();
    results->showModeless();
}

} // namespace kolvera::ui
