/*
 * Two dialogs for a teacher: one makes a set of task variants and writes its files, the other
 * marks students' answers against such a set's key. In the first, a changed input restarts a timer
 * whose timeout redraws a preview; the preview and the make button both build their KitRequest
 * with request(), so they read the widgets the same way. Making runs on the GUI thread and pumps
 * events between steps, which is why m_making locks the inputs and m_cancel is polled. In the
 * second, a check replaces m_result, from which the table and the save buttons work.
 */
#include "app/kitdialogs.h"

#include "core/csvrows.h"
#include "core/errors.h"
#include "core/filewrite.h"
#include "core/folderwrite.h"
#include "core/platform.h"
#include "drawing/kitsheets.h"
#include "input/recordmenu.h"
#include "records/labels.h"
#include "records/topics.h"
#include "analysis/hoistfactor.h"
#include "analysis/kitfiles.h"
#include "analysis/runtable.h"
#include "analysis/students.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/savefile.h"
#include "ui/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kolvera::ui {

namespace {

// Lets a widget be created and named in one expression: T is deduced, so the caller gets the
// concrete type back and can store it in a typed member. The name is read as Latin-1.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Numbers in the spin boxes with the program's decimal comma, in either language.
void commaLocale(QAbstractSpinBox* box) {
    // Without OmitGroupSeparator a value of a thousand or more could be shown with a grouping
    // character between its digits.
    QLocale polish(QLocale::Polish, QLocale::Poland);
    polish.setNumberOptions(QLocale::OmitGroupSeparator);
    box->setLocale(polish);
}

// A caption that names its input for the screen reader too.
void caption(QLabel* label, QWidget* input, const QString& text) {
    // The buddy link lets a mnemonic in the caption, if there is one, move the focus to the input.
    label->setText(text);
    label->setBuddy(input);
    input->setAccessibleName(text);
}

// A folder or a file chosen in a file dialog run through the dialogs' seam; empty when
// cancelled.
QString chooseWith(QFileDialog& dialog) {
    // The dialog starts in the folder shared with the program's other file dialogs, and an
    // accepted choice is handed back below, so the next dialog can start from it. A cancelled one
    // leaves that memory alone.
    dialog.setDirectory(fileDialogFolder());
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    const QString path = chosen.isEmpty() ? QString() : chosen.front();
    // The second argument says whether the path is itself a folder (chooseFolder) or a file within
    // one (openFile).
    rememberFileDialogChoice(path, dialog.fileMode() == QFileDialog::Directory);
    return path;
}

// ExistingFile limits the choice to one file that is there, so callers have just the empty string,
// a cancelled dialog, to test for.
QString openFile(QWidget* parent, const QString& caption, const QString& filter) {
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setObjectName(QStringLiteral("KitFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chooseWith(dialog);
}

// Whatever the pure core refuses in a table names the file in front of its line and column.
[[noreturn]] void refuseFile(const QString& path, const TableFileError& e) {
    // The two-argument arg() puts both texts in at once, so a file named "a%2.csv" keeps its "%2";
    // with two chained calls the message would land inside the name. As the function is
    // [[noreturn]], a catch block that ends in it needs no return of its own.
    throw KolveraError(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), toQString(e.what()))
                           .toStdString());
}

// A key may belong to several scenarios of the mechanism; the first that has it gives the name. A
// key that none of them has is shown as it is.
QString figureLabel(Mechanism m, const std::string& key) {
    for (const Scenario s : scenariosOf(m)) {
        const std::vector<std::string_view> keys = keyFigureKeys(s);
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return toQString(keyFigureName(key, s, coreLookup));
    }
    return toQString(key);
}

} // namespace

// ---- VariantsDialog ------------------------------------------------------------------

VariantsDialog::VariantsDialog(QWidget* parent) : QDialog(parent) {
    // The groups set their widgets' first values before they connect the signals, so no slot
    // reaches m_previewTimer while it is still unset. Keep that order when adding an input.
    setObjectName(QStringLiteral("VariantsDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(createBaseGroup());
    left->addWidget(createStudentsGroup());
    left->addWidget(createDrawGroup());
    left->addWidget(createKeyGroup());
    left->addWidget(createOutputGroup());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(createFieldsGroup(), 2);
    right->addWidget(createPreviewGroup(), 3);
    // The left column keeps its natural width; extra width goes to the field list and the preview,
    // which share extra height 2 to 3.
    columns->addLayout(left, 0);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    m_progress = named(new QProgressBar(this), "ProgressBar1");
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_status = named(new QLabel(this), "StatusLabel");
    m_status->setWordWrap(true);
    m_make = named(new QPushButton(this), "MakeButton");
    m_cancelButton = named(new QPushButton(this), "CancelButton");
    m_close = named(new QPushButton(this), "CloseButton");
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter in a line edit
    // such as the seed would then press one of them.
    for (QPushButton* b : {m_make, m_cancelButton, m_close})
        b->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_make);
    bottom->addWidget(m_cancelButton);
    bottom->addWidget(m_close);
    layout->addWidget(m_status);
    layout->addLayout(bottom);

    // inputsChanged restarts this timer, so a burst of changes ends in one preview: three
    // keystrokes 100 ms apart give a single one, 250 ms after the last.
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(250);
    // runGuarded stands between previewNow and Qt's event loop, through which an exception must
    // not pass. previewNow handles KolveraError itself.
    connect(m_previewTimer, &QTimer::timeout, this, [this] { runGuarded([this] { previewNow(); }); });
    connect(m_make, &QPushButton::clicked, this, guarded(this, &VariantsDialog::MakeButtonClick));
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancelMaking(); });
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });

    // This has to follow the creation of the widgets above: it fills the lists, and through
    // fillFigureTolerances calls retranslate, which writes to the progress bar and the buttons and
    // starts the preview timer.
    mechanismChanged();
    retranslate();
    updateEnabled();
    resize(1080, 760);
}

