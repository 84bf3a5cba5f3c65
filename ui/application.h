#pragma once
// The application object. Its notify() is the one place where an error thrown by any
// handler (conversion error, floating-point fault, refused modal show) is caught and
// shown in the error box; the program then goes on with the state reached.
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
