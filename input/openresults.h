#pragma once
// The two ways the input windows open the results window.
#include "records/params.h"

namespace kolvera::ui {

class FormBase;

// Entry forms: sets InputMode to `inputMode` and shows the results window modally.
// Throws KolveraError if it is already visible, and then leaves InputMode as it was.
// When it closes and the form is still shown, the form becomes the active window again.
void openResultsModal(FormBase* form, InputModeValue inputMode);

// Topic dialogs: the results window, modeless. An already visible results window first
// performs its show steps, so the activation that follows charts the chosen topic.
void openResultsModeless();

} // namespace kolvera::ui
