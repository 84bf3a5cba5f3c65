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

#include <QEvent>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <utility>

namespace kolvera::ui {

namespace {

// Windows 2 to 8, in their fixed order (the topic dialogs fill their grids while being
// created).
void createOtherWindows() {
    Windows& w = windows();
    w.form2 = new TForm2;
    w.form3 = new TForm3;
    w.form4 = new TForm4;
    w.form5 = new TForm5;
    w.form6 = new TForm6;
    w.form9 = new TForm9;
    w.form10 = new TForm10;
}

// Runs `then` once, right after the first paint of the watched window.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), m_then(std::move(then)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen, in the next turn of the loop.
            QTimer::singleShot(0, watched, m_then);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
};

} // namespace

FormBase* createWindows() {
    windows().form1 = new TForm1;
    createOtherWindows();
    return windows().form1;
}

FormBase* startProgram() {
    FormBase* main = new TForm1;
    windows().form1 = main;
    setPendingCreation(&createOtherWindows);
    new AfterFirstPaint(main, [] { completePendingCreation(); });
    main->show();
    return main;
}

void destroyWindows() {
    setPendingCreation(nullptr);
    Windows& w = windows();
    for (FormBase* form : {w.form10, w.form9, w.form6, w.form5, w.form4, w.form3, w.form2, w.form1})
        delete form;
    w = Windows{};
}

} // namespace kolvera::ui
