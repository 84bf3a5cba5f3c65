#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QFocusFrame>
#include <QGroupBox>
#include <QMenu>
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

const char* const kShownChildrenOnly = "kolveraShownChildrenOnly";
const char* const kAccessibleFrame = "kolveraAccessibleFrame";

// The controls a frame holds in the accessible tree without being their parent widget
// (setAccessibleFrame), kept by the frame.
class FrameMembers : public QObject {
public:
    explicit FrameMembers(QObject* frame) : QObject(frame) {
        setObjectName(QString::fromLatin1(kName));
    }
    static constexpr const char* kName = "kolveraFrameMembers";
    QList<QPointer<QWidget>> members;
};

// The members a frame holds (nullptr: none). Found by name: the class has no meta-object
// of its own for findChild to tell it by.
FrameMembers* frameMembers(const QObject* frame) {
    return dynamic_cast<FrameMembers*>(frame->findChild<QObject*>(
        QString::fromLatin1(FrameMembers::kName), Qt::FindDirectChildrenOnly));
}

QWidget* accessibleFrameOf(const QWidget* w) {
    return qobject_cast<QWidget*>(w->property(kAccessibleFrame).value<QObject*>());
}

// The child widgets a reader finds in a container: those shown, as Qt lists children
// (no windows, menus or focus frames), without those a frame holds instead, and with
// those it holds. Qt lists hidden ones too, only marked invisible; a reader's review mode
// still reads them, so the results window's lists of the mechanism not shown would be
// heard beside those shown.
QList<QWidget*> shownChildren(const QWidget* container) {
    QList<QWidget*> out;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || qobject_cast<QMenu*>(w) || qobject_cast<QFocusFrame*>(w))
            continue;
        if (w->isVisibleTo(container) && !accessibleFrameOf(w))
            out.append(w);
    }
    if (const FrameMembers* held = frameMembers(container))
        for (const QPointer<QWidget>& w : held->members)
            if (w && w->isVisibleTo(w->parentWidget()))
                out.append(w);
    return out;
}

// A radio button or check box held by a frame it is not a child of: in the tree under
// the frame, named by it, otherwise as Qt gives a button (its caption, checked state,
// toggle action).
class FramedButton : public QAccessibleWidget {
public:
    explicit FramedButton(QAbstractButton* b)
        : QAccessibleWidget(b, qobject_cast<QRadioButton*>(b) ? QAccessible::RadioButton
                                                              : QAccessible::CheckBox) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(accessibleFrameOf(widget()));
    }
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Name)
            text = QString(button()->text()).remove(QLatin1Char('&'));
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = button()->isChecked();
        return st;
    }
    QStringList actionNames() const override {
        return button()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (button()->isEnabled() && (action == toggleAction() || action == pressAction()))
            button()->click();
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (QAccessibleInterface* frame = parent())
                rels.append({frame, QAccessible::Label});
        return rels;
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A container (a frame or a group box) whose hidden children are not in the tree. A
// group box keeps what Qt gives it: its title as its name and the label-of relation to
// its children, which a reader announces on entering the group.
class ShownChildren : public QAccessibleWidget {
public:
    ShownChildren(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (text.isEmpty() && t == QAccessible::Name)
            if (const auto* group = qobject_cast<const QGroupBox*>(widget()))
                text = QString(group->title()).remove(QLatin1Char('&'));
        return text;
    }
    int childCount() const override { return static_cast<int>(shownChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> kids = shownChildren(widget());
        return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids[index])
                                                 : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(
            shownChildren(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && qobject_cast<const QGroupBox*>(widget()))
            for (QWidget* w : shownChildren(widget()))
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w))
                    rels.append({i, QAccessible::Labelled});
        return rels;
    }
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
    if (accessibleFrameOf(widget) &&
        (className == QLatin1String("QRadioButton") || className == QLatin1String("QCheckBox")))
        return new FramedButton(static_cast<QAbstractButton*>(widget));
    if (widget->property(kShownChildrenOnly).toBool() || frameMembers(widget)) {
        if (className == QLatin1String("QGroupBox"))
            return new ShownChildren(widget, QAccessible::Grouping);
        if (className == QLatin1String("QFrame"))
            return new ShownChildren(widget, QAccessible::Client);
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

void exposeShownChildrenOnly(QWidget* container) {
    container->setProperty(kShownChildrenOnly, true);
}

void setAccessibleFrame(QAbstractButton* control, QGroupBox* frame) {
    control->setProperty(kAccessibleFrame, QVariant::fromValue(static_cast<QObject*>(frame)));
    FrameMembers* held = frameMembers(frame);
    if (!held)
        held = new FrameMembers(frame);
    held->members.append(control);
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
