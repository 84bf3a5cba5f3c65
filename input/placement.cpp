#include "input/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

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

} // namespace kolvera::ui
