#pragma once
// main() for Qt tests: the program's own application object (with its error catch
// point), offscreen, settings of its own, then the test object.
#include "ui/application.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#define KOLVERA_QTEST_MAIN(TestObject)                                                   \
    int main(int argc, char** argv) {                                                    \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()                  \
                                       ? QByteArray("offscreen")                         \
                                       : qgetenv("QT_QPA_PLATFORM"));                    \
        /* What the program remembers (language, the dialogs' folder) goes to a folder  \
           of this test run, never to the user's settings nor to a parallel test's. */   \
        QTemporaryDir settingsFolder;                                                    \
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,                   \
                           settingsFolder.path());                                       \
        kolvera::ui::KolveraApplication app(argc, argv);                                 \
        TestObject tc;                                                                   \
        return QTest::qExec(&tc, argc, argv);                                            \
    }