// The two radio buttons share m_baseGroup as parent, which makes them exclude each other, so the
// one connection to m_baseTopic's toggled covers a switch in either direction.
QGroupBox* VariantsDialog::createBaseGroup() {
    m_baseGroup = named(new QGroupBox(this), "BaseGroup");
    auto* form = new QFormLayout(m_baseGroup);
    m_baseTopic = named(new QRadioButton(m_baseGroup), "BaseTopic");
    m_baseTopic->setChecked(true);
    m_mechanism = named(new QComboBox(m_baseGroup), "MechanismBox");
    // Two blank entries hold the places for the texts that retranslate sets by index. The order is
    // fixed: mechanism() reads index 0 as travel and 1 as hoisting, which is chosen at the start.
    m_mechanism->addItems({QString(), QString()});
    m_mechanism->setCurrentIndex(1);
    m_topic = named(new QSpinBox(m_baseGroup), "TopicBox");
    m_topic->setRange(1, kTopicCount);
    m_topicLabel = named(new QLabel(m_baseGroup), "TopicLabel");
    auto* topicRow = new QHBoxLayout;
    topicRow->addWidget(m_mechanism, 1);
    topicRow->addWidget(m_topicLabel);
    topicRow->addWidget(m_topic);
    form->addRow(m_baseTopic, topicRow);
    m_baseFile = named(new QRadioButton(m_baseGroup), "BaseFile");
    m_basePath = named(new QLineEdit(m_baseGroup), "BasePath");
    // Read-only, because the record itself lives in m_fileBase: chooseBaseFile sets the two
    // together, and a typed path would part them.
    m_basePath->setReadOnly(true);
    m_baseBrowse = named(new QPushButton(m_baseGroup), "BaseBrowse");
    m_baseBrowse->setAutoDefault(false);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_basePath, 1);
    fileRow->addWidget(m_baseBrowse);
    form->addRow(m_baseFile, fileRow);
    // Stays blank until a record has been chosen; retranslate fills it from m_fileBase.
    m_baseRecord = named(new QLabel(m_baseGroup), "BaseRecord");
    m_baseRecord->setWordWrap(true);
    form->addRow(QString(), m_baseRecord);

    // Switching between topic and file may change the mechanism, so the field and tolerance lists
    // are rebuilt, not just the preview.
    connect(m_baseTopic, &QRadioButton::toggled, this, [this] {
        updateEnabled();
        mechanismChanged();
    });
    connect(m_mechanism, &QComboBox::currentIndexChanged, this, [this] { mechanismChanged(); });
    // Another topic of the same mechanism has the same fields and figures, so a new preview is
    // enough.
    connect(m_topic, &QSpinBox::valueChanged, this, [this] { inputsChanged(); });
    connect(m_baseBrowse, &QPushButton::clicked, this, guarded(this, &VariantsDialog::chooseBaseFile));
    return m_baseGroup;
}

// For a list the dialog keeps the path and not the students: request reads the file again, so an
// edit to it is picked up by the next preview and by the make button. As in the base group, one
// toggled connection serves both radio buttons.
QGroupBox* VariantsDialog::createStudentsGroup() {
    m_studentsGroup = named(new QGroupBox(this), "StudentsGroup");
    auto* form = new QFormLayout(m_studentsGroup);
    m_byCount = named(new QRadioButton(m_studentsGroup), "ByCount");
    m_byCount->setChecked(true);
    m_count = named(new QSpinBox(m_studentsGroup), "CountBox");
    // The range comes before the value, since a spin box starts with 0..99 and clamps what it is
    // given.
    m_count->setRange(1, kMaxStudents);
    m_count->setValue(30);
    form->addRow(m_byCount, m_count);
    m_byList = named(new QRadioButton(m_studentsGroup), "ByList");
    m_listPath = named(new QLineEdit(m_studentsGroup), "ListPath");
    m_listPath->setReadOnly(true);
    m_listBrowse = named(new QPushButton(m_studentsGroup), "ListBrowse");
    m_listBrowse->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(m_listPath, 1);
    row->addWidget(m_listBrowse);
    form->addRow(m_byList, row);
    connect(m_byCount, &QRadioButton::toggled, this, [this] {
        updateEnabled();
        inputsChanged();
    });
    connect(m_count, &QSpinBox::valueChanged, this, [this] { inputsChanged(); });
    connect(m_listBrowse, &QPushButton::clicked, this,
            guarded(this, &VariantsDialog::chooseStudentList));
    return m_studentsGroup;
}

