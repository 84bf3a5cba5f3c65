#pragma once
// Base of every window of the program. Windows are created once and hidden between
// uses. FormShow runs when the window goes from hidden to shown (not on un-minimising);
// FormActivate runs when it becomes the program's active window coming from another
// window of the program or from hidden (not when the user merely returns from another
// application). showModal() runs a local event loop until the window hides.
#include <QWidget>

class QEventLoop;

namespace kolvera::ui {

class FormBase : public QWidget {
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr);

    // Modeless show: a hidden window is shown (FormShow runs), a visible one is only
    // brought to the front; then it is activated.
    void showModeless();
    // Modal show; returns when the window is hidden. A visible window is refused with
    // KolveraError "Cannot make a visible window modal".
    void showModal();
    bool isShownModal() const { return m_modalLoop != nullptr; }

    // Runs the show steps (what the hidden->shown transition does) on demand.
    void runShowSteps() { FormShow(); }
    // What a real activation does: FormActivate unless this window already was the
    // program's active window. Tests and the show helpers call it directly because
    // offscreen and window-manager-less displays activate windows late or never.
    void activateFromProgram();

    // The window of the program that was activated last (nullptr after it hid).
    static FormBase* lastActiveForm();

protected:
    virtual void FormShow() {}
    // Sets every text the window shows in the interface's current language (tr()), from
    // the window's state, never from what is displayed; typed texts, selections and
    // results stay. Runs on QEvent::LanguageChange, which Qt sends to every window, shown
    // or hidden, when the language changes (ui/language.h): once, from changeEvent, inside
    // the handler boundary (an error goes to the error box). A window calls it itself
    // only at its creation.
    virtual void retranslate() {}
    // Final: the one place a language change reaches retranslate, so that no window
    // runs it twice for one change.
    void changeEvent(QEvent* event) final;
    virtual void FormActivate() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    QEventLoop* m_modalLoop = nullptr;
};

// Centres a top-level window on the screen it is on (or the primary screen).
void centerOnScreen(QWidget* window);
// Centres a top-level window over another window (its frame over the other's frame),
// kept within the other window's screen.
void centerOnWindow(QWidget* window, const QWidget* over);

} // namespace kolvera::ui
