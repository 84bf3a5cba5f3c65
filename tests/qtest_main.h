#pragma once
// main() for Qt tests: the program's own application object (with its error catch
// point), offscreen, then the test object.
#include "ui/application.h"

#include <QtTest>

#define KOLVERA_QTEST_MAIN(TestObject)                                                   \
    int main(int argc, char** argv) {                                                    \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()                  \
                                       ? QByteArray("offscreen")                         \
                                       : qgetenv("QT_QPA_PLATFORM"));                    \
        kolvera::ui::KolveraApplication app(argc, argv);                                 \
        TestObject tc;                                                                   \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
