#pragma once

#include "core/OptionEntries.h"
#include "core/OptionNotice.h"
#include "settings/OptionPages.h"
#include "voyage/OptionsEditor.h"

#include <QMap>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace th {

class DamageCounter;
class JobRequests;
struct Context;

struct OptionsWindowPorts {
    // Auto jobbing's memories, emptied when its switches change.
    JobRequests& jobs;
    // The damage counter whose score the "Dmg Counter" page previews; told when its options
    // change so its window redraws.
    DamageCounter& damage;
    // "Help": the help window on the options page.
    std::function<void()> openHelp;
};

// "TH Options": edits the option store in place through its OptionsEditor, so every part sees a
// change at once; a box acts when clicked, a drop-down when an item is picked, a text box when it
// loses the focus. It draws the store whenever the option notice tells a change, its own or one
// from elsewhere (permission to board and a new ship switch Auto-Plank). "Close" also writes
// Options.txt; closing it otherwise leaves that to the end of the program.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    OptionsWindow(Context& ctx, OptionsWindowPorts ports, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* page(const QString& tab, const QString& title);
    QCheckBox* box(QWidget* page, const OptionBox& option);
    QLabel* text(QWidget* page, const QString& caption, const QRect& place);
    QLineEdit* numberBox(QWidget* page, const char* name, const QRect& place,
                         QString (OptionsEditor::*keep)(const QString&));
    void buildGeneral();
    void buildSounds();
    void buildPillage();
    void buildIconRows(QWidget* page);
    void buildDamage();
    void fill();
    // What the notice told changed.
    void showChange(OptionNotice::Change what);
    // Every control from the store.
    void showStore();
    void showSwitches();
    void showEnabledStates();
    void showIconRows();
    // The score text as the damage options make it.
    void refreshPreview();
    OptionsEditor::Texts typedTexts() const;
    void storeTexts();
    void closeAndSave();

    Context& ctx_;
    OptionsWindowPorts ports_;
    OptionsEditor editor_;
    QTabWidget* tabs_ = nullptr;
    QMap<QCheckBox*, OptionBox> boxes_;
    QCheckBox* autoJobbing_ = nullptr;
    QRadioButton* thirdParty_ = nullptr;
    QCheckBox* autoPlank_ = nullptr;
    QCheckBox* keywordTick_ = nullptr;
    QCheckBox* customMessageTick_ = nullptr;
    QLineEdit* plankMessage_ = nullptr;
    QLineEdit* customMessage_ = nullptr;
    QPlainTextEdit* keywords_ = nullptr;
    QLineEdit* days_ = nullptr;
    QLineEdit* offences_ = nullptr;
    QComboBox* immuneRank_ = nullptr;
    QLabel* pillageTitle_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* fullText_ = nullptr;
    QLabel* simplifiedText_ = nullptr;
    // Indexed by icon row; entry 0 unused.
    std::array<QLabel*, iconrow::count + 1> orderNumbers_{};
    std::array<QComboBox*, iconrow::count + 1> ratings_{};
    QPushButton* close_ = nullptr;
};

} // namespace th
