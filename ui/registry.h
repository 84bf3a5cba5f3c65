#pragma once
// The eight windows, created once at program start in this order and alive until the
// program ends. Windows reach each other only through this table, so each window's
// library depends on this layer and not on the other windows.
#include <functional>

namespace kolvera::ui {

class FormBase;

struct Windows {
    FormBase* form1 = nullptr;  // main window
    FormBase* form2 = nullptr;  // travel entry form
    FormBase* form3 = nullptr;  // hoisting entry form
    FormBase* form4 = nullptr;  // travel topic dialog
    FormBase* form5 = nullptr;  // hoisting topic dialog
    FormBase* form6 = nullptr;  // results window
    FormBase* form9 = nullptr;  // travel schematic
    FormBase* form10 = nullptr; // hoisting schematic
};

Windows& windows();

// Creation of the windows after the main one may be put off until the main window has
// been painted for the first time (it is invisible work; the user sees the program
// sooner). Anything that needs those windows calls completePendingCreation() first: it
// creates them at once if they are still pending, and does nothing otherwise.
void setPendingCreation(std::function<void()> create);
void completePendingCreation();

} // namespace kolvera::ui
