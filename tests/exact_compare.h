#pragma once
// QCOMPARE takes two doubles within about 1e-12 of each other (relative) as equal, and
// QPointF's == is as fuzzy. Where the same double is meant (a number written to a file
// that must read back to the drawn value, a value that must reproduce a run), this
// compares exactly and shows both with all their digits.
#include <QString>
#include <QTest>

#define COMPARE_EXACTLY(actual, expected)                                                          \
    QVERIFY2((actual) == (expected),                                                               \
             qPrintable(QString::number(actual, 'g', 17) + QStringLiteral(" instead of ") +        \
                        QString::number(expected, 'g', 17)))
