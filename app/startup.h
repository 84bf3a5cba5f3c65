#pragma once
// Program start: creates the eight windows once, in their fixed order, and registers
// them in the window table. Returns the main window.
namespace kolvera::ui {
class FormBase;
FormBase* createWindows();
// Deletes the eight windows (in reverse order) and clears the window table.
void destroyWindows();
} // namespace kolvera::ui
