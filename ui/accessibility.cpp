#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kolvera::ui {

namespace {

const char* const kDialogRole = "kolveraDialogRole";

// A pick-only list (QComboBox). Qt on Linux names a list by the text of its current item
// and leaves the label to a relation; a reader then hears "I1" for the list of the
// coefficients. This one is named by its accessible name (or its label), and its current
// item is its value; its pop-up list is its one child and "show menu" opens it.
class NamedList : public QAccessibleWidget {
public:
    explicit NamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return list()->currentText();
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t); // accessible name or label
            return name.isEmpty() ? list()->currentText() : name;
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        QStringList names{showMenuAction(), pressAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// Top-level windows of the program are reached through their own classes; Qt's factory
// knows only its own. A top level that Qt would call a plain widget becomes a window
// (or a dialog); a graphics view that shows the results chart becomes a chart.
QAccessibleInterface* programWidgetFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QWidget") && widget->isWindow()) {
        const bool dialog = widget->property(kDialogRole).toBool();
        return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    if (className == QLatin1String("QChartView"))
        return new QAccessibleWidget(widget, QAccessible::Chart);
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(widget)->isEditable())
        return new NamedList(static_cast<QComboBox*>(widget));
    return nullptr;
}

// Enter (either key) on a focused push button presses it, as Space does. Qt presses
// only default or auto-default buttons on Enter; the program has neither, so that Enter
// typed in an edit never presses a button.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || button->menu())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QAccessible::installFactory(programWidgetFactory);
    qApp->installEventFilter(new EnterPressesButton(qApp));
}

void setDialogRole(QWidget* window) {
    window->setProperty(kDialogRole, true);
}

void nameAfterLabel(QLabel* label, QWidget* input) {
    label->setBuddy(input);
    input->setAccessibleName(label->text());
}

namespace {

AnnouncementObserver& observer() {
    static AnnouncementObserver o;
    return o;
}

void announce(QWidget* widget, QAccessible::Event type) {
    if (observer())
        observer()(widget, type);
    QAccessibleEvent event(widget, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

AnnouncementObserver setAnnouncementObserver(AnnouncementObserver next) {
    AnnouncementObserver old = std::move(observer());
    observer() = std::move(next);
    return old;
}

void announceNameChange(QWidget* widget) {
    announce(widget, QAccessible::NameChanged);
}

void announceDescriptionChange(QWidget* widget) {
    announce(widget, QAccessible::DescriptionChanged);
}

} // namespace kolvera::ui
