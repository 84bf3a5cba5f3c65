#pragma once
// Marks the first paint of `window`: writes one byte to the file descriptor named by the
// environment variable KOLVERA_FIRST_PAINT_FD (the measuring parent waits for it), then
// ends the program. The time measured is "start to first painted window", without the
// program's tear-down.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <unistd.h>

#include <cstdlib>

class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            if (const char* fd = std::getenv("KOLVERA_FIRST_PAINT_FD")) {
                const char byte = 1;
                if (::write(std::atoi(fd), &byte, 1) != 1)
                    std::abort();
            }
            QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};
