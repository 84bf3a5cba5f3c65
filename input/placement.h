#pragma once
// Placement of the topic dialogs.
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

} // namespace kolvera::ui
