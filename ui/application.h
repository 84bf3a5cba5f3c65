#pragma once
// The application object. Errors thrown by the program's handlers (conversion error,
// floating-point fault, refused modal show) are caught at each handler's own boundary,
// runGuarded in ui/guard.h, before they could unwind through Qt's frames. notify() is
// only the last net under event handlers of our own that reach no guard: it shows such
// an error in the same error box, and the program goes on with the state reached.
#include <QApplication>

class QTranslator;

namespace kolvera::ui {

class KolveraApplication : public QApplication {
    Q_OBJECT
public:
    KolveraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Qt's Polish catalogue (qtbase_pl), loaded by the constructor; false when it is
    // not installed.
    bool hasQtPolish() const { return m_qtPolish != nullptr; }

private:
    bool installQtPolish();
    QTranslator* m_qtPolish = nullptr;
};

// Fonts of the designer-style windows: "MS Sans Serif" at a pixel size (falls back to
// the toolkit's sans-serif face where that family is not installed).
QFont formFont(int pixelSize = 11, bool bold = false, bool italic = false);

} // namespace kolvera::ui
