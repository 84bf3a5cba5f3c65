#pragma once
// The teacher's dialogs of the main window's "&Plik" > "&Dla prowadzącego":
//
// VariantsDialog ("Przygotuj warianty"): a set of individual variants of one record, for
// a number of variants or a list of students, with the spread, the fields to vary, the
// course seed, the step count, the key's tolerances, the sheets' title and the output
// folder (a hoisting set's phi2 of the standard takes the classes the dynamics window
// remembers, kolvera::HoistFactorSettings, and the key group says which); a preview of the first variants follows every change (previewNow), and
// MakeButtonClick makes the set and writes its five files into the folder, all or none,
// with a progress bar whose "Anuluj" leaves nothing written.
//
// CheckDialog ("Sprawdź odpowiedzi"): a filled-in answer file checked against the set's
// key (CheckButtonClick), the result per student in a table, saved as the marked answers
// (CSV) and as the summary (CSV, PDF).
//
// Both compute nothing of their own: the pure core makes the set, the key and the marks
// (analysis/coursekit.h, analysis/answers.h), the drawing makes the pages
// (drawing/kitsheets.h), exactly as kolvera-sim --variants and --check do. Errors travel
// to the one error box (ui/guard.h); a file refused is named with its line and column.
#include "analysis/answers.h"
#include "analysis/coursekit.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTimer;

namespace kolvera::ui {

class VariantsDialog : public QDialog {
    Q_OBJECT
public:
    explicit VariantsDialog(QWidget* parent = nullptr);

    // The request the inputs describe (throws KolveraError for an input that cannot be
    // read: the student list, the base record's file).
    KitRequest request(bool firstOnly = false) const;

    // Makes the set and writes its files (the "Przygotuj" button).
    void MakeButtonClick();
    // The preview of the first variants, at once (the dialog itself waits a moment after a
    // change).
    void previewNow();
    // Asks to stop the making under way (the "Anuluj" button while it runs).
    void cancelMaking() { m_cancel = true; }
    bool making() const { return m_making; }

    void retranslate();

    // How many variants the preview shows.
    static constexpr int kPreviewVariants = 5;

protected:
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    QGroupBox* createBaseGroup();
    QGroupBox* createStudentsGroup();
    QGroupBox* createDrawGroup();
    QGroupBox* createKeyGroup();
    QGroupBox* createOutputGroup();
    QGroupBox* createFieldsGroup();
    QGroupBox* createPreviewGroup();
    void mechanismChanged();
    void fillFields();
    void fillFigureTolerances();
    void showHoistClasses();
    void chooseBaseFile();
    void chooseStudentList();
    void chooseFolder();
    void inputsChanged();
    void updateEnabled();
    kolvera::Mechanism mechanism() const;
    bool progress(int percent);

    QGroupBox* m_baseGroup = nullptr;
    QRadioButton* m_baseTopic = nullptr;
    QComboBox* m_mechanism = nullptr;
    QSpinBox* m_topic = nullptr;
    QLabel* m_topicLabel = nullptr;
    QRadioButton* m_baseFile = nullptr;
    QLineEdit* m_basePath = nullptr;
    QPushButton* m_baseBrowse = nullptr;
    QLabel* m_baseRecord = nullptr;
    QGroupBox* m_studentsGroup = nullptr;
    QRadioButton* m_byCount = nullptr;
    QSpinBox* m_count = nullptr;
    QRadioButton* m_byList = nullptr;
    QLineEdit* m_listPath = nullptr;
    QPushButton* m_listBrowse = nullptr;
    QGroupBox* m_drawGroup = nullptr;
    QLabel* m_spreadLabel = nullptr;
    QDoubleSpinBox* m_spread = nullptr;
    QLabel* m_seedLabel = nullptr;
    QLineEdit* m_seed = nullptr;
    QCheckBox* m_stepsGiven = nullptr;
    QSpinBox* m_steps = nullptr;
    QGroupBox* m_keyGroup = nullptr;
    QLabel* m_toleranceLabel = nullptr;
    QDoubleSpinBox* m_tolerance = nullptr;
    QTableWidget* m_figureTolerances = nullptr;
    QLabel* m_hoistClasses = nullptr;
    QGroupBox* m_outputGroup = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_title = nullptr;
    QLabel* m_folderLabel = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_folderBrowse = nullptr;
    QGroupBox* m_fieldsGroup = nullptr;
    QListWidget* m_fields = nullptr;
    QGroupBox* m_previewGroup = nullptr;
    QTableWidget* m_preview = nullptr;
    QLabel* m_previewStatus = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_make = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_close = nullptr;
    QTimer* m_previewTimer = nullptr;

    // The base record read from a file: its texts, mechanism and source.
    struct FileBase {
        kolvera::Mechanism mechanism = kolvera::Mechanism::Travel;
        std::vector<std::string> texts;
        QString description; // "plik „dane.csv”, wiersz 3"
        QString name;        // the file name
    };
    std::optional<FileBase> m_fileBase;
    // The figures of the per-figure tolerance table, by key.
    std::vector<std::string> m_figureKeys;
    bool m_making = false;
    bool m_cancel = false;
    QString m_previewProblem;
};

class CheckDialog : public QDialog {
    Q_OBJECT
public:
    explicit CheckDialog(QWidget* parent = nullptr);

    // Checks the answer file against the key (the "Sprawdź" button).
    void CheckButtonClick();
    // Saves the marked answers, the summary as CSV, the summary as PDF.
    void SaveMarkedClick();
    void SaveSummaryCsvClick();
    void SaveSummaryPdfClick();

    const std::optional<CheckResult>& result() const { return m_result; }

    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void chooseKey();
    void chooseAnswers();
    void showResult();
    QString saveTarget(const QString& caption, const QString& name, const QString& filter);
    void updateEnabled();

    QLabel* m_keyLabel = nullptr;
    QLineEdit* m_keyPath = nullptr;
    QPushButton* m_keyBrowse = nullptr;
    QLabel* m_answersLabel = nullptr;
    QLineEdit* m_answersPath = nullptr;
    QPushButton* m_answersBrowse = nullptr;
    QCheckBox* m_oneTolerance = nullptr;
    QDoubleSpinBox* m_tolerance = nullptr;
    QPushButton* m_check = nullptr;
    QLabel* m_summary = nullptr;
    QTableWidget* m_table = nullptr;
    QPushButton* m_saveMarked = nullptr;
    QPushButton* m_saveCsv = nullptr;
    QPushButton* m_savePdf = nullptr;
    QPushButton* m_close = nullptr;
    std::optional<CheckResult> m_result;
};

} // namespace kolvera::ui
