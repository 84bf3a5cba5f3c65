#include "input/keyfilter.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QObject>

namespace kolvera::ui {

bool isAcceptedChar(QChar c, CharSet set) {
    if (c == QChar(u'\b') || (c >= QChar(u'0') && c <= QChar(u'9')))
        return true;
    return set == CharSet::Number && c == QChar(u',');
}

QString typedCharacters(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
        return QString(QChar(u'\b'));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(u'\r'));
    case Qt::Key_Escape:
        return QString(QChar(u'\x1b'));
    // These move the caret or the focus or delete; they type nothing (X11 still reports
    // DEL as the text of the Delete key).
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Ctrl+letter types a control character (AltGr, reported as Ctrl+Alt, types ordinary
    // characters and falls through to the text).
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return QString(QChar(char16_t(event.key() - Qt::Key_A + 1)));
    return event.text();
}

namespace {

class CharFilter : public QObject {
public:
    CharFilter(QLineEdit* edit, CharSet set) : QObject(edit), m_set(set) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const QString typed = typedCharacters(*static_cast<QKeyEvent*>(event));
            for (QChar c : typed)
                if (!isAcceptedChar(c, m_set))
                    return true; // dropped: the edit never sees it
            break;
        }
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            QString kept;
            for (QChar c : im->commitString())
                if (isAcceptedChar(c, m_set))
                    kept.append(c);
            if (kept != im->commitString())
                im->setCommitString(kept, im->replacementStart(), im->replacementLength());
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CharSet m_set;
};

} // namespace

void installCharFilter(QLineEdit* edit, CharSet set) {
    edit->installEventFilter(new CharFilter(edit, set));
    edit->setAcceptDrops(false);
}

} // namespace kolvera::ui
