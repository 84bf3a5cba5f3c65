#pragma once
// The application object. Errors thrown by the program's handlers (conversion error,
// floating-point fault, refused modal show) are caught at each handler's own boundary,
// runGuarded in ui/guard.h, before they could unwind through Qt's frames. notify() is
// only the last net under event handlers of our own that reach no guard: it shows such
// an error in the same error box, and the program goes on with the state reached.
#include <QApplication>

namespace kolvera::ui {

class KolveraApplication : public QApplication {
    Q_OBJECT
public:
    KolveraApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Fonts of the designer-style windows: "MS Sans Serif" at a pixel size (falls back to
// the toolkit's sans-serif face where that family is not installed).
QFont formFont(int pixelSize = 11, bool bold = false, bool italic = false);

} // namespace kolvera::ui
