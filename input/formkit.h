#pragma once
// What the entry forms (TForm2, TForm3) and the topic dialogs (TForm4, TForm5) share in
// their handlers: guarded button handlers, the warning box, storing the edits' texts and
// reading the topic number. Their other building blocks have files of their own, included
// here: the controls (ui/controls.h), the typed-character filters (keyfilter.h), the topic
// grids (topicgrid.h), opening the results window (openresults.h) and the placement of the
// topic dialogs (placement.h).
#include "core/errors.h"
#include "input/keyfilter.h"
#include "input/openresults.h"
#include "input/placement.h"
#include "input/topicgrid.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QObject>
#include <QPushButton>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class QLineEdit;

namespace kolvera::ui {

// Connects a button to a handler. An error the handler throws (conversion, floating-point
// fault, refused modal show) ends it at that point and is shown in the error box; the
// state reached stays (the handler boundary of ui/guard.h).
template <class Handler> void connectClick(QPushButton* button, QObject* context, Handler handler) {
    QObject::connect(button, &QPushButton::clicked, context, [handler] { runGuarded(handler); });
}

inline constexpr const char* kWarningCaption = "Warning";

// Modal warning box with one "OK" button; its caption "Warning" reads the same in every
// language.
void warn(const QString& text);

// Entry forms: the emptiness test over all edits (warning and false when any is empty),
// then each text converted and stored into field i right away, so a failing field leaves
// the earlier ones stored and itself and the later ones untouched.
template <class Record, std::size_t N>
bool storeEditTexts(const std::array<QLineEdit*, N>& edits, Record& record);

// Topic dialogs: the topic number typed into the edit, 1..20, or nothing after the
// warning box ("Podaj numer tematu !!!" or "Podaj numer tematu od 1 do 20"). A text that
// is no 32-bit integer throws the conversion error.
std::optional<int> readTopicNumber(const QLineEdit* edit);

} // namespace kolvera::ui

// ---- template definitions -------------------------------------------------------------

#include "records/numconv.h"

#include <QLineEdit>

namespace kolvera::ui {

template <class Record, std::size_t N>
bool storeEditTexts(const std::array<QLineEdit*, N>& edits, Record& record) {
    static_assert(N == static_cast<std::size_t>(Record::kFieldCount));
    for (const QLineEdit* edit : edits)
        if (edit->text().isEmpty()) {
            warn(QCoreApplication::translate("EntryForms", "Musisz podać wszystkie dane !!!"));
            return false;
        }
    for (std::size_t i = 0; i < N; ++i) {
        const QByteArray text = edits[i]->text().toUtf8();
        record.field(static_cast<int>(i)) =
            textToDouble(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
    return true;
}

} // namespace kolvera::ui
