#pragma once
// The typed-character filters of the entry forms' and topic dialogs' edits.
#include <QKeyEvent>
#include <QString>

class QLineEdit;

namespace kolvera::ui {

// Which characters an edit lets through. Number fields: backspace, comma, digits.
// Topic-number fields: backspace and digits.
enum class CharSet { Number, Digits };

bool isAcceptedChar(QChar c, CharSet set);

// The characters a key press types, as the platform's character message would carry
// them: Enter types CR, Escape types ESC, Ctrl+letter types the control character
// (Ctrl+V is 0x16), Backspace types BS. Keys that type nothing (arrows, Delete, Tab,
// Home, function keys, Shift+Insert) give an empty string.
QString typedCharacters(const QKeyEvent& event);

// Drops every key press whose typed characters are not all in the set, before the edit
// sees it, and strips such characters from input-method commits and refuses drops.
// Keys that type nothing pass untouched; the context-menu paste is not a key press and
// stays available (the conversion catches what it brings in).
void installCharFilter(QLineEdit* edit, CharSet set);

} // namespace kolvera::ui
