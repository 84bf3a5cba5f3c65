/*
 * Sends each message either to the installed interceptor or to a modal box; reportError is the
 * same path with a fixed icon and caption.
 */
#include "ui/messages.h"

#include <QApplication>

namespace kolvera::ui {

namespace {
MessageInterceptor& interceptor() {
    static MessageInterceptor i;
    return i;
}
} // namespace

MessageInterceptor setMessageInterceptor(MessageInterceptor next) {
    MessageInterceptor old = std::move(interceptor());
    interceptor() = std::move(next);
    return old;
}

void messageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    if (interceptor()) {
        interceptor()(MessageRecord{icon, caption, text});
        return;
    }
    // The active window becomes the parent, and exec() blocks the caller until the box is closed.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void reportError(const QString& text) {
    messageBox(QMessageBox::Critical, QString::fromUtf8(kErrorBoxCaption), text);
}

} // namespace kolvera::ui
