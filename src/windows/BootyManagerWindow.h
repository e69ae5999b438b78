#pragma once

#include "booty/BootyDesk.h"
#include "booty/PillageGridModel.h"
#include "booty/PillageState.h"
#include "windows/PaymentWindow.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace th {

struct Context;

// "TH Booty Manager": the pillage table as a grid with its context menu, the voyage totals, the
// unit values, the Add buttons, Pay, Restore and a message panel for questions and notices. It
// redraws the shared pillage state, the desk's panel and the payment run as each tells of a
// change, and forwards each click to the booty desk; it keeps no copy of the table. `place` is
// where it opens and, when it closes, where it was; `lowerGameWindow` takes the game window out of
// the always-on-top layer after a "/who".
class BootyManagerWindow : public QWidget {
    Q_OBJECT
public:
    // `openReport` opens the voyage report (the main window's own opener); without it the
    // "Report" button is off.
    BootyManagerWindow(Context& ctx, PaymentRun* run, QRect& place,
                       std::function<void()> lowerGameWindow = {}, QWidget* parent = nullptr,
                       std::function<void()> openReport = {});

    PaymentWindow* paymentWindow() const { return payment_; }
    // "Pay" with the owed items ticked, then "Cont..": refused with why the payment window did not
    // open.
    Result<void, Refusal> openPayment();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws everything from the table and the totals.
    void redraw();
    void buildTop();
    void buildBottom();
    void buildPanel();
    void showMenu(const QPoint& at);
    void answer(BootyDesk::PanelButton button);
    void openPaymentWindow();
    void renderPanel();
    QLineEdit* numberBox(const char* name, const QString& hint, const QRect& place);
    // The unit value boxes with the value each holds.
    std::array<std::pair<QLineEdit*, BootyDesk::UnitValue>, 4> valueBoxes() const {
        return {{{fruitValue_, BootyDesk::UnitValue::Fruit},
                 {goldValue_, BootyDesk::UnitValue::Gold},
                 {kbValue_, BootyDesk::UnitValue::KrakenBlood},
                 {greedyValue_, BootyDesk::UnitValue::Greedy}}};
    }

    Context& ctx_;
    PaymentRun* run_;
    QRect& place_;
    std::function<void()> lowerGameWindow_;
    std::function<void()> openReport_;
    BootyDesk desk_;
    PillageGridModel model_;
    QPointer<PaymentWindow> payment_;

    QWidget* body_ = nullptr;
    QLabel* victories_ = nullptr;
    QLineEdit* myPay_ = nullptr;
    QLineEdit* chest_ = nullptr;
    QLineEdit* fruitValue_ = nullptr;
    QLineEdit* goldValue_ = nullptr;
    QLineEdit* kbValue_ = nullptr;
    QLineEdit* greedyValue_ = nullptr;
    QLabel* payPerUnit_ = nullptr;
    QCheckBox* everyone_ = nullptr;
    QCheckBox* lastWin_ = nullptr;
    QLabel* count_ = nullptr;
    QTableView* grid_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* addName_ = nullptr;
    QPushButton* pay_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* report_ = nullptr;
    QPushButton* close_ = nullptr;

    QFrame* panel_ = nullptr;
    QLabel* panelMessage_ = nullptr;
    std::array<QCheckBox*, 4> payItems_{};
    std::array<QPushButton*, 3> panelButtons_{};
};

} // namespace th
