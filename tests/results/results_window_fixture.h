#pragma once
// The results window as the window tests open it. The program's five other windows are
// plain stand-ins, so that coming back to the results window "from another window of the
// program" can be played; the window is registered where the program looks for it, and
// taken down hidden first, so that the window layer forgets the active window. Message
// boxes are recorded instead of shown.
#include "records/topics.h"
#include "results/Unit6.h"
#include "ui/formbase.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace kolvera::test_support {

class ResultsWindowFixture {
protected:
    std::unique_ptr<TForm6> form;
    std::vector<std::unique_ptr<ui::FormBase>> others; // stand-ins for form1..form5
    std::vector<ui::MessageRecord> boxes;              // message boxes the program showed

    // From initTestCase: every message box lands in `boxes`.
    void recordMessageBoxes() {
        ui::setMessageInterceptor([this](const ui::MessageRecord& r) { boxes.push_back(r); });
    }

    // A new results window (not shown) among the stand-ins.
    void createResultsWindow() {
        others.clear();
        ui::Windows& w = ui::windows();
        for (ui::FormBase** slot : {&w.form1, &w.form2, &w.form3, &w.form4, &w.form5}) {
            others.push_back(std::make_unique<ui::FormBase>());
            *slot = others.back().get();
        }
        form = std::make_unique<TForm6>();
        w.form6 = form.get();
    }

    // Before each test: a fresh results window shown on travel topic 1 (hoisting topic 1
    // as the other record), in input mode 0 at the default step count, no boxes recorded.
    void showOnTravelTopic1() {
        boxes.clear();
        TravelTopicParams = convertTravelTopic(1);
        HoistWorkParams = convertHoistTopic(1);
        InputMode = InputModeValue::TravelTopic;
        StepCount = 0;
        createResultsWindow();
        form->showModeless();
    }

    void destroyResultsWindow() {
        form->hide();
        for (auto& f : others)
            f->hide();
        ui::windows() = ui::Windows{};
        form.reset();
        others.clear();
    }

    // The named control of `parent`, or of the results window; a missing one ends the
    // test program.
    template <typename T> T* child(QObject* parent, const char* name) {
        T* w = parent->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    template <typename T> T* child(const char* name) { return child<T>(form.get(), name); }
};

} // namespace kolvera::test_support
