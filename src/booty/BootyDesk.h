#pragma once

#include "booty/BootyManager.h"
#include "booty/PaymentRun.h"
#include "booty/PillageMenu.h"
#include "booty/PillageState.h"
#include "core/MessageButtons.h"
#include "core/Refusal.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace th {

struct Context;

// The booty manager's message panel: one message, up to three buttons (an empty caption is a
// hidden button) and, when choosing what to pay, the check boxes "Fruit", "Gold Ore",
// "Kraken Blood" and "Greedy hits".
struct BootyPanel : MessageButtons {
    BootyPanel() = default;
    BootyPanel(QString text, QString left, QString middle, QString right, bool items = false)
        : MessageButtons{std::move(text), {std::move(left), std::move(middle), std::move(right)}},
          payItems(items) {}

    bool payItems = false;
    bool operator==(const BootyPanel&) const = default;
};

// What the booty manager window does, without its widgets: the questions and notices of its
// message panel, the Add buttons, the context menu, the number boxes and the start of a payment.
// The window shows panel() whenever panelChanged() is emitted, and the shared pillage state, and
// forwards every click here.
class BootyDesk : public QObject {
    Q_OBJECT

public:
    enum class PanelButton { Left, Middle, Right };
    enum class Total { MyPay, Chest };
    enum class UnitValue { Fruit, Gold, KrakenBlood, Greedy };

    // The payment run may be missing (no chat handlers): "Pay" then does nothing.
    BootyDesk(Context& ctx, PaymentRun* run);

    // A unit value box ("Fruit :", "Gold :", "1 KB =", the greedy hit's) as it reads; back to
    // its default (10, 20000, 10000, 500) each time the window opens.
    const QString& value(UnitValue box) const;
    // A unit value box left, or still being typed when "Pay" is pressed: only its digits are
    // kept, as in every number box. Returns what the box shows.
    QString setValue(UnitValue box, const QString& typed);

    // The message panel, or nothing while it is hidden.
    const std::optional<BootyPanel>& panel() const { return panel_; }
    // A panel button, with the ticks of the payment boxes. The right button only hides the panel.
    void answer(PanelButton button, PaymentRun::Items ticks = {});
    // A notice with "Close".
    void notice(const QString& message);
    // A failed write of the pillage back-up, told once: a notice unless a question is up.
    void tellBackUpProblem();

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
    // "Pay" and "Cont.." as the officer would press them, with each item owed on the table (and
    // the unpaid greedy hits) ticked (`tallyhand --open payment`). Refused with why no run can
    // start, the message panel showing any refusal of its own.
    Result<void, Refusal> openPayment();

    // Leaving a number box: only its digits, no leading zeros, "0" when nothing is left.
    static QString digitsOf(const QString& text);
    // Leaving "My pay so far..." or "Booty Chest Total": stores the value and returns what the box
    // shows. A number too large to keep is refused with a notice and the stored total comes back.
    QString setTotal(Total total, const QString& text);

    // The payment window's close box: a running payment is stopped and said so.
    void paymentWindowClosed();

signals:
    // The message panel was shown, changed or hidden.
    void panelChanged();

private:
    enum class Question { None, RemoveAll, ClearAllShares, ResetTotals, Restore, PayItems };

    void ask(Question question, const QString& message, bool yesOnLeft);
    void show(std::optional<BootyPanel> panel);
    void startPayment(PaymentRun::Items ticks);

    Context& ctx_;
    PaymentRun* run_;
    BootyManager manager_;
    std::optional<BootyPanel> panel_;
    // By UnitValue.
    std::array<QString, 4> values_{QStringLiteral("10"), QStringLiteral("20000"),
                                   QStringLiteral("10000"), QStringLiteral("500")};
    Question question_ = Question::None;
};

} // namespace th
