/*
 * Checks the topic number typed into an edit and shows the shared warning box for an empty or
 * out-of-range one.
 */
#include "input/formkit.h"

#include "records/topics.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace kolvera::ui {

void warn(const QString& text) {
    messageBox(QMessageBox::Warning, QString::fromUtf8(kWarningCaption), text);
}

std::optional<int> readTopicNumber(const QLineEdit* edit) {
    const QString text = edit->text();
    if (text.isEmpty()) {
        warn(QCoreApplication::translate("TopicDialogs", "Podaj numer tematu !!!"));
        return std::nullopt;
    }
    const QByteArray utf8 = text.toUtf8();
    const std::int32_t n =
        textToInt(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    // 0 passes the digit filter, so the lower bound is needed here; kTopicCount itself is still a
    // valid topic.
    if (n <= 0 || n > kolvera::kTopicCount) {
        warn(QCoreApplication::translate("TopicDialogs", "Podaj numer tematu od 1 do 20"));
        return std::nullopt;
    }
    return n;
}

} // namespace kolvera::ui
