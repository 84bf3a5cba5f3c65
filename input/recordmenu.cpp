#include "input/recordmenu.h"

#include "input/formkit.h"
#include "records/topics.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/formbase.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/savefile.h"
#include "ui/text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <string>

namespace kolvera::ui {

namespace {

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// The texts of the free functions here (the record choice, the refusals, the topic prompt).
QString trMenu(const char* text) {
    return QCoreApplication::translate("RecordMenu", text);
}

// A file name in the language's quotation marks (Polish „...”, English “...”).
QString quoted(const QString& text) {
    return trMenu(QT_TRANSLATE_NOOP("RecordMenu", "„%1”")).arg(text);
}

// Asks which record of a file with several to take; nothing when cancelled.
std::optional<std::size_t> chooseRecord(QWidget* parent, const RecordFile& file,
                                        const QString& path) {
    QStringList items;
    for (std::size_t r = 0; r < file.size(); ++r) {
        // "Wiersz 3: Wariant B" ("Wiersz 3" without a name): the file's line, then the
        // record's own name as the file gives it.
        QString item = trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Wiersz %1")).arg(file.line(r));
        if (!file.name(r).empty())
            item += QStringLiteral(": ") + toQString(file.name(r));
        item.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        items << item;
    }
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("RecordChoiceDialog"));
    dialog.setWindowTitle(trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Wybór rekordu")));
    dialog.setLabelText(
        trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Plik %1 zawiera kilka rekordów. Wybierz jeden:"))
            .arg(quoted(fileNameOf(path))));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(items.front());
    dialog.setOkButtonText(trMenu(QT_TRANSLATE_NOOP("RecordMenu", "OK")));
    dialog.setCancelButtonText(trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Anuluj")));
    if (runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    const qsizetype index = items.indexOf(dialog.textValue());
    if (index < 0)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

// The topic dialogs have no cancel button, so Escape closes nothing there; the prompt
// that stands for them keeps that rule (a QDialog would take Escape as "Anuluj").
class IgnoreEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QWidget* makeMenuFrame(FormBase* form, int clientWidth, int clientHeight, QMenuBar** menuBar) {
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    form->setFont(formFont(11));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window is as large as the menu bar and the client area together, and fixed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* bar = new QMenuBar(form);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    layout->setMenuBar(bar);
    auto* client = new QWidget(form);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientWidth, clientHeight);
    layout->addWidget(client);
    *menuBar = bar;
    return client;
}

std::optional<ChosenRecord> readRecordForForm(QWidget* parent, const QString& path,
                                              std::optional<Mechanism> expected) {
    ChosenRecord chosen;
    chosen.path = path;
    const QString name = quoted(fileNameOf(path));
    try {
        chosen.file = readRecordFile(ui::utf8Path(path), EmptyCells::Allow,
                                     coreLookup);
    } catch (const RecordFileError& e) {
        messageBox(
            QMessageBox::Warning, QString::fromUtf8(kWarningCaption),
            trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Plik %1 nie został wczytany.\n")).arg(name) +
                QString::fromUtf8(e.what()));
        return std::nullopt;
    } catch (const KolveraError& e) {
        reportError(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    if (expected && chosen.file.mechanism() != *expected) {
        // One whole sentence per case, so that each language words it its own way.
        const char* const refusal =
            *expected == Mechanism::Travel
                ? QT_TRANSLATE_NOOP("RecordMenu", "Plik %1 zawiera dane mechanizmu podnoszenia, "
                                                  "a ten formularz jest dla mechanizmu jazdy")
                : QT_TRANSLATE_NOOP("RecordMenu", "Plik %1 zawiera dane mechanizmu jazdy, a ten "
                                                  "formularz jest dla mechanizmu podnoszenia");
        messageBox(QMessageBox::Warning, QString::fromUtf8(kWarningCaption),
                   trMenu(refusal).arg(name));
        return std::nullopt;
    }
    if (chosen.file.size() > 1) {
        const std::optional<std::size_t> index = chooseRecord(parent, chosen.file, path);
        if (!index)
            return std::nullopt;
        chosen.index = *index;
    }
    return chosen;
}

// ---- the entry forms' menu -----------------------------------------------------------

EntryFormRecords::EntryFormRecords(FormBase* form, QMenuBar* menuBar, Mechanism mechanism,
                                   std::vector<QLineEdit*> edits)
    : QObject(form), m_form(form), m_mechanism(mechanism), m_edits(std::move(edits)) {
    setObjectName(QStringLiteral("EntryFormRecords"));
    m_plik = menuBar->addMenu(QString());
    m_plik->setObjectName(QStringLiteral("Plik1"));
    const auto item = [&](const char* name, QKeySequence keys,
                          void (EntryFormRecords::*handler)()) {
        QAction* action = m_plik->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, guarded(this, handler));
        return action;
    };
    m_wczytaj = item("WczytajDane1", QKeySequence(Qt::CTRL | Qt::Key_O),
                     &EntryFormRecords::WczytajDane1Click);
    m_zapisz = item("ZapiszDane1", QKeySequence(Qt::CTRL | Qt::Key_S),
                    &EntryFormRecords::ZapiszDane1Click);
    m_plik->addSeparator();
    m_wypelnij = item("WypelnijZTematu1", QKeySequence(), &EntryFormRecords::WypelnijZTematu1Click);
    retranslate();
    // Whatever the user changes in an edit makes the texts the keyboard's own.
    // Every edit emptied by the user starts a record from scratch, which has no name.
    for (QLineEdit* edit : m_edits)
        connect(edit, &QLineEdit::textEdited, this, [this] {
            m_unedited = false;
            if (std::all_of(m_edits.begin(), m_edits.end(),
                            [](const QLineEdit* e) { return e->text().isEmpty(); }))
                m_recordName.clear();
        });
}

void EntryFormRecords::retranslate() {
    m_plik->setTitle(tr("&Plik"));
    m_wczytaj->setText(tr("&Wczytaj dane..."));
    m_zapisz->setText(tr("&Zapisz dane..."));
    m_wypelnij->setText(tr("Wypełnij z &tematu..."));
}

void EntryFormRecords::WczytajDane1Click() {
    const QString path = askOpenRecordPath(m_form, tr("Wczytaj dane"));
    if (path.isEmpty())
        return;
    const std::optional<ChosenRecord> chosen = readRecordForForm(m_form, path, m_mechanism);
    if (chosen)
        fill(chosen->file, chosen->index, path);
}

void EntryFormRecords::ZapiszDane1Click() {
    const QString path = askSaveRecordPath(m_form, tr("Zapisz dane"));
    if (path.isEmpty())
        return;
    RecordFile file(m_mechanism);
    std::vector<std::string> texts;
    for (const QLineEdit* edit : m_edits)
        texts.push_back(toUtf8String(edit->text()));
    // The record keeps the name it came with (a file's "Nazwa", "Temat N"), also after
    // its values were edited; texts typed from scratch have none.
    file.add(m_recordName, texts);
    // Whole or not at all: a temporary file in the same folder, renamed over the old one
    // only when every byte is on disk. (The core's writer, not QSaveFile: Qt 6.4's
    // QSaveFile commits a file cut short when a write stops early, at a full disk or a
    // file size limit.)
    try {
        writeRecordFile(ui::utf8Path(path), file, coreLookup);
    } catch (const KolveraError& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

void EntryFormRecords::WypelnijZTematu1Click() {
    if (const std::optional<int> topic = askTopicNumber(m_form))
        fillTopic(*topic);
}

void EntryFormRecords::setTexts(const std::vector<QString>& texts) {
    for (std::size_t i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(texts[i]);
    m_unedited = true;
}

void EntryFormRecords::fill(const RecordFile& file, std::size_t r, const QString& path) {
    std::vector<QString> texts;
    for (int i = 0; i < fieldCount(m_mechanism); ++i)
        texts.push_back(toQString(file.text(r, i)));
    setTexts(texts);
    m_filledFrom = RecordOrigin{0, toUtf8String(fileNameOf(path))};
    m_recordName = std::string(file.name(r));
}

void EntryFormRecords::fillTopic(int topic) {
    std::vector<QString> texts;
    const auto column = static_cast<std::size_t>(topic);
    for (int row = 1; row <= fieldCount(m_mechanism); ++row) {
        const auto r = static_cast<std::size_t>(row);
        texts.push_back(toQString(m_mechanism == Mechanism::Travel ? travelTopicCells()[r][column]
                                                                   : hoistTopicCells()[r][column]));
    }
    setTexts(texts);
    m_filledFrom = RecordOrigin{topic, {}};
    m_recordName = "Temat " + std::to_string(topic);
}

RecordOrigin EntryFormRecords::origin() const {
    return m_unedited ? m_filledFrom : RecordOrigin{};
}

// ---- topic number ----------------------------------------------------------------------

std::optional<int> askTopicNumber(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("TopicNumberDialog"));
    dialog.setWindowTitle(trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Wybór tematu zadania")));
    dialog.setFont(formFont(11));
    dialog.setFixedSize(280, 80);
    dialog.installEventFilter(new IgnoreEscape(&dialog));
    QLabel* label =
        makeLabel(&dialog, "Label1", trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Podaj numer tematu")),
                  QPoint(16, 20));
    QLineEdit* edit = makeEdit(&dialog, "Edit1", QRect(136, 16, 121, 21), label);
    installCharFilter(edit, CharSet::Digits);
    QPushButton* ok = makeButton(&dialog, "Button2", trMenu(QT_TRANSLATE_NOOP("RecordMenu", "OK")),
                                 QRect(96, 48, 75, 25));
    QPushButton* cancel =
        makeButton(&dialog, "Button1", trMenu(QT_TRANSLATE_NOOP("RecordMenu", "Anuluj")),
                   QRect(182, 48, 75, 25));
    std::optional<int> topic;
    // The topic dialogs' rule and warnings; the dialog stays open until a topic 1..20 is
    // given or it is cancelled. A number beyond 32 bits is the integer rule's error.
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        try {
            topic = readTopicNumber(edit);
        } catch (const std::exception& e) {
            reportError(QString::fromUtf8(e.what()));
        }
        if (topic)
            dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    edit->setFocus();
    if (runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return topic;
}

} // namespace kolvera::ui