QGroupBox* VariantsDialog::createDrawGroup() {
    m_drawGroup = named(new QGroupBox(this), "DrawGroup");
    auto* form = new QFormLayout(m_drawGroup);
    m_spread = named(new QDoubleSpinBox(m_drawGroup), "SpreadBox");
    commaLocale(m_spread);
    m_spread->setRange(kMinSpreadPercent, kMaxSpreadPercent);
    // One decimal is the fewest that can hold the lower limit of 0.1; with none it would round to
    // 0.
    m_spread->setDecimals(1);
    m_spread->setValue(kDefaultSpreadPercent);
    m_spreadLabel = named(new QLabel(m_drawGroup), "SpreadLabel");
    form->addRow(m_spreadLabel, m_spread);
    m_seed = named(new QLineEdit(m_drawGroup), "SeedEdit");
    m_seedLabel = named(new QLabel(m_drawGroup), "SeedLabel");
    form->addRow(m_seedLabel, m_seed);
    // The check box takes the label's place in the form row. While it is unticked m_steps is
    // disabled and request leaves r.steps at its default.
    m_stepsGiven = named(new QCheckBox(m_drawGroup), "StepsGiven");
    m_steps = named(new QSpinBox(m_drawGroup), "StepsBox");
    m_steps->setRange(1, kKitMaxSteps);
    // The single step acts on the arrows and the wheel; a typed number may lie between two steps.
    m_steps->setSingleStep(kKitSliderStep);
    m_steps->setValue(kKitSliderSteps);
    form->addRow(m_stepsGiven, m_steps);
    connect(m_spread, &QDoubleSpinBox::valueChanged, this, [this] { inputsChanged(); });
    connect(m_seed, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
    connect(m_stepsGiven, &QCheckBox::toggled, this, [this] {
        updateEnabled();
        inputsChanged();
    });
    connect(m_steps, &QSpinBox::valueChanged, this, [this] { inputsChanged(); });
    return m_drawGroup;
}

// The tolerance at the top holds for the figures whose own box in the table below is left at its
// lowest value. The rows depend on the mechanism and are made in fillFigureTolerances.
QGroupBox* VariantsDialog::createKeyGroup() {
    m_keyGroup = named(new QGroupBox(this), "KeyGroup");
    auto* form = new QFormLayout(m_keyGroup);
    m_tolerance = named(new QDoubleSpinBox(m_keyGroup), "ToleranceBox");
    commaLocale(m_tolerance);
    m_tolerance->setRange(0, kMaxTolerancePercent);
    m_tolerance->setDecimals(1);
    m_tolerance->setValue(kDefaultTolerancePercent);
    m_toleranceLabel = named(new QLabel(m_keyGroup), "ToleranceLabel");
    form->addRow(m_toleranceLabel, m_tolerance);
    m_figureTolerances = named(new QTableWidget(m_keyGroup), "FigureTolerances");
    m_figureTolerances->setColumnCount(2);
    m_figureTolerances->verticalHeader()->hide();
    m_figureTolerances->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_figureTolerances->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_figureTolerances->setSelectionMode(QAbstractItemView::NoSelection);
    // This stops editing of the label cells. The tolerance boxes are cell widgets and not items,
    // so they still take input.
    m_figureTolerances->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_figureTolerances->setMinimumHeight(150);
    form->addRow(m_figureTolerances);
    m_hoistClasses = named(new QLabel(m_keyGroup), "HoistClassesLabel");
    m_hoistClasses->setWordWrap(true);
    form->addRow(m_hoistClasses);
    connect(m_tolerance, &QDoubleSpinBox::valueChanged, this, [this] { inputsChanged(); });
    return m_keyGroup;
}

// The title and the folder have no connection to inputsChanged, because the preview table shows
// neither. Unlike the other two paths in this dialog the folder may be typed, and MakeButtonClick
// trims it.
QGroupBox* VariantsDialog::createOutputGroup() {
    m_outputGroup = named(new QGroupBox(this), "OutputGroup");
    auto* form = new QFormLayout(m_outputGroup);
    m_title = named(new QLineEdit(m_outputGroup), "TitleEdit");
    m_titleLabel = named(new QLabel(m_outputGroup), "TitleLabel");
    form->addRow(m_titleLabel, m_title);
    m_folder = named(new QLineEdit(m_outputGroup), "FolderEdit");
    m_folderBrowse = named(new QPushButton(m_outputGroup), "FolderBrowse");
    m_folderBrowse->setAutoDefault(false);
    m_folderLabel = named(new QLabel(m_outputGroup), "FolderLabel");
    auto* row = new QHBoxLayout;
    row->addWidget(m_folder, 1);
    row->addWidget(m_folderBrowse);
    form->addRow(m_folderLabel, row);
    connect(m_folderBrowse, &QPushButton::clicked, this, guarded(this, &VariantsDialog::chooseFolder));
    return m_outputGroup;
}

QGroupBox* VariantsDialog::createFieldsGroup() {
    m_fieldsGroup = named(new QGroupBox(this), "FieldsGroup");
    auto* box = new QVBoxLayout(m_fieldsGroup);
    m_fields = named(new QListWidget(m_fieldsGroup), "FieldList");
    box->addWidget(m_fields);
    // itemChanged fires for a new label as well as for a tick, so a change of language comes
    // through here too and merely restarts the timer. fillFields blocks the signal while it fills
    // the list.
    connect(m_fields, &QListWidget::itemChanged, this, [this] { inputsChanged(); });
    return m_fieldsGroup;
}

QGroupBox* VariantsDialog::createPreviewGroup() {
    m_previewGroup = named(new QGroupBox(this), "PreviewGroup");
    auto* box = new QVBoxLayout(m_previewGroup);
    m_preview = named(new QTableWidget(m_previewGroup), "PreviewTable");
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_previewStatus = named(new QLabel(m_previewGroup), "PreviewStatus");
    m_previewStatus->setWordWrap(true);
    box->addWidget(m_preview, 1);
    box->addWidget(m_previewStatus);
    return m_previewGroup;
}

// A chosen file record decides the mechanism while its radio button is on. With the button on but
// no record chosen yet, the combo box still answers, so the lists have something to show.
Mechanism VariantsDialog::mechanism() const {
    if (m_baseFile->isChecked() && m_fileBase)
        return m_fileBase->mechanism;
    return m_mechanism->currentIndex() == 0 ? Mechanism::Travel : Mechanism::Hoisting;
}

// Rebuilds what depends on the mechanism. The ticks in the field list go back to the defaults
// whenever this runs, also when the mechanism turns out to be the same; typed tolerances are
// carried over by fillFigureTolerances.
void VariantsDialog::mechanismChanged() {
    fillFields();
    fillFigureTolerances();
    inputsChanged();
}

void VariantsDialog::fillFields() {
    const Mechanism m = mechanism();
    // Holds back itemChanged, which would otherwise call inputsChanged for the items being added.
    // The view still follows, because its model's signals are not blocked.
    const QSignalBlocker blocker(m_fields);
    m_fields->clear();
    // For travel, fields 0 and 1 (the hoisted mass and the hook block) start unticked, for
    // hoisting field 5 (the rope's diameter): these are the Unused kinds, which enter no result.
    const std::vector<int> defaults = defaultVariedFields(m);
    for (int i = 0; i < fieldCount(m); ++i) {
        // Passing the list as parent appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(trCore(entryFormLabel(m, i).data()).trimmed(), m_fields);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(std::find(defaults.begin(), defaults.end(), i) != defaults.end()
                                ? Qt::Checked
                                : Qt::Unchecked);
        // The field's index travels with the item; request and retranslate read it from here and
        // do not rely on the row.
        item->setData(Qt::UserRole, i);
    }
}

// Rebuilds the table so that row r stands for m_figureKeys[r]. request, retranslate and the loop
// just below rely on that pairing, so the keys and the rows must change together.
void VariantsDialog::fillFigureTolerances() {
    const Mechanism m = mechanism();
    // The values typed stay with their figures when the mechanism changes.
    std::vector<std::pair<std::string, double>> kept;
    // This must run before m_figureKeys is cleared, as the boxes know their figure just by the
    // row. On the first call the table has no rows and nothing is kept.
    for (int r = 0; r < m_figureTolerances->rowCount(); ++r)
        if (auto* box = qobject_cast<QDoubleSpinBox*>(m_figureTolerances->cellWidget(r, 1)))
            kept.emplace_back(m_figureKeys[static_cast<std::size_t>(r)], box->value());
    m_figureKeys.clear();
    // A figure that several scenarios share gets one row, at the place where it first appears; a
    // second row would allow two tolerances for one key.
    for (const Scenario s : scenariosOf(m))
        for (const std::string_view k : keyFigureKeys(s))
            if (std::find(m_figureKeys.begin(), m_figureKeys.end(), k) == m_figureKeys.end())
                m_figureKeys.emplace_back(k);
    // Rows that remain get a new item and a new box below; the table deletes the ones they
    // replace.
    m_figureTolerances->setRowCount(static_cast<int>(m_figureKeys.size()));
    for (int r = 0; r < m_figureTolerances->rowCount(); ++r) {
        const std::string& key = m_figureKeys[static_cast<std::size_t>(r)];
        m_figureTolerances->setItem(r, 0, new QTableWidgetItem(figureLabel(m, key)));
        auto* box = new QDoubleSpinBox(m_figureTolerances);
        box->setObjectName(QStringLiteral("FigureTolerance_%1").arg(toQString(key)));
        commaLocale(box);
        // The lowest value stands for "the tolerance above".
        box->setRange(-1, kMaxTolerancePercent);
        box->setDecimals(1);
        // A new box stands at 0, which would mean a real tolerance of zero, so "not given" has to
        // be set explicitly.
        box->setValue(-1);
        // A figure that the new mechanism also has gets its value back. One that it lacks loses
        // it: `kept` lasts for this call, so switching back later brings -1.
        for (const auto& [k, v] : kept)
            if (k == key)
                box->setValue(v);
        // Connected after the values are set, so filling the table does not count as input.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { inputsChanged(); });
        m_figureTolerances->setCellWidget(r, 1, box);
    }
    // The new boxes have no special text or accessible name until retranslate gives them theirs.
    retranslate();
}

