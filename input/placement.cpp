#include "input/placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kolvera::ui {

TopEdgePlacement::TopEdgePlacement(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
}

void TopEdgePlacement::apply() {
    m_snapBacks = 0;
    place();
    // The frame around the window is known only once it is on screen: place again then.
    QTimer::singleShot(0, this, [this] {
        if (m_window->isVisible())
            place();
    });
}

void TopEdgePlacement::place() {
    QScreen* screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int frameExtra = m_window->frameGeometry().width() - m_window->width();
    m_placing = true;
    m_window->setFixedWidth(area.width() - frameExtra);
    m_pinned = area.topLeft();
    m_window->move(m_pinned);
    m_placing = false;
}

bool TopEdgePlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Move && !m_placing &&
        m_window->isVisible()) {
        if (m_window->pos() == m_pinned) {
            m_snapBacks = 0;
        } else if (!m_snapPending && m_snapBacks < 3) {
            m_snapPending = true;
            ++m_snapBacks;
            QTimer::singleShot(0, this, [this] {
                m_snapPending = false;
                if (m_window->isVisible() && m_window->pos() != m_pinned)
                    m_window->move(m_pinned);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

FocusOnShow::FocusOnShow(QWidget* window, QWidget* field)
    : QObject(window), m_window(window), m_field(field) {}

void FocusOnShow::apply() {
    m_pending = true;
    if (QWindow* handle = m_window->windowHandle(); handle && !m_watching) {
        handle->installEventFilter(this);
        m_watching = true;
    }
    activate();
    // Once the show has run its course (the window is visible then).
    QTimer::singleShot(0, this, [this] { settle(); });
}

void FocusOnShow::activate() {
    m_field->setFocus(Qt::OtherFocusReason);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        m_window->raise();
    m_window->activateWindow();
}

void FocusOnShow::settle() {
    if (!m_window->isVisible())
        return;
    if (QGuiApplication::focusWindow() != m_window->windowHandle()) {
        activate();
        return;
    }
    // Active already (it never lost the activation), the keyboard still nowhere in it: the
    // field asked for it while the window was hidden.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_window)
        m_field->setFocus(Qt::OtherFocusReason);
}

bool FocusOnShow::eventFilter(QObject* watched, QEvent* event) {
    if (m_pending && event->type() == QEvent::Expose && watched == m_window->windowHandle() &&
        m_window->windowHandle()->isExposed()) {
        m_pending = false;
        // After the toolkit's own handling of the exposure (the window is mapped then).
        QTimer::singleShot(0, this, [this] { settle(); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kolvera::ui
