#pragma once
// Marks a text of the pure core for translation without linking Qt: the text itself stays
// the Polish source, and the windows look it up at display time with
// QCoreApplication::translate(scope, text). Qt's lupdate finds the marker by its name.
// The definition is token for token Qt's own, so either may be included first.
#define QT_TRANSLATE_NOOP(scope, x) x