// The classes of a hoisting set's phi2: those of the dynamics window, read anew each time
// (the window may change them while this dialog is open).
void VariantsDialog::showHoistClasses() {
    // Runs from previewNow and from retranslate, so a change made in the other window shows up at
    // the next of these. request reads the same settings on its own, at the moment it is called.
    const bool hoisting = mechanism() == Mechanism::Hoisting;
    m_hoistClasses->setVisible(hoisting);
    if (!hoisting)
        return;
    const HoistFactorChoice& c = HoistFactorSettings;
    QString classes = toQString(hoistClassesText(c));
    // The creep speed is optional; with none set the text names the classes alone.
    if (c.creepSpeed)
        classes += tr(", v_h,CS = %1 m/s").arg(toQString(shortestNumberText(*c.creepSpeed, ',')));
    m_hoistClasses->setText(tr("φ2 (norma) w kluczu dla klas %1: tak jak w oknie „Wskaźniki "
                               "dynamiczne” (domyślnie HC2, HD1).")
                                .arg(classes));
}

// The record is gathered in a local FileBase and stored at the end, so cancelling either step
// leaves the earlier base as it was.
void VariantsDialog::chooseBaseFile() {
    const QString path = askOpenRecordPath(this, tr("Rekord bazowy"));
    if (path.isEmpty())
        return;
    const std::optional<ChosenRecord> chosen = readRecordForForm(this, path, std::nullopt);
    if (!chosen)
        return;
    FileBase base;
    base.mechanism = chosen->file.mechanism();
    // The texts are copied out field by field, so request needs neither the file nor the record's
    // index afterwards, and a later edit to the file does not reach this dialog until it is chosen
    // again.
    for (int i = 0; i < fieldCount(base.mechanism); ++i)
        base.texts.emplace_back(chosen->file.text(chosen->index, i));
    base.name = QFileInfo(path).fileName();
    base.description = toQString(fileBaseSource(utf8Path(base.name), chosen->file.line(chosen->index),
                                                chosen->file.name(chosen->index), coreLookup));
    // m_fileBase is set before the radio button, because the button's signal leads to mechanism(),
    // which reads it.
    m_fileBase = base;
    m_basePath->setText(path);
    m_baseFile->setChecked(true);
    // When the file button was already on, setChecked sends no signal, and this call is what
    // rebuilds the lists and the record's description.
    mechanismChanged();
}

// The list is read here as a test and the result dropped; request reads it again later. A file
// that cannot be read as a list throws before the path is stored, so the previous list stays in
// place.
void VariantsDialog::chooseStudentList() {
    const QString path =
        openFile(this, tr("Lista studentów"), tr("Lista studentów (*.csv *.txt);;Wszystkie pliki (*)"));
    if (path.isEmpty())
        return;
    try {
        (void)readStudentList(utf8Path(path), coreLookup);
    } catch (const TableFileError& e) {
        refuseFile(path, e);
    }
    m_listPath->setText(path);
    m_byList->setChecked(true);
    // Needed when the list button was already on: setChecked then sends no signal, yet the path is
    // new.
    inputsChanged();
}

