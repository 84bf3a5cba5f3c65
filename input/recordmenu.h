#pragma once
// The "&Plik" menu of the keyboard entry forms (TForm2, TForm3) and the reading of a
// record file for a form, which the main window's "&Otwórz dane..." shares.
//
// WczytajDane1Click reads a record file into the edits (asking which record when the
// file holds several), ZapiszDane1Click writes the edits' texts as a record file,
// WypelnijZTematu1Click fills the edits with a topic's column of the table. All three
// only fill or read the edits: nothing is stored until the form's "OK". A refused file
// or a cancelled dialog leaves every edit as it was.
#include "records/params.h"
#include "records/recordfile.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QWidget;

namespace kolvera::ui {

class FormBase;

// The form's window with a menu bar above a client area of the specified size: the menu
// bar is added to `form` and the returned widget (objectName "client") is the parent
// of the form's controls, whose geometry is given within the client area. Sets the
// fixed border, the title-bar buttons and the font of setFixedDialogFrame.
QWidget* makeMenuFrame(FormBase* form, int clientWidth, int clientHeight, QMenuBar** menuBar);

// A record file chosen for a form: the file, the record picked and where it came from.
struct ChosenRecord {
    RecordFile file;
    std::size_t index = 0;
    QString path;
};

// Reads `path` for an entry form (empty cells allowed) and picks the record (a dialog
// asks by line and name when there are several). A refused file shows its message in a
// warning box, a file that cannot be read the error box; both and a cancelled choice
// give nothing. With `expected` set, a file of the other mechanism is refused too.
std::optional<ChosenRecord> readRecordForForm(QWidget* parent, const QString& path,
                                              std::optional<Mechanism> expected);

// The menu and its handlers on one entry form.
class EntryFormRecords : public QObject {
    Q_OBJECT
public:
    EntryFormRecords(FormBase* form, QMenuBar* menuBar, Mechanism mechanism,
                     std::vector<QLineEdit*> edits);

    void WczytajDane1Click();
    void ZapiszDane1Click();
    void WypelnijZTematu1Click();

    // Puts record r's texts into the edits (the main window's "&Otwórz dane..." too).
    void fill(const RecordFile& file, std::size_t r, const QString& path);
    // Puts a topic's column of the table into the edits.
    void fillTopic(int topic);

    // What "OK" records as the keyboard origin: the file or topic the edits were filled
    // from while none of them has been edited since, otherwise the keyboard.
    RecordOrigin origin() const;

    Mechanism mechanism() const { return m_mechanism; }

    // The menu's texts in the interface's language (the form's retranslate() calls it).
    void retranslate();

private:
    QMenu* m_plik = nullptr;
    QAction* m_wczytaj = nullptr;
    QAction* m_zapisz = nullptr;
    QAction* m_wypelnij = nullptr;
    void setTexts(const std::vector<QString>& texts);

    FormBase* m_form;
    Mechanism m_mechanism;
    std::vector<QLineEdit*> m_edits;
    RecordOrigin m_filledFrom;
    bool m_unedited = false;
    // The name "Zapisz dane..." gives the record: the file's or the topic's, empty for
    // texts typed from scratch.
    std::string m_recordName;
};

// The topic-number prompt of "Wypełnij z &tematu...": the topic dialogs' number field
// (digits only) and rule, with their warnings; "OK" closes it only with a topic 1..20.
// Returns the topic, or nothing when cancelled.
std::optional<int> askTopicNumber(QWidget* parent);

} // namespace kolvera::ui
