#pragma once

#include "records/HeartyAssist.h"
#include "records/HeartyNotes.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;

namespace th {

class NoticePanel;
class PictureButton;
class PirateTable;
struct Context;

// "Tallyhand - Hearty Assist" (TForm15): the hearties with their online marks, their nine
// ratings as icons and a note each, sorted by name or by a puzzle; a tell line and a menu of
// commands on the chosen hearty. Draws what HeartyAssist lists; the notes are read from
// HeartyNotes.txt when it opens and written back when it closes.
class HeartyAssistWindow : public QWidget {
    Q_OBJECT

public:
    // `editPirate` shows the named pirate (on the user's ocean) in the pirate details window.
    HeartyAssistWindow(Context& ctx, PirateTable& table, HeartyChoices& choices,
                       const QString& notesPath,
                       std::function<void(const QString& pirate)> editPirate,
                       QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void fill();
    QString selectedName() const;
    void showSelected();
    void tell();

    HeartyNotes notes_;
    HeartyAssist assist_;
    std::function<void(const QString& pirate)> editPirate_;
    bool filling_ = false;

    QWidget* body_ = nullptr;
    PictureButton* onlineOnly_ = nullptr;
    QButtonGroup* sortBoxes_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QMenu* menu_ = nullptr;
    QLabel* tellLabel_ = nullptr;
    QLineEdit* tellText_ = nullptr;
    NoticePanel* notice_ = nullptr;
    QString images_;
};

} // namespace th
