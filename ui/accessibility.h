#pragma once
// What screen readers and keyboard users get from every window, in one place.
//
// - Roles: Qt reports a plain QWidget top level as a "client" (AT-SPI "filler"), so a
//   reader cannot tell a window from a panel. installAccessibility() adds a factory that
//   reports the program's top-level windows as windows (or dialogs, for windows that are
//   shown modally), its chart views as charts, and names its pick-only lists by what they
//   list rather than by the item picked.
// - Enter on a focused push button presses it as Space does, in every window. No button
//   becomes a default button: Enter typed in an edit still presses nothing.
// - Names: an input takes the text of its caption label as its accessible name.
// - Hidden controls: a container can leave its hidden children out of the tree.
#include <QAccessible>
#include <QString>

#include <functional>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QWidget;

namespace kolvera::ui {

// Installs the role factory and the Enter convention on the running application. Called
// once by the application object.
void installAccessibility();

// Windows that are shown modally (topic dialogs, schematics) are dialogs to a reader.
void setDialogRole(QWidget* window);

// A frame or a group box whose hidden children a reader does not find (Qt lists them,
// marked invisible): where controls of which only some are shown share a place.
void exposeShownChildrenOnly(QWidget* container);

// A control that lies over a frame without being its child (a child of the panel
// beneath, so that a long caption is not cut at the frame's edge) is found by a reader
// in that frame, which names it (label-of relation), and not in its parent widget.
// Buttons only (radio buttons and check boxes).
void setAccessibleFrame(QAbstractButton* control, QGroupBox* frame);

// The input is named by its caption label: the label's text becomes its accessible name
// (as it stands, trailing blanks included) and the label its buddy, so a reader also
// finds the label-for relation.
void nameAfterLabel(QLabel* label, QWidget* input);

// Tells a reader that a widget's name or text changed (a status line, a message), as
// Qt's accessibility event of that kind; nothing goes out when no assistive technology
// listens.
void announceNameChange(QWidget* widget);
void announceDescriptionChange(QWidget* widget);

// Tests see each announcement through this seam (an empty function removes it); returns
// the old one.
using AnnouncementObserver = std::function<void(QWidget*, QAccessible::Event)>;
AnnouncementObserver setAnnouncementObserver(AnnouncementObserver observer);

} // namespace kolvera::ui