void VariantsDialog::chooseFolder() {
    QFileDialog dialog(this, tr("Folder zestawu"));
    dialog.setObjectName(QStringLiteral("KitFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    // ShowDirsOnly has an effect just in Directory mode, so the two settings go together.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    const QString folder = chooseWith(dialog);
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

// start() on a running timer begins its interval anew, which is what merges quick changes into one
// preview. While a set is being made no new preview is scheduled.
void VariantsDialog::inputsChanged() {
    if (!m_making)
        m_previewTimer->start();
}

// Disabling a group disables what is in it, and the children's own settings below hold again once
// the group is enabled. The preview group is left out, so its table can still be scrolled while a
// set is made.
void VariantsDialog::updateEnabled() {
    const bool idle = !m_making;
    for (QWidget* w : {static_cast<QWidget*>(m_baseGroup), static_cast<QWidget*>(m_studentsGroup),
                       static_cast<QWidget*>(m_drawGroup), static_cast<QWidget*>(m_keyGroup),
                       static_cast<QWidget*>(m_outputGroup), static_cast<QWidget*>(m_fieldsGroup)})
        w->setEnabled(idle);
    // The browse buttons stay enabled under either radio button, since choosing a file there
    // switches to it.
    m_mechanism->setEnabled(m_baseTopic->isChecked());
    m_topic->setEnabled(m_baseTopic->isChecked());
    m_count->setEnabled(m_byCount->isChecked());
    m_steps->setEnabled(m_stepsGiven->isChecked());
    m_make->setEnabled(idle);
    m_close->setEnabled(idle);
    m_cancelButton->setEnabled(m_making);
}

// Collects the inputs and throws a KolveraError with a message for the teacher when one is
// missing. previewNow shows that message in its status line; MakeButtonClick lets it pass to its
// guard. With firstOnly at most kPreviewVariants students are taken, which keeps the preview
// quick.
KitRequest VariantsDialog::request(bool firstOnly) const {
    KitRequest r;
    if (m_baseFile->isChecked()) {
        if (!m_fileBase)
            throw KolveraError(tr("Wybierz plik danych z rekordem bazowym.").toStdString());
        r.mechanism = m_fileBase->mechanism;
        r.baseTexts = m_fileBase->texts;
        r.baseSource = toUtf8String(m_fileBase->description);
    } else {
        r.mechanism = mechanism();
        r.baseTexts = topicBaseTexts(r.mechanism, m_topic->value());
        r.baseSource = topicBaseSource(m_topic->value(), coreLookup);
    }
    if (m_byCount->isChecked()) {
        r.students = numberedVariants(firstOnly ? std::min(m_count->value(), kPreviewVariants)
                                                : m_count->value());
        r.numbered = true;
    } else {
        if (m_listPath->text().isEmpty())
            throw KolveraError(tr("Wybierz plik z listą studentów.").toStdString());
        try {
            r.students = readStudentList(utf8Path(m_listPath->text()), coreLookup);
        } catch (const TableFileError& e) {
            refuseFile(m_listPath->text(), e);
        }
        // Cut after reading, so a mistake further down the list shows up in the preview as well. A
        // student's sequence starts from the seed and the ID alone, so a shorter list leaves the
        // sequences of those who remain as they were.
        if (firstOnly && r.students.size() > static_cast<std::size_t>(kPreviewVariants))
            r.students.resize(kPreviewVariants);
    }
    r.spreadPercent = m_spread->value();
    // The indices come out in ascending order, as fillFields added the items.
    for (int k = 0; k < m_fields->count(); ++k)
        if (m_fields->item(k)->checkState() == Qt::Checked)
            r.fields.push_back(m_fields->item(k)->data(Qt::UserRole).toInt());
    if (r.fields.empty())
        throw KolveraError(tr("Zaznacz co najmniej jedno pole do losowania.").toStdString());
    // The seed's bytes are hashed, so a stray blank would give a different set of data; trimmed,
    // "2026 " and "2026" lead to the same one.
    r.seed = toUtf8String(m_seed->text().trimmed());
    if (m_stepsGiven->isChecked())
        r.steps = m_steps->value();
    r.tolerancePercent = m_tolerance->value();
    // Boxes left at -1 add nothing, so those figures fall under r.tolerancePercent. With rows at
    // -1, 0 and 2.5 two entries result: 0 is a tolerance in its own right, which is why the test
    // is >= 0.
    for (int row = 0; row < m_figureTolerances->rowCount(); ++row)
        if (auto* box = qobject_cast<QDoubleSpinBox*>(m_figureTolerances->cellWidget(row, 1)))
            if (box->value() >= 0)
                r.figureTolerances.emplace_back(m_figureKeys[static_cast<std::size_t>(row)],
                                                box->value());
    r.title = toUtf8String(m_title->text().trimmed());
    // phi2 belongs to hoisting, so a travel request carries no classes. The settings are taken as
    // they are now, and later changes in the dynamics window need a new request.
    if (r.mechanism == Mechanism::Hoisting)
        r.hoistClasses = HoistFactorSettings;
    return r;
}

// Rows are fields and columns are students. The table is emptied before the request is built, so a
// problem leaves it blank instead of showing variants of earlier inputs.
void VariantsDialog::previewNow() {
    // On a direct call this drops a pending timeout, which would repeat the same work.
    m_previewTimer->stop();
    showHoistClasses();
    m_preview->clear();
    // clear() removes the contents and headers but keeps the dimensions, so both counts are set to
    // 0 as well.
    m_preview->setRowCount(0);
    m_preview->setColumnCount(0);
    CourseSet set;
    try {
        // request() is inside the try because a missing input is normal while the form is being
        // filled in: it becomes text in the status line. The empty callback means that a preview
        // reports no progress.
        set = makeCourseSet(request(true), {}, coreLookup);
    } catch (const KolveraError& e) {
        m_previewProblem = toQString(e.what());
        m_previewStatus->setText(m_previewProblem);
        return;
    }
    m_previewProblem.clear();
    // The set's own mechanism is used, not mechanism(), so the rows match the texts they hold.
    const Mechanism m = set.request.mechanism;
    m_preview->setRowCount(fieldCount(m));
    m_preview->setColumnCount(static_cast<int>(set.variants.size()));
    QStringList rows, columns;
    for (int i = 0; i < fieldCount(m); ++i)
        rows << trCore(entryFormLabel(m, i).data()).trimmed();
    for (const StudentVariant& v : set.variants)
        columns << toQString(v.student.id);
    m_preview->setVerticalHeaderLabels(rows);
    m_preview->setHorizontalHeaderLabels(columns);
    for (int c = 0; c < m_preview->columnCount(); ++c)
        for (int i = 0; i < fieldCount(m); ++i) {
            auto* item = new QTableWidgetItem(
                toQString(set.variants[static_cast<std::size_t>(c)].texts[static_cast<std::size_t>(i)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The bold test uses the fields of the finished set's request, so it marks what was
            // drawn, including a drawn value that happens to equal the base.
            if (std::find(set.request.fields.begin(), set.request.fields.end(), i) !=
                set.request.fields.end()) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item.
            m_preview->setItem(i, c, item);
        }
    m_previewStatus->setText(
        tr("Pierwsze warianty (pogrubione wartości są losowane). Liczba kroków dla nich: %1; "
           "cały zestaw może potrzebować więcej.")
            .arg(set.steps));
}

// Called between steps of the work, and returns false once the teacher has cancelled. Without
// processEvents the click on the cancel button would wait in the queue until the set was finished.
// As input is handled in the middle of making, updateEnabled locks the groups and reject() refuses
// to close.
bool VariantsDialog::progress(int percent) {
    m_progress->setValue(std::clamp(percent, 0, 100));
    QCoreApplication::processEvents();
    return !m_cancel;
}

void VariantsDialog::MakeButtonClick() {
    const QString folder = m_folder->text().trimmed();
    if (folder.isEmpty())
        throw KolveraError(tr("Wybierz folder, do którego trafią pliki zestawu.").toStdString());
    // The whole request is taken before the question and before events are pumped, so what happens
    // in the dialog later does not alter the set being made.
    const KitRequest r = request();
    // Files of an earlier set in the folder are replaced only when the teacher says so.
    QStringList present;
    for (const char* name : {kKitRecordsFile, kKitSheetsFile, kKitKeyPdfFile, kKitKeyCsvFile,
                             kKitAnswersFile})
        if (platform::pathExists(pathInFolder(utf8Path(folder), name)))
            present << QString::fromLatin1(name);
    if (!present.isEmpty()) {
        QMessageBox ask(QMessageBox::Question, tr("Przygotuj warianty"),
                        tr("W folderze „%1” są już pliki zestawu: %2. Zastąpić je?")
                            .arg(folder, present.join(QStringLiteral(", "))),
                        QMessageBox::Yes | QMessageBox::No, this);
        ask.setObjectName(QStringLiteral("ReplaceQuestion"));
        // Enter or a hasty click on the default button keeps the existing files.
        ask.setDefaultButton(QMessageBox::No);
        if (runDialog(ask) != QMessageBox::Yes)
            return;
    }

    m_making = true;
    // Clears what an earlier cancelled run left behind; otherwise the first call of progress()
    // would stop this one.
    m_cancel = false;
    m_status->clear();
    updateEnabled();
    // The destructor unlocks the dialog however the function is left: after success, a cancel or
    // an exception. On an exception it runs while the stack unwinds, so the inputs work again by
    // the time the caller handles the error.
    struct Idle {
        VariantsDialog* d;
        ~Idle() {
            d->m_making = false;
            d->updateEnabled();
        }
    } idle{this};
    // Maps one stage's done/total onto its part of the bar. For step(60, 35) with 5 of 10 done: 60
    // + 35 * 5 / 10 = 60 + 17 = 77. Multiplying first matters, as 5 / 10 is 0 in whole numbers; a
    // total of 0 goes to the end of the part, here 95. `from` and `span` are captured by value
    // because the returned function outlives the call that made it.
    const auto step = [this](int from, int span) {
        return [this, from, span](int done, int total) {
            return progress(from + (total > 0 ? span * done / total : span));
        };
    };
    try {
        // Taken once, so the sheets and the key carry the same date.
        const QDateTime made = kitDate();
        const CourseSet set = makeCourseSet(r, step(0, 60), coreLookup);
        const QByteArray sheets = sheetsPdf(set, made, step(60, 35));
        // keyPdf takes no progress callback, so a cancel is asked for just before it and just
        // after it.
        if (!progress(96))
            throw KitCancelled();
        const QByteArray key = keyPdf(set, made);
        if (!progress(98))
            throw KitCancelled();
        // The set and both PDFs are complete in memory by now, so an error in making them writes
        // nothing. The last check for a cancel lies above; once writing starts a cancel has no
        // effect, and the result of progress(100) is ignored.
        writeFilesWhole(utf8Path(folder),
                        kitFiles(set, sheets.toStdString(), key.toStdString()), coreLookup);
        progress(100);
        // The folder goes in last: chained arg() calls also search the text already inserted, and
        // a "%3" in the folder's name would be taken for a place to fill.
        m_status->setText(tr("Zapisano zestaw %1: %2 kart zadań, %3 kroków, w folderze „%4”.")
                              .arg(toQString(set.code))
                              .arg(set.variants.size())
                              .arg(set.steps)
                              .arg(folder));
    } catch (const KitCancelled&) {
        // The points above that throw KitCancelled come before the files are written, which is
        // what makes this message true.
        m_progress->setValue(0);
        m_status->setText(tr("Przerwano: nic nie zapisano."));
    } catch (...) {
        // Clears the bar and passes the error on to the guard around the button's slot.
        m_progress->setValue(0);
        throw;
    }
}

// QDialog brings Escape and the window's close button here as well. While making, MakeButtonClick
// is still on the stack and uses these widgets, so the dialog stays open after the cancel; once
// m_making is false a second attempt closes it.
void VariantsDialog::reject() {
    if (m_making) { // Escape or the title bar's button while the set is made: stop it
        cancelMaking();
        return;
    }
    QDialog::reject();
}

void VariantsDialog::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed, so an open dialog changes
    // language in place.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Sets the texts that depend on the language. It runs from the constructor, on a language change
// and after fillFigureTolerances has made new rows, so it must work with the lists in any state
// and must not alter what the teacher entered.
void VariantsDialog::retranslate() {
    setWindowTitle(tr("Przygotuj warianty"));
    m_baseGroup->setTitle(tr("Dane bazowe"));
    m_baseTopic->setText(tr("Temat zadania"));
    // Renaming entries in place keeps the current index, so currentIndexChanged does not fire and
    // the lists are not rebuilt.
    m_mechanism->setItemText(0, tr("mechanizm jazdy"));
    m_mechanism->setItemText(1, tr("mechanizm podnoszenia"));
    m_mechanism->setAccessibleName(tr("Mechanizm"));
    caption(m_topicLabel, m_topic, tr("Numer tematu"));
    m_baseFile->setText(tr("Rekord z pliku danych"));
    m_basePath->setAccessibleName(tr("Plik danych z rekordem bazowym"));
    m_baseBrowse->setText(tr("Wybierz..."));
    m_baseBrowse->setAccessibleName(tr("Wybierz plik danych z rekordem bazowym"));
    m_baseRecord->setText(m_fileBase ? tr("Rekord: %1").arg(m_fileBase->description) : QString());
    m_studentsGroup->setTitle(tr("Studenci"));
    m_byCount->setText(tr("Liczba wariantów"));
    m_count->setAccessibleName(tr("Liczba wariantów"));
    m_byList->setText(tr("Lista studentów"));
    m_listPath->setAccessibleName(tr("Plik z listą studentów"));
    m_listBrowse->setText(tr("Wybierz..."));
    m_listBrowse->setAccessibleName(tr("Wybierz plik z listą studentów"));
    m_drawGroup->setTitle(tr("Losowanie"));
    caption(m_spreadLabel, m_spread, tr("Rozrzut ± [%]"));
    caption(m_seedLabel, m_seed, tr("Ziarno kursu"));
    m_seed->setPlaceholderText(tr("np. 2026/27 zima, grupa 3"));
    m_stepsGiven->setText(tr("Liczba kroków"));
    m_steps->setAccessibleName(tr("Liczba kroków"));
    m_steps->setToolTip(tr("Bez zaznaczenia: najmniejsza pozycja suwaka, przy której każdy "
                           "wariant obejmuje okres drgań po szczycie."));
    m_keyGroup->setTitle(tr("Klucz"));
    caption(m_toleranceLabel, m_tolerance, tr("Tolerancja [%]"));
    m_figureTolerances->setHorizontalHeaderLabels({tr("Wielkość"), tr("Tolerancja [%]")});
    m_figureTolerances->setAccessibleName(tr("Tolerancje wielkości"));
    const Mechanism m = mechanism();
    for (int r = 0; r < m_figureTolerances->rowCount(); ++r) {
        const std::string& key = m_figureKeys[static_cast<std::size_t>(r)];
        const QString label = figureLabel(m, key);
        if (QTableWidgetItem* item = m_figureTolerances->item(r, 0))
            item->setText(label);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(m_figureTolerances->cellWidget(r, 1))) {
            // A spin box shows this text in place of its minimum, so a box at -1 reads as "same as
            // above".
            box->setSpecialValueText(tr("jak wyżej"));
            box->setAccessibleName(tr("Tolerancja [%]: %1").arg(label));
        }
    }
    showHoistClasses();
    m_outputGroup->setTitle(tr("Karty i pliki"));
    caption(m_titleLabel, m_title, tr("Tytuł kart"));
    caption(m_folderLabel, m_folder, tr("Folder"));
    m_folderBrowse->setText(tr("Wybierz..."));
    m_folderBrowse->setAccessibleName(tr("Wybierz folder zestawu"));
    m_fieldsGroup->setTitle(tr("Pola losowane"));
    m_fields->setAccessibleName(tr("Pola losowane"));
    // The label is looked up by the index stored in the item; its tick is left alone.
    for (int k = 0; k < m_fields->count(); ++k)
        m_fields->item(k)->setText(
            trCore(entryFormLabel(m, m_fields->item(k)->data(Qt::UserRole).toInt()).data()).trimmed());
    m_previewGroup->setTitle(tr("Podgląd pierwszych wariantów"));
    m_preview->setAccessibleName(tr("Podgląd pierwszych wariantów"));
    m_progress->setAccessibleName(tr("Postęp"));
    m_make->setText(tr("&Przygotuj"));
    m_cancelButton->setText(tr("&Anuluj"));
    m_close->setText(tr("&Zamknij"));
    // The preview's row labels and status text were written in the earlier language, and
    // previewNow is what writes them anew.
    if (!m_making)
        m_previewTimer->start();
}

// ---- CheckDialog ---------------------------------------------------------------------

CheckDialog::CheckDialog(QWidget* parent) : QDialog(parent) {
    // Both paths can be typed here, unlike the file paths of the other dialog, so CheckButtonClick
    // trims and tests them. With no result yet, the final calls leave the table empty and the save
    // buttons disabled.
    setObjectName(QStringLiteral("CheckDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_keyPath = named(new QLineEdit(this), "KeyPath");
    m_keyBrowse = named(new QPushButton(this), "KeyBrowse");
    m_keyLabel = named(new QLabel(this), "KeyLabel");
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(m_keyPath, 1);
    keyRow->addWidget(m_keyBrowse);
    form->addRow(m_keyLabel, keyRow);
    m_answersPath = named(new QLineEdit(this), "AnswersPath");
    m_answersBrowse = named(new QPushButton(this), "AnswersBrowse");
    m_answersLabel = named(new QLabel(this), "AnswersLabel");
    auto* answersRow = new QHBoxLayout;
    answersRow->addWidget(m_answersPath, 1);
    answersRow->addWidget(m_answersBrowse);
    form->addRow(m_answersLabel, answersRow);
    m_oneTolerance = named(new QCheckBox(this), "OneTolerance");
    m_tolerance = named(new QDoubleSpinBox(this), "ToleranceBox");
    commaLocale(m_tolerance);
    m_tolerance->setRange(0, kMaxTolerancePercent);
    m_tolerance->setDecimals(1);
    m_tolerance->setValue(kDefaultTolerancePercent);
    form->addRow(m_oneTolerance, m_tolerance);
    layout->addLayout(form);
    m_check = named(new QPushButton(this), "CheckButton");
    auto* checkRow = new QHBoxLayout;
    checkRow->addStretch(1);
    checkRow->addWidget(m_check);
    layout->addLayout(checkRow);
    m_summary = named(new QLabel(this), "SummaryLabel");
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_table = named(new QTableWidget(this), "ResultsTable");
    // Four columns, to match the cells built in showResult and the header labels in retranslate;
    // change the three together.
    m_table->setColumnCount(4);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);
    m_saveMarked = named(new QPushButton(this), "SaveMarked");
    m_saveCsv = named(new QPushButton(this), "SaveSummaryCsv");
    m_savePdf = named(new QPushButton(this), "SaveSummaryPdf");
    m_close = named(new QPushButton(this), "CloseButton");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_saveMarked, m_saveCsv, m_savePdf})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    // As in the other dialog: Enter in a path field must not press a button, here perhaps one that
    // opens a file dialog.
    for (QPushButton* b : {m_keyBrowse, m_answersBrowse, m_check, m_saveMarked, m_saveCsv,
                           m_savePdf, m_close})
        b->setAutoDefault(false);

    connect(m_keyBrowse, &QPushButton::clicked, this, guarded(this, &CheckDialog::chooseKey));
    connect(m_answersBrowse, &QPushButton::clicked, this, guarded(this, &CheckDialog::chooseAnswers));
    connect(m_oneTolerance, &QCheckBox::toggled, this, [this] { updateEnabled(); });
    connect(m_check, &QPushButton::clicked, this, guarded(this, &CheckDialog::CheckButtonClick));
    connect(m_saveMarked, &QPushButton::clicked, this, guarded(this, &CheckDialog::SaveMarkedClick));
    connect(m_saveCsv, &QPushButton::clicked, this, guarded(this, &CheckDialog::SaveSummaryCsvClick));
    connect(m_savePdf, &QPushButton::clicked, this, guarded(this, &CheckDialog::SaveSummaryPdfClick));
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });
    retranslate();
    updateEnabled();
    resize(640, 560);
}

void CheckDialog::chooseKey() {
    const QString path = openFile(this, tr("Klucz zestawu"), tr("Klucz (*.csv);;Wszystkie pliki (*)"));
    if (path.isEmpty())
        return;
    m_keyPath->setText(path);
    // The set's answer file beside the key, as the set was written.
    const QString answers = QFileInfo(path).dir().filePath(QString::fromLatin1(kKitAnswersFile));
    // A path already entered is kept, so choosing another key does not replace answers picked by
    // hand.
    if (m_answersPath->text().isEmpty() && QFileInfo::exists(answers))
        m_answersPath->setText(answers);
}

void CheckDialog::chooseAnswers() {
    const QString path =
        openFile(this, tr("Odpowiedzi studentów"), tr("Odpowiedzi (*.csv);;Wszystkie pliki (*)"));
    if (!path.isEmpty())
        m_answersPath->setText(path);
}

// Has to run again after m_result changes, since the save buttons depend on it.
void CheckDialog::updateEnabled() {
    m_tolerance->setEnabled(m_oneTolerance->isChecked());
    for (QPushButton* b : {m_saveMarked, m_saveCsv, m_savePdf})
        b->setEnabled(m_result.has_value());
}

// Reads the key, then the answers, and marks them. The two steps have separate try blocks so that
// a refusal names the file it came from.
void CheckDialog::CheckButtonClick() {
    const QString keyPath = m_keyPath->text().trimmed();
    const QString answersPath = m_answersPath->text().trimmed();
    if (keyPath.isEmpty() || answersPath.isEmpty())
        throw KolveraError(tr("Wybierz plik klucza (klucz.csv) i plik odpowiedzi.").toStdString());
    // A refused file leaves the result shown before as it was.
    KeyTable key;
    try {
        key = readKeyCsv(utf8Path(keyPath), coreLookup);
    } catch (const TableFileError& e) {
        refuseFile(keyPath, e);
    }
    CheckResult result;
    try {
        // nullopt leaves the tolerance to checkAnswers; a value, 0 included, is passed when the
        // box is ticked.
        const std::optional<double> tolerance =
            m_oneTolerance->isChecked() ? std::optional<double>(m_tolerance->value()) : std::nullopt;
        result = checkAnswers(key, readTableFile(utf8Path(answersPath), coreLookup), tolerance,
                              coreLookup);
    } catch (const TableFileError& e) {
        refuseFile(answersPath, e);
    }
    // Stored once both files have been read and marked. The table and the buttons are updated
    // after it because both read m_result.
    m_result = std::move(result);
    showResult();
    updateEnabled();
}

// Rebuilds the table and the summary from m_result; without a result both end up empty. Dropping
// the rows first removes the items of an earlier, perhaps longer, list.
void CheckDialog::showResult() {
    m_table->setRowCount(0);
    if (!m_result) {
        m_summary->clear();
        return;
    }
    int correct = 0, total = 0;
    m_table->setRowCount(static_cast<int>(m_result->students.size()));
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const StudentMarks& s = m_result->students[static_cast<std::size_t>(r)];
        // The summary adds up answers, not percentages: 7 of 10 and 1 of 2 give 8 of 12.
        correct += s.correct;
        total += s.total;
        const QStringList cells{toQString(s.id), QString::number(s.correct), QString::number(s.total),
                                toQString(keyNumberText(scorePercent(s)))};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(r, c, item);
        }
    }
    m_summary->setText(tr("Zestaw %1: studentów %2, poprawnych odpowiedzi %3 z %4.")
                           .arg(toQString(m_result->code))
                           .arg(m_result->students.size())
                           .arg(correct)
                           .arg(total));
}

