#pragma once
// Message boxes of the program. All go through here so that tests can intercept them
// (an interceptor receives the box instead of a modal dialog being shown).
#include <QMessageBox>
#include <QString>

#include <functional>

namespace kolvera::ui {

struct MessageRecord {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// Modal box with one "OK" button.
void messageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);
// The application's error box (stop icon) with the message of a failed handler.
void reportError(const QString& text);

using MessageInterceptor = std::function<void(const MessageRecord&)>;
// Installs (or with an empty function removes) the interceptor. Returns the old one.
MessageInterceptor setMessageInterceptor(MessageInterceptor interceptor);

inline constexpr const char* kErrorBoxCaption = "Kolvera";

} // namespace kolvera::ui
