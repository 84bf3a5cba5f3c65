#pragma once
// Shared set-up of the input-window tests: the four input windows registered as the
// program registers them, a stand-in results window that records how it was shown, a
// message-box log, and helpers to drive a modal window from inside its event loop.
#include "input/Unit2.h"
#include "input/Unit3.h"
#include "input/Unit4.h"
#include "input/Unit5.h"
#include "records/params.h"
#include "ui/formbase.h"
#include "ui/messages.h"
#include "ui/registry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace fixture {

using kolvera::HoistParams;
using kolvera::TravelParams;
using kolvera::ui::FormBase;
using kolvera::ui::MessageRecord;

// Stands in for the results window: performs the working-record copy like the real one,
// records every run of its show steps and every activation, and closes at once when it
// was shown modally (so the modal loop of the opener returns).
class FakeResults : public FormBase {
public:
    struct Shown {
        bool modal;
        kolvera::InputModeValue inputMode;
        TravelParams travelWork;
        HoistParams hoistWork;
    };
    std::vector<Shown> shows;
    std::vector<kolvera::InputModeValue> activations; // InputMode at each activation
    std::function<void()> whileModal; // runs inside the modal loop, before closing

    FakeResults() { setObjectName(QStringLiteral("TForm6")); }

protected:
    void FormShow() override {
        kolvera::copyWorkingRecord(kolvera::InputMode);
        const bool modal = windowModality() == Qt::ApplicationModal;
        shows.push_back(
            {modal, kolvera::InputMode, kolvera::TravelWorkParams, kolvera::HoistWorkParams});
        if (modal)
            QTimer::singleShot(0, this, [this] {
                if (whileModal)
                    whileModal();
                hide();
            });
    }
    void FormActivate() override { activations.push_back(kolvera::InputMode); }
};

// Every message box shown while it lives, instead of a blocking dialog.
class BoxLog {
public:
    BoxLog() {
        kolvera::ui::setMessageInterceptor([this](const MessageRecord& r) { boxes.push_back(r); });
    }
    ~BoxLog() { kolvera::ui::setMessageInterceptor({}); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    std::vector<MessageRecord> boxes;

    QString texts() const {
        QStringList all;
        for (const MessageRecord& r : boxes)
            all << r.caption + QStringLiteral(": ") + r.text;
        return all.join(QStringLiteral(" | "));
    }
};

// The windows under test, registered in the window table with the fake results window
// and a plain window standing in for the main window (the one the topic dialogs are
// opened from).
struct Windows {
    FormBase main;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
    TForm5 form5;
    FakeResults results;

    Windows() {
        main.setObjectName(QStringLiteral("TForm1"));
        auto& w = kolvera::ui::windows();
        w.form1 = &main;
        w.form2 = &form2;
        w.form3 = &form3;
        w.form4 = &form4;
        w.form5 = &form5;
        w.form6 = &results;
    }
    ~Windows() {
        for (FormBase* f :
             std::initializer_list<FormBase*>{&main, &form2, &form3, &form4, &form5, &results})
            f->hide();
        kolvera::ui::windows() = {};
    }
};

// Fresh module state: zero records, InputMode TravelTopic, as at program start.
inline void resetInputState() {
    kolvera::TravelKeyboardParams = {};
    kolvera::TravelTopicParams = {};
    kolvera::TravelWorkParams = {};
    kolvera::HoistKeyboardParams = {};
    kolvera::HoistWorkParams = {};
    kolvera::InputMode = kolvera::InputModeValue::TravelTopic;
}

template <class T> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no child %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

inline QLineEdit* edit(QWidget* window, int k) {
    return child<QLineEdit>(window, QStringLiteral("Edit%1").arg(k));
}
inline QPushButton* button(QWidget* window, int k) {
    return child<QPushButton>(window, QStringLiteral("Button%1").arg(k));
}

// Shows `window` modally and runs `inside` from within its modal loop; whatever `inside`
// leaves open is closed afterwards so a failing step cannot hang the test.
inline void runModal(FormBase* window, const std::function<void()>& inside) {
    QTimer::singleShot(0, window, [window, inside] {
        inside();
        if (window->isVisible())
            window->hide();
    });
    window->showModal();
}

// Fills every edit of an entry form with the text of its field number ("1", "2", ...),
// so the stored record tells which edit went to which field.
inline void fillWithFieldNumbers(QWidget* form, int count) {
    for (int k = 1; k <= count; ++k)
        edit(form, k)->setText(QString::number(k));
}

template <class Record> Record recordOf(double value) {
    Record r;
    for (int i = 0; i < Record::kFieldCount; ++i)
        r.field(i) = value;
    return r;
}

template <class Record> bool sameRecord(const Record& a, const Record& b) {
    for (int i = 0; i < Record::kFieldCount; ++i)
        if (a.field(i) != b.field(i))
            return false;
    return true;
}

} // namespace fixture