// Shared by the three save buttons; gives the chosen path, or an empty string when cancelled.
QString CheckDialog::saveTarget(const QString& caption, const QString& name, const QString& filter) {
    QFileDialog dialog(this, caption, QString(), filter);
    dialog.setObjectName(QStringLiteral("KitSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QFileInfo answers(m_answersPath->text());
    // Results are offered a place beside the answers they come from. An empty or outdated path
    // does not exist as a file, and the shared folder is used instead.
    dialog.setDirectory(answers.exists() ? answers.absolutePath() : fileDialogFolder());
    dialog.selectFile(name);
    // Taken from the proposed name: with "wyniki.pdf" a typed "grupa3" becomes "grupa3.pdf". A
    // translation of the name therefore has to keep its extension.
    dialog.setDefaultSuffix(QFileInfo(name).suffix());
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    const QString path = chosen.isEmpty() ? QString() : chosen.front();
    rememberFileDialogChoice(path);
    return path;
}

void CheckDialog::SaveMarkedClick() {
    // The button is disabled without a result; the test covers a call that does not come from the
    // button, as *m_result needs a value.
    if (!m_result)
        return;
    const QString path = saveTarget(tr("Zapisz ocenione odpowiedzi"), tr("ocenione.csv"),
                                    tr("CSV (*.csv)"));
    if (!path.isEmpty())
        writeFileWhole(utf8Path(path), markedCsv(*m_result), coreLookup);
}

void CheckDialog::SaveSummaryCsvClick() {
    if (!m_result)
        return;
    const QString path = saveTarget(tr("Zapisz wyniki"), tr("wyniki.csv"), tr("CSV (*.csv)"));
    if (!path.isEmpty())
        writeFileWhole(utf8Path(path), summaryCsv(*m_result), coreLookup);
}

void CheckDialog::SaveSummaryPdfClick() {
    if (!m_result)
        return;
    const QString path = saveTarget(tr("Zapisz wyniki"), tr("wyniki.pdf"), tr("PDF (*.pdf)"));
    if (!path.isEmpty()) {
        // The PDF is built after the path is chosen, so a cancelled dialog costs no work.
        const QByteArray pdf = checkPdf(*m_result, QString(), kitDate());
        // The length is passed explicitly because a PDF may contain zero bytes, at which a plain C
        // string would end. The view borrows from `pdf`, which outlives the call.
        writeFileWhole(utf8Path(path), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                       coreLookup);
    }
}

void CheckDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CheckDialog::retranslate() {
    setWindowTitle(tr("Sprawdź odpowiedzi"));
    caption(m_keyLabel, m_keyPath, tr("Klucz (klucz.csv)"));
    m_keyBrowse->setText(tr("Wybierz..."));
    m_keyBrowse->setAccessibleName(tr("Wybierz plik klucza"));
    caption(m_answersLabel, m_answersPath, tr("Odpowiedzi"));
    m_answersBrowse->setText(tr("Wybierz..."));
    m_answersBrowse->setAccessibleName(tr("Wybierz plik odpowiedzi"));
    m_oneTolerance->setText(tr("Jedna tolerancja [%] dla wszystkich wielkości"));
    m_tolerance->setAccessibleName(tr("Tolerancja [%] dla wszystkich wielkości"));
    m_check->setText(tr("&Sprawdź"));
    m_table->setHorizontalHeaderLabels({tr("ID"), tr("Poprawne"), tr("Wszystkie"), tr("Wynik [%]")});
    m_table->setAccessibleName(tr("Wyniki studentów"));
    m_saveMarked->setText(tr("Zapisz &ocenione odpowiedzi..."));
    m_saveCsv->setText(tr("Zapisz wyniki &CSV..."));
    m_savePdf->setText(tr("Zapisz wyniki &PDF..."));
    m_close->setText(tr("&Zamknij"));
    // The summary is built from translated text, so it is written anew; before the first check
    // this just leaves it empty.
    showResult();
}

} // namespace kolvera::ui
