#pragma once
// Placement of the topic dialogs, and their keyboard focus on showing.
#include <QObject>
#include <QPoint>

class QWidget;

namespace kolvera::ui {

// Keeps a window at the top edge of its screen's work area, stretched to the full width
// with its height unchanged. apply() places it (call on every show); moves made by the
// user or the window manager are undone while the window is visible.
class TopEdgePlacement : public QObject {
public:
    explicit TopEdgePlacement(QWidget* window);
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    QWidget* m_window;
    QPoint m_pinned;
    bool m_placing = false;
    bool m_snapPending = false;
    int m_snapBacks = 0; // consecutive undone moves; a window manager that insists wins
};

// Puts the keyboard into a window's field whenever it is shown, so that typing goes there
// at once: apply() (call on every show) gives the field the focus and activates the
// window, and activates it again once the window system shows it. Under a window manager
// the window appears some time after it is shown, and an activation asked before may be
// lost: the window would come up without the keyboard and typed keys would go nowhere.
class FocusOnShow : public QObject {
public:
    FocusOnShow(QWidget* window, QWidget* field);
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();
    // Activates the window if it is not the active one, else puts the keyboard into the
    // field if it is nowhere in the window.
    void settle();
    QWidget* m_window;
    QWidget* m_field;
    bool m_pending = false; // shown, not yet exposed
    bool m_watching = false;
};

} // namespace kolvera::ui
