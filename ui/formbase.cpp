#include "ui/formbase.h"

#include "core/errors.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <exception>
#include <utility>

namespace kolvera::ui {

namespace {
FormBase* s_lastActive = nullptr;
}

FormBase::FormBase(QWidget* parent) : QWidget(parent, Qt::Window) {}

FormBase* FormBase::lastActiveForm() {
    return s_lastActive;
}

namespace {
// The offscreen platform (tests, headless runs) has no stacking order to change.
void bringToFront(QWidget* w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
}
} // namespace

void FormBase::showModeless() {
    if (!isVisible())
        show();
    bringToFront(this);
    // The activation handler runs a computation that may fail; like any handler its
    // error is reported and the window stays as it is.
    try {
        activateFromProgram();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

void FormBase::showModal() {
    if (isVisible())
        throw KolveraError("Cannot make a visible window modal");
    setWindowModality(Qt::ApplicationModal);
    show();
    bringToFront(this);
    try {
        activateFromProgram();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
    if (isVisible()) {
        QEventLoop loop;
        m_modalLoop = &loop;
        // Handlers inside the modal window are handlers of their own, not nested in the
        // one that opened it: each reports its own errors.
        const int outerDepth = std::exchange(detail::guardDepth(), 0);
        loop.exec(QEventLoop::DialogExec);
        detail::guardDepth() = outerDepth;
        m_modalLoop = nullptr;
    }
    if (!isVisible())
        setWindowModality(Qt::NonModal);
}

void FormBase::activateFromProgram() {
    if (s_lastActive == this)
        return;
    s_lastActive = this;
    FormActivate();
}

// The show and activation handlers are handlers of their own: an error in one is
// reported here and never unwinds through the toolkit's frames that called us.
void FormBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    try {
        FormShow();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

void FormBase::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return; // minimised: still shown as far as the program is concerned
    if (s_lastActive == this)
        s_lastActive = nullptr;
    if (m_modalLoop)
        m_modalLoop->quit();
}

bool FormBase::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        try {
            activateFromProgram();
        } catch (const std::exception& e) {
            reportError(QString::fromUtf8(e.what()));
        }
    }
    return QWidget::event(event);
}

void FormBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        runGuarded([this] { retranslate(); });
    QWidget::changeEvent(event);
}

void centerOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void centerOnWindow(QWidget* window, const QWidget* over) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(over->frameGeometry().center());
    if (const QScreen* screen = over->screen()) {
        const QRect area = screen->availableGeometry();
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width())));
        frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height())));
    }
    window->move(frame.topLeft());
}

} // namespace kolvera::ui
