#pragma once

#include "trainer/CourseEditor.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace th {

class MessagePanel;

// "Training Course Editor": the main info of a course and, for the current step, its speech,
// task with checks and failure response, and media; step navigation, insert and delete, load and
// save of the editable document, preview in the trainer, and compile into a package.
class CourseEditorWindow : public QWidget {
    Q_OBJECT
public:
    // `author` is the proposed author name (pirate name + " of " + ocean).
    CourseEditorWindow(const QString& programFolder, const QString& author,
                       QWidget* parent = nullptr);

    // Shows the document in the trainer (set by whoever owns the trainer).
    void setPreviewer(std::function<void(const QStringList&)> previewer) {
        preview_ = std::move(previewer);
    }
    // Chooses a file to open (title, folder, filter); a file dialog unless replaced.
    void setFileChooser(std::function<QString(const QString&, const QString&, const QString&)> c) {
        chooseFile_ = std::move(c);
    }

    const course::CourseEditor& editor() const { return editor_; }

private:
    QWidget* buildMainInfoPage();
    QWidget* buildSpeechPage();
    QWidget* buildTaskPage();
    QWidget* buildMediaPage();
    void buildCompilePanel();
    void mainInfoChanged();
    void refillPortraits();
    void showStepPage();
    void showPortraits();
    void switchCheckPanel(int kind);
    void storeChecks();
    void storeFailure();
    void askDelete();
    void insertStep();
    void load();
    void beginCompile();
    void message(const QString& text);

    course::CourseEditor editor_;
    std::function<void(const QStringList&)> preview_;
    std::function<QString(const QString&, const QString&, const QString&)> chooseFile_;

    QWidget* body_ = nullptr;
    MessagePanel* panel_ = nullptr;
    QLabel* counter_ = nullptr;
    QPushButton* previous_ = nullptr;
    QList<QPushButton*> stepButtons_;
    QTabWidget* pages_ = nullptr;
    // Main info.
    QLineEdit* title_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QComboBox* characterSet_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    // Speech.
    QLabel* portrait_ = nullptr;
    QLineEdit* subTitle_ = nullptr;
    QComboBox* portraits_ = nullptr;
    QPlainTextEdit* speech_ = nullptr;
    // Tasks.
    QPlainTextEdit* task_ = nullptr;
    QCheckBox* noChecks_ = nullptr;
    std::array<QCheckBox*, 3> achieve_{};
    QFrame* checkPanel_ = nullptr;
    QLabel* firstListCaption_ = nullptr;
    QLabel* secondListCaption_ = nullptr;
    QListWidget* firstList_ = nullptr;
    QListWidget* secondList_ = nullptr;
    int checkKind_ = 0;
    course::CheckChoice choice_;
    QLabel* failurePortrait_ = nullptr;
    QPlainTextEdit* failureText_ = nullptr;
    QComboBox* failurePortraits_ = nullptr;
    // Media: pictures 1-3, sound, video; links.
    std::array<QLineEdit*, 5> media_{};
    std::array<QLineEdit*, 3> linkTexts_{};
    std::array<QLineEdit*, 3> linkAddresses_{};
    // Compile panel.
    QFrame* compilePanel_ = nullptr;
    QPlainTextEdit* compileLog_ = nullptr;
    QPushButton* begin_ = nullptr;
    QPushButton* compileClose_ = nullptr;
    bool compiling_ = false;
    bool abortRequested_ = false;
    // Set while the pages are filled from the document, so no box writes back.
    bool filling_ = false;
};

} // namespace th
