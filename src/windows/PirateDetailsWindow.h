#pragma once

#include "records/PirateDetails.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace th {

class NoticePanel;
class PirateTable;
struct Context;

// "Pirate Details" (TForm5): the record of the pirate that `details` shows, every field shown and
// edited in place, with Find Pirate and New Pirate for another name and ocean. Draws what
// PirateDetails says; every edit goes to it when the field is left. `details` outlives the
// window, so the next one opens on the pirate shown last.
class PirateDetailsWindow : public QWidget {
    Q_OBJECT

public:
    // Opens 130 pixels below and 75 right of the main window's top left corner.
    PirateDetailsWindow(Context& ctx, PirateTable& table, PirateDetails& details,
                        const QPoint& mainTopLeft, QWidget* parent = nullptr);

    // The main window's Edit while the window is open: the name and ocean are looked up here.
    void findPirate(const QString& name, const QString& ocean);
    // Shows the pirate of `name` and `ocean` from now on, when he has a record, the look-up
    // fields untouched; the crew window's member panel follows.
    void showPirate(const QString& name, const QString& ocean);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildRecord();
    QWidget* buildOffences();
    QWidget* buildRatings();
    QWidget* buildLookUp();
    void render(bool justOpened = false);
    void commitTexts();
    void leaveCrew();
    void leaveFlag();
    void find();
    void create();

    Context& ctx_;
    PirateDetails& details_;
    bool rendering_ = false;
    // The key of the pirate drawn last.
    QString shownKey_;

    QWidget* body_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* ocean_ = nullptr;
    QComboBox* rank_ = nullptr;
    QComboBox* crew_ = nullptr;
    QComboBox* flag_ = nullptr;
    QLineEdit* jobTotal_ = nullptr;
    QLabel* firstJob_ = nullptr;
    QLabel* lastJob_ = nullptr;
    QLineEdit* lastOffence_ = nullptr;
    QLineEdit* planks_ = nullptr;
    QLineEdit* desertions_ = nullptr;
    QLineEdit* unknown_ = nullptr;
    QLabel* total_ = nullptr;
    std::array<QComboBox*, 9> ratings_{};
    QPlainTextEdit* ships_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QLineEdit* lookUpName_ = nullptr;
    QComboBox* lookUpOcean_ = nullptr;
    NoticePanel* messagePanel_ = nullptr;
};

} // namespace th
