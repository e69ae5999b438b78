/*
 * Runs the payout as two variables side by side: state_ says how far the run is, shown_ says what
 * the window's buttons mean. start() checks the values and shows the offer, and "Begin" in press()
 * copies the table and the unpaid greedy hits. From then on step() drives it: pick() queues a
 * command for the next pirate owed something, a matching chat line leads to answer(), and the
 * following step picks again until the list ends. The skip and abort questions change only shown_,
 * so an answer from the game that arrives while one is open still moves the run on.
 */
#include "booty/PaymentRun.h"

#include "booty/BattleLedger.h"
#include "booty/PillageBackUp.h"
#include "booty/PillageRow.h"
#include "booty/PillageState.h"
#include "booty/PillageTable.h"
#include "core/Context.h"
#include "core/Names.h"

#include <algorithm>
#include <numeric>

namespace th {

namespace {

const QString oneMoment = QStringLiteral("One moment please...");

// The captions of the three buttons on a screen.
QStringList captions(PaymentRun::Screen screen) {
    using Screen = PaymentRun::Screen;
    const QString skip = QStringLiteral("Skip");
    // Three entries each time, in the order left, middle, right. An empty caption belongs to a
    // button that press() ignores on that screen.
    switch (screen) {
    case Screen::Offer:
        return {QStringLiteral("Begin"), {}, QStringLiteral("Cancel")};
    case Screen::Paying:
    case Screen::Retried:
        return {skip, QStringLiteral("Retry"), QStringLiteral("Abort")};
    case Screen::SkipAsked:
        return {QStringLiteral("Oops!"), {}, skip};
    case Screen::AbortAsked:
        return {QStringLiteral("Resume"), {}, QStringLiteral("Aye")};
    case Screen::Finished:
        return {QStringLiteral("Clear"), {}, QStringLiteral("Keep")};
    case Screen::Proceeding:
        break;
    }
    return {{}, {}, {}};
}

// `each` names what one value pays for: "unit of Fruit", "Greedy hit".
QString missingValueNotice(const char* each) {
    return QStringLiteral("Please enter a valid amount higher than zero for the value of each "
                          "%1 before paying.")
        .arg(QLatin1String(each));
}

// A value box holds a whole number above zero, or the item cannot be paid; one beyond what the
// game can pay is refused too, which also keeps every amount well inside 64 bits.
Result<qint64, Refusal> checkValue(const QString& text, const char* each) {
    const QString digits = text.trimmed();
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    // Tells a number too long for 64 bits from text that is no number, as toLongLong() fails on
    // both. A row of twenty nines is refused as too high, "12a" as missing. The empty check is
    // needed because all_of() is true for an empty range.
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
    if ((ok && value > PaymentRun::payMax) || (!ok && allDigits)) {
        return refuse(QStringLiteral("The value of each %1 is more than the game can pay. Please "
                                     "enter an amount no higher than %2 before paying.")
                          .arg(QLatin1String(each))
                          .arg(PaymentRun::payMax));
    }
    if (!ok || value <= 0) {
        return refuse(missingValueNotice(each));
    }
    return value;
}

// Retry and withdrawal build this text again to find the command on the queue, so the same name
// and amount must always give the same text.
QString payCommand(const QString& name, qint64 amount) {
    return QStringLiteral("\r/pay ") + name + QLatin1Char(' ') + QString::number(amount);
}

// Slots count from 1, and only a match of the whole text counts.
bool queued(const ChatQueue& queue, const QString& message) {
    for (int n = 1; n <= ChatQueue::slotCount; ++n) {
        if (queue.slot(n) == message) {
            return true;
        }
    }
    return false;
}

} // namespace

void PaymentRun::preparePay() {
    pillage::applyShareRuleToAllSlots(ctx_.pillage.table);
    pillage::saveAndShow(ctx_);
}

Result<void, Refusal> PaymentRun::start(Items items, const QString& fruitValue,
                                        const QString& goldValue, const QString& kbValue,
                                        const QString& greedyValue) {
    // Filled locally and stored only after every check has passed, so a refusal leaves the values
    // of the run before as they were.
    Values values;
    // Each entry refers to its member of `values`, so writing box.value in the loop fills `values`
    // itself.
    const struct {
        bool ticked;
        const QString& text;
        const char* each;
        qint64& value;
    } boxes[] = {{items.fruit, fruitValue, "unit of Fruit", values.fruit},
                 {items.gold, goldValue, "unit of Gold", values.gold},
                 {items.krakenBlood, kbValue, "unit of Kraken Blood", values.krakenBlood},
                 {items.greedy, greedyValue, "Greedy hit", values.greedy}};
    for (const auto& box : boxes) {
        if (!box.ticked) {
            // The text of an item not ticked is never looked at, so it may be empty or wrong.
            box.value = 0;
            continue;
        }
        const Result<qint64, Refusal> checked = checkValue(box.text, box.each);
        if (!checked) {
            return Failed{checked.reason()};
        }
        box.value = *checked;
    }
    const PillageRows& table = ctx_.pillage.table;
    // Comes after the value checks, so a bad value is refused even with an empty table.
    if (pillage::pirateCount(table) == 0) {
        return {};
    }
    const QMap<QString, int> greedyHits = greedies::unpaidByPirate(ctx_.ledger);
    // Values that pass one by one can still give too large a payment: 3 gold at 1000000000 come to
    // 3000000000, above payMax.
    for (const PillageRow& row : table) {
        if (const qint64 due = amount(row, items, values, greedyHits.value(row.name));
            due > payMax) {
            return refuse(QStringLiteral("%1's share comes to %2 poe, more than the game can pay "
                                         "at once (%3). Please lower the values before paying.")
                              .arg(row.name)
                              .arg(due)
                              .arg(payMax));
        }
    }
    items_ = items;
    values_ = values;
    // Idle with the window open: step() does nothing until "Begin" is pressed.
    state_ = State::Idle;
    open_ = true;
    showScreen(Screen::Offer,
               QStringLiteral("Tallyhand will now proceed to payout the shares as specified. You "
                              "will require at least %1 poe to complete all transactions.")
                   .arg(requiredTotal(ctx_.pillage.table, items_, values_, greedyHits)));
    return {};
}

qint64 PaymentRun::amount(const PillageRow& r, Items items, const Values& values, int greedyHits) {
    qint64 total = 0;
    // For example, KB shares of 50000 and 25000 at a value of 1000 give 75000 x 1000 / 100000 =
    // 750, and 4 gold at 20 add 80, so 830 is due.
    if (items.krakenBlood) {
        const qint64 units = std::accumulate(r.kb.begin(), r.kb.end(), qint64(0));
        // Multiply first: 33333 units of a 10000 KB are 3333, not 33333 x 0.
        total += units * values.krakenBlood / PillageRow::fullShare;
    }
    if (items.gold) {
        total += r.gold * values.gold;
    }
    if (items.fruit) {
        total += r.fruit * values.fruit;
    }
    if (items.greedy) {
        total += greedyHits * values.greedy;
    }
    return total;
}

qint64 PaymentRun::requiredTotal(const PillageRows& table, Items items, const Values& values,
                                 const QMap<QString, int>& greedyHits) {
    const int pirates = pillage::pirateCount(table);
    int sharedSlots = 0;
    qint64 fruit = 0;
    qint64 gold = 0;
    // The KB part counts slots instead of adding up amount(), so the fractions dropped from single
    // payments play no part. Three shared slots at 10000 need 30000, however many pirates share
    // them.
    for (int slot = 1; slot <= PillageRow::kbSlots; ++slot) {
        for (int i = 1; i <= pirates; ++i) {
            if (pillage::row(table, i).marked(slot)) {
                ++sharedSlots;
                // One sharer is enough; going on would count the slot once for each of them.
                break;
            }
        }
    }
    qint64 greedy = 0;
    // Hits of pirates who are not on the table stay out, as the run pays table rows only.
    for (int i = 1; i <= pirates; ++i) {
        const PillageRow r = pillage::row(table, i);
        fruit += r.fruit;
        gold += r.gold;
        greedy += greedyHits.value(r.name);
    }
    return (items.krakenBlood ? values.krakenBlood * sharedSlots : 0) +
           (items.gold ? gold * values.gold : 0) + (items.fruit ? fruit * values.fruit : 0) +
           (items.greedy ? greedy * values.greedy : 0);
}

void PaymentRun::press(Button button) {
    if (!open_) {
        return;
    }
    const bool paying = shown_ == Screen::Paying || shown_ == Screen::Retried;
    if (button == Button::Left) {
        switch (shown_) {
        case Screen::Offer:
            // The run pays from these copies, so edits to the table or new battles do not shift
            // positions or amounts halfway through. No command is queued here; the next step()
            // does that.
            payList_ = ctx_.pillage.table;
            greedyHits_ = greedies::unpaidByPirate(ctx_.ledger);
            // Read together with greedyHits_, so the number covers the battles those hits came
            // from. clearPaidShares() needs it at the end.
            greedyBattles_ = ctx_.ledger.battles.size();
            position_ = 1;
            state_ = State::Picking;
            showScreen(Screen::Paying, oneMoment);
            break;
        case Screen::Paying:
        case Screen::Retried:
            showScreen(Screen::SkipAsked, QStringLiteral("Are you sure you wish to cancel payment "
                                                         "to ") +
                                              payeeName_ + QLatin1Char('?'));
            break;
        case Screen::SkipAsked:
            // The command was left on the queue and the run kept waiting while the question was
            // up, so only the screen has to come back.
            showScreen(Screen::Paying, payingMessage());
            break;
        case Screen::AbortAsked:
            showScreen(savedScreen_, savedMessage_);
            break;
        case Screen::Finished:
            clearPaidShares();
            closeWindow();
            break;
        case Screen::Proceeding:
            break;
        }
    } else if (button == Button::Middle) {
        // Paying is also shown between "Begin" and the first pick(), when there is no command to
        // repeat, so the state is checked as well.
        if (paying && state_ == State::Waiting) {
            // The same command once more, unless it still waits on the queue. The run keeps
            // waiting, so an answer to the first one still counts.
            const QString command = payCommand(payeeName_, payeeAmount_);
            if (!queued(ctx_.chatQueue, command)) {
                ctx_.chatQueue.enqueue(command, QStringLiteral("Payment"));
            }
            showScreen(Screen::Retried, oneMoment);
        }
    } else {
        switch (shown_) {
        case Screen::Offer:
        case Screen::Finished:
            closeWindow();
            break;
        case Screen::Paying:
        case Screen::Retried:
            // Kept because the question can cover either Paying or Retried, and "Resume" has to
            // bring back the right one with its message.
            savedScreen_ = shown_;
            savedMessage_ = screen_.message;
            showScreen(Screen::AbortAsked,
                       QStringLiteral("Are you sure you wish to abort all remaining payments?"));
            break;
        case Screen::AbortAsked:
            stop();
            closeWindow();
            break;
        case Screen::SkipAsked:
            // Must come before the name is cleared and the state changes: withdrawCommand() acts
            // only while Waiting and builds the command from payeeName_.
            withdrawCommand();
            ++position_;
            payeeName_.clear();
            state_ = State::Picking;
            showScreen(Screen::Proceeding, QStringLiteral("Payment Skipped.      Proceeding..."));
            break;
        case Screen::Proceeding:
            break;
        }
    }
}

QString PaymentRun::closeBox() {
    if (!open_) {
        return {};
    }
    // Read before stop(), which sets the state to Idle. Closing the offer or the finished screen
    // gives no notice, since no run is active then.
    const bool wasActive = active();
    stop();
    closeWindow();
    return wasActive ? QStringLiteral("The current payment sequence has been aborted.") : QString();
}

void PaymentRun::bootyManagerClosed() {
    stop();
    if (open_) {
        closeWindow();
    }
}

void PaymentRun::step(const QString& raw, bool confirmation, bool refusal,
                      const QStringList& refusalNames) {
    // The line that sets off a pick is not looked at as an answer, so it cannot confirm the
    // payment being queued just now.
    if (state_ == State::Picking) {
        pick();
    } else if (state_ == State::Waiting) {
        // The payee's name must stand on its own at the end: a payment to "Goldsmith" does not
        // confirm one to "Smith".
        const bool confirmsPayee =
            raw.endsWith(QLatin1Char(' ') + payeeName_ + QLatin1Char('.'), Qt::CaseInsensitive);
        // A refusal for another pirate's payment does not count; one that names nobody does.
        const bool refusesPayee = containsNameAsWord(raw, payeeName_) || refusalNames.isEmpty();
        // A line matching both patterns counts as paid, since the confirmation is tested first.
        if (confirmation && confirmsPayee) {
            answer(true);
        } else if (refusal && refusesPayee) {
            answer(false);
        } else if (shown_ == Screen::Retried) {
            showScreen(Screen::Paying, payingMessage());
        }
    }
}

void PaymentRun::pick() {
    // Pirates owed nothing are passed over without a screen. position_ stays on the chosen payee
    // while the run waits; answer() or a confirmed skip moves it on.
    for (; position_ <= payList_.count(); ++position_) {
        const PillageRow& payee = payList_.at(position_);
        const qint64 due = amount(payee, items_, values_, greedyHits_.value(payee.name));
        if (due > 0) {
            payeeName_ = payee.name;
            payeeAmount_ = due;
            showScreen(Screen::Paying, payingMessage());
            ctx_.chatQueue.enqueue(payCommand(payeeName_, due), QStringLiteral("Payment"));
            state_ = State::Waiting;
            return;
        }
    }
    // Also reached at once when nobody on the list is owed anything. Idle makes later chat lines
    // do nothing while the closing question is up.
    state_ = State::Idle;
    showScreen(Screen::Finished, QStringLiteral("All payments have been made. Would you like the "
                                                "paid shares cleared from the table?"));
}

void PaymentRun::withdrawCommand() {
    // Only while Waiting do payeeName_ and payeeAmount_ describe a command that may be on the
    // queue.
    if (state_ == State::Waiting) {
        ctx_.chatQueue.withdraw(payCommand(payeeName_, payeeAmount_));
    }
}

void PaymentRun::stop() {
    // Before the state becomes Idle, or withdrawCommand() would find nothing to do and the command
    // would stay queued.
    withdrawCommand();
    state_ = State::Idle;
}

// A refused payment is not tried again: the position moves on either way, and a refusal also
// raises an alert, while the name is still there to put in it.
void PaymentRun::answer(bool paid) {
    if (!paid) {
        ctx_.desktopAlerts.raise(QStringLiteral("Payment refused: ") + payeeName_,
                                 QStringLiteral("The game refused the payment of %1 to %2.")
                                     .arg(payeeAmount_)
                                     .arg(payeeName_));
    }
    withdrawCommand(); // a Retry's copy not typed yet
    ++position_;
    payeeName_.clear();
    state_ = State::Picking;
    // position_ has already moved on. After the second of two payees it is 3, past the end, so the
    // message on the screen stays until the next step() shows the finished one.
    const QString message = position_ <= payList_.count()
                                ? (paid ? QStringLiteral("Successful payment...")
                                        : QStringLiteral("Payment failure!   Proceeding..."))
                                : screen_.message;
    showScreen(Screen::Proceeding, message);
}

void PaymentRun::clearPaidShares() {
    // Works on the live table, not on payList_, and by item: an item that was not ticked keeps its
    // numbers in every row.
    PillageRows& table = ctx_.pillage.table;
    for (int i = 1; i <= pillage::pirateCount(table); ++i) {
        PillageRow row = pillage::row(table, i);
        if (items_.fruit) {
            row.fruit = 0;
        }
        if (items_.gold) {
            row.gold = 0;
        }
        if (items_.krakenBlood) {
            row.kb.fill(0);
        }
        // `row` is a copy, so the zeros reach the table only through this call.
        pillage::setRow(table, i, row);
    }
    pillage::saveAndShow(ctx_);
    if (items_.greedy) {
        BattleLedger(ctx_).markGreediesPaid(greedyBattles_);
    }
}

QString PaymentRun::payingMessage() const {
    return QStringLiteral("Now paying ") + payeeName_ + QLatin1Char(' ') +
           QString::number(payeeAmount_) +
           QStringLiteral(" poe. Please confirm paymnent in Puzzle Pirates or use the buttons "
                          "below for other actions.");
}

void PaymentRun::showScreen(Screen screen, const QString& message) {
    // Both members are set before the signal, because the window reads screen() when it gets it.
    // Changing the screen in one place also keeps captions and button actions in step.
    shown_ = screen;
    screen_ = {message, captions(screen)};
    emit screenChanged();
}

void PaymentRun::closeWindow() {
    // Leaves state_ alone, so a caller closing the window in the middle of a run has to call
    // stop() first.
    open_ = false;
    emit windowClosed();
}

} // namespace th
