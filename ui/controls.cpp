/*
 * Builds the child controls of fixed-layout windows and keeps captions, widths and accessible
 * names in step when a text changes later. Each factory makes its control a child of the widget
 * passed in, so Qt deletes it with that parent and callers hold plain pointers. Two links outlive
 * creation: a label's buddy and the width property of captioned buttons. setLabelText and
 * setCaption read them back, so a later text change belongs there; a bare setText would leave the
 * size and the accessible name behind.
 */
#include "ui/controls.h"

#include "ui/accessibility.h"
#include "ui/application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace kolvera::ui {

namespace {

// The width a button was made with, kept for setCaption.
const char* const kGivenWidth = "givenWidth";

template <class Button>
Button* makeCaptioned(QWidget* parent, const char* name, const QString& caption,
                      const QRect& geometry, const QFont& font) {
    auto* button = new Button(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    button->setGeometry(geometry);
    // Kept as a property because the widget's own width stops being the requested one once
    // setCaption has widened it.
    button->setProperty(kGivenWidth, geometry.width());
    button->setText(caption);
    return button;
}

} // namespace

void setFixedDialogFrame(QWidget* window, int clientWidth, int clientHeight) {
    // CustomizeWindowHint drops the default title-bar hints, so just the ones listed apply.
    // Changing the flags hides a window already shown, hence this runs before show().
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientWidth, clientHeight);
    // Children without a font of their own inherit this one.
    window->setFont(formFont(11));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint topLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Without this, QLabel guesses the format and could render a text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->move(topLeft);
    label->adjustSize(); // the label follows its text, like an auto-sized caption
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& geometry, QLabel* caption) {
    QLineEdit* edit = makeEdit(parent, name, geometry);
    // The name is a copy of the caption's text at this moment; setLabelText refreshes it.
    nameAfterLabel(caption, edit);
    return edit;
}

QLineEdit* makeReadout(QWidget* parent, const char* name, const QRect& geometry,
                       const QFont& font) {
    QLineEdit* edit = makeEdit(parent, name, geometry);
    edit->setFont(font);
    edit->setReadOnly(true);
    // Changes a copy of the edit's palette, so its other colour roles stay as they were.
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::Text, p.color(QPalette::ToolTipText));
    edit->setPalette(p);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Inside a QDialog a push button is auto-default from the start, so this must be switched off
    // explicitly.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QFrame* makeBevel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    // Goes to the bottom of the parent's stack, so it also lies beneath siblings made earlier,
    // including earlier bevels.
    bevel->lower();
    return bevel;
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    box->setGeometry(geometry);
    return box;
}

QRadioButton* makeRadio(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font) {
    return makeCaptioned<QRadioButton>(parent, name, caption, geometry, font);
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QFont& font) {
    QCheckBox* box = makeCaptioned<QCheckBox>(parent, name, caption, geometry, font);
    // Set before the caller can connect to the box, so no toggled handler of the caller runs for
    // this initial state.
    box->setChecked(true);
    return box;
}

QComboBox* makeList(QWidget* parent, const char* name, const QRect& geometry, const QFont& font) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFont(font);
    list->setEditable(false);
    list->setGeometry(geometry);
    list->setEnabled(false);
    return list;
}

void setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
    // The buddy exists once nameAfterLabel has tied the label to an input; other labels are just
    // resized.
    if (QWidget* input = label->buddy())
        nameAfterLabel(label, input);
}

void setCaption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    const int given = button->property(kGivenWidth).toInt();
    // Measured from the given width, not the current one, so growth does not pile up: given 100, a
    // caption needing 112 makes it 112, and a later one needing 90 brings it back to 100.
    button->resize(std::max(given, button->sizeHint().width()), button->height());
}

} // namespace kolvera::ui
