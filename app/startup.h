#pragma once
// Program start: creates the eight windows once, in their fixed order, and registers
// them in the window table. Returns the main window.
namespace kolvera::ui {
class FormBase;
FormBase* createWindows();
// Program start as the user meets it: the main window is created and shown, and the
// other seven windows are created, in their order, right after its first paint (or
// earlier, when something needs them: see completePendingCreation). Returns the main
// window.
FormBase* startProgram();
// Deletes the eight windows (in reverse order) and clears the window table.
void destroyWindows();
} // namespace kolvera::ui
