#pragma once
// The one set of control factories of the designer-style windows: each control gets its
// object name (tests and the window code find controls by it), its fixed pixel geometry
// and, where given, its font.
#include <QPoint>
#include <QRect>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kolvera::ui {

// Fixed client size, single fixed border, title bar with the system menu and close
// button only (no minimize, no maximize), window font "MS Sans Serif" 11 px.
void setFixedDialogFrame(QWidget* window, int clientWidth, int clientHeight);

// A caption label at (left, top) sized to its text.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft);
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry);
// An edit named by its caption label (its accessible name is the label's text).
QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry, QLabel* caption);
// A read-only edit in the tool-tip colours, showing a value.
QLineEdit* makeReadout(QWidget* parent, const char* name, const QRect& geometry, const QFont& font);
// Push button; never a default button, so Enter on an edit clicks nothing.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry);
// Framed, lowered bevel (drawn below the controls created after it).
QFrame* makeBevel(QWidget* parent, const char* name, const QRect& geometry);
// A captioned frame around a group of controls.
QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font);
QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font);
// A check box, checked.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font);
// A drop-down list to pick from (not editable), disabled until a run fills its readout.
QComboBox* makeList(QWidget* parent, const char* name, const QRect& geometry, const QFont& font);

// A new text for a label made by makeLabel: it follows its text again, and the input it
// names (its buddy) takes the new text as its accessible name.
void setLabelText(QLabel* label, const QString& text);

// A new caption for a radio button or check box made above: the button keeps its given
// width unless this platform's font needs a few more pixels for the caption; then it
// grows to the right instead of cutting the caption off.
void setCaption(QAbstractButton* button, const QString& caption);

} // namespace kolvera::ui
