#include "app/startup.h"

#include "app/nowy.h"
#include "input/Unit2.h"
#include "input/Unit3.h"
#include "input/Unit4.h"
#include "input/Unit5.h"
#include "results/Unit6.h"
#include "schematics/Unit10.h"
#include "schematics/unit55.h"
#include "ui/registry.h"

#include <initializer_list>

namespace kolvera::ui {

FormBase* createWindows() {
    Windows& w = windows();
    // Order matters: the topic dialogs fill their grids while being created, before
    // the main window is shown.
    w.form1 = new TForm1;
    w.form2 = new TForm2;
    w.form3 = new TForm3;
    w.form4 = new TForm4;
    w.form5 = new TForm5;
    w.form6 = new TForm6;
    w.form9 = new TForm9;
    w.form10 = new TForm10;
    return w.form1;
}

void destroyWindows() {
    Windows& w = windows();
    for (FormBase* form : {w.form10, w.form9, w.form6, w.form5, w.form4, w.form3, w.form2, w.form1})
        delete form;
    w = Windows{};
}

} // namespace kolvera::ui
