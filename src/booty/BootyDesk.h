#pragma once

#include "booty/BootyManager.h"
#include "booty/PaymentRun.h"
#include "booty/PillageMenu.h"
#include "core/PillageState.h"

#include <QString>

#include <optional>

namespace th {

struct Context;

// The booty manager's message panel: one message, up to three buttons (an empty caption is a
// hidden button) and, when choosing what to pay, the check boxes "Fruit", "Gold Ore",
// "Kraken Blood" and "Greedy hits".
struct BootyPanel {
    QString message;
    QString left;
    QString middle;
    QString right;
    bool payItems = false;
    bool operator==(const BootyPanel&) const = default;
};

// What the booty manager window does, without its widgets: the questions and notices of its
// message panel, the Add buttons, the context menu, the number boxes and the start of a payment.
// The window shows panel() and the shared pillage state, and forwards every click here.
class BootyDesk {
public:
    enum class PanelButton { Left, Middle, Right };
    enum class Total { MyPay, Chest };

    // The payment run may be missing (no chat handlers): "Pay" then does nothing.
    BootyDesk(Context& ctx, PaymentRun* run);

    // The unit value boxes as they read; back to these defaults each time the window opens.
    QString fruitValue = QStringLiteral("10");
    QString goldValue = QStringLiteral("20000");
    QString kbValue = QStringLiteral("10000");
    // What each greedy hit pays.
    QString greedyValue = QStringLiteral("500");

    // The message panel, or nothing while it is hidden.
    const std::optional<BootyPanel>& panel() const { return panel_; }
    // A panel button, with the ticks of the payment boxes. The right button only hides the panel.
    void answer(PanelButton button, PaymentRun::Items ticks = {});
    // A notice with "Close".
    void notice(const QString& message);

    // The name box's "Add" (or Enter): returns the box's text afterwards.
    QString addPirate(const QString& typed);
    // "Add" under "Kraken Blood".
    void addKrakenBlood();
    // "Everyone" or "Last Win": who shares the Kraken Blood added next.
    void chooseSplit(PillageState::SplitMode mode);
    // A context menu entry on a grid cell; "Remove All" and "Clear All Shares" ask first.
    void runMenu(PillageMenuEntry entry, int row, int column);
    void askResetTotals();
    void askRestore();
    // "Pay": the shares settled, then the question of what to pay.
    void pay();
    bool canPay() const { return run_ && !run_->windowOpen(); }

    // Leaving a number box: only its digits, no leading zeros, "0" when nothing is left.
    static QString digitsOf(const QString& text);
    // Leaving "My pay so far..." or "Booty Chest Total": stores the value and returns what the box
    // shows. A number too large to keep is refused with a notice and the stored total comes back.
    QString setTotal(Total total, const QString& text);

    // The payment window's close box: a running payment is stopped and said so.
    void paymentWindowClosed();

private:
    enum class Question { None, RemoveAll, ClearAllShares, ResetTotals, Restore, PayItems };

    void ask(Question question, const QString& message, bool yesOnLeft);
    void startPayment(PaymentRun::Items ticks);

    Context& ctx_;
    PaymentRun* run_;
    BootyManager manager_;
    std::optional<BootyPanel> panel_;
    Question question_ = Question::None;
};

} // namespace th
