#include "booty/PaymentRun.h"

#include "booty/PillageBackUp.h"
#include "booty/PillageTable.h"
#include "core/Context.h"
#include "core/PillageRow.h"

#include <numeric>

namespace th {

namespace {

const QString skip = QStringLiteral("Skip");
const QString retry = QStringLiteral("Retry");
const QString abort = QStringLiteral("Abort");
const QString oneMoment = QStringLiteral("One moment please...");

// A value box holds a whole number above zero, or the item cannot be paid.
bool validValue(const QString& text, qint64& value) {
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok && value > 0;
}

QString missingValueNotice(const char* item) {
    return QStringLiteral("Please enter a valid amount higher than zero for the value of each "
                          "unit of %1 before paying.")
        .arg(QLatin1String(item));
}

} // namespace

void PaymentRun::preparePay() {
    pillage::applyShareRuleToAllSlots(ctx_.pillage.table);
    pillage::saveAndShow(ctx_);
}

QString PaymentRun::start(Items items, const QString& fruitValue, const QString& goldValue,
                          const QString& kbValue) {
    Values values;
    if (items.fruit && !validValue(fruitValue, values.fruit)) {
        return missingValueNotice("Fruit");
    }
    if (items.gold && !validValue(goldValue, values.gold)) {
        return missingValueNotice("Gold");
    }
    if (items.krakenBlood && !validValue(kbValue, values.krakenBlood)) {
        return missingValueNotice("Kraken Blood");
    }
    if (pillage::pirateCount(ctx_.pillage.table) == 0) {
        return {};
    }
    items_ = items;
    values_ = {items.fruit ? values.fruit : 0, items.gold ? values.gold : 0,
               items.krakenBlood ? values.krakenBlood : 0};
    state_ = State::Idle;
    open_ = true;
    showScreen(QStringLiteral("Tallyhand will now proceed to payout the shares as specified. You "
                              "will require at least %1 poe to complete all transactions.")
                   .arg(requiredTotal(ctx_.pillage.table, items_, values_)),
               QStringLiteral("Begin"), {}, QStringLiteral("Cancel"));
    return {};
}

qint64 PaymentRun::amount(const PillageRow& r, Items items, const Values& values) {
    qint64 total = 0;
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
    return total;
}

qint64 PaymentRun::requiredTotal(const PillageRows& table, Items items, const Values& values) {
    const int pirates = pillage::pirateCount(table);
    int sharedSlots = 0;
    qint64 fruit = 0;
    qint64 gold = 0;
    for (int slot = 1; slot <= PillageRow::kbSlots; ++slot) {
        for (int i = 1; i <= pirates; ++i) {
            if (pillage::row(table, i).marked(slot)) {
                ++sharedSlots;
                break;
            }
        }
    }
    for (int i = 1; i <= pirates; ++i) {
        const PillageRow r = pillage::row(table, i);
        fruit += r.fruit;
        gold += r.gold;
    }
    return (items.krakenBlood ? values.krakenBlood * sharedSlots : 0) +
           (items.gold ? gold * values.gold : 0) + (items.fruit ? fruit * values.fruit : 0);
}

void PaymentRun::press(Button button) {
    if (!open_) {
        return;
    }
    if (button == Button::Left) {
        const QString caption = screen_.left;
        if (caption == QLatin1String("Begin")) {
            payList_ = ctx_.pillage.table;
            position_ = 1;
            state_ = State::Picking;
            showPayingButtons(oneMoment);
        } else if (caption == skip) {
            showScreen(QStringLiteral("Are you sure you wish to cancel payment to ") + payeeName_ +
                           QLatin1Char('?'),
                       QStringLiteral("Oops!"), {}, skip);
        } else if (caption == QLatin1String("Oops!")) {
            showPayingButtons(payingMessage());
        } else if (caption == QLatin1String("Resume")) {
            showPayingButtons(savedMessage_);
        } else if (caption == QLatin1String("Clear")) {
            clearPaidShares();
            closeWindow();
        }
    } else if (button == Button::Middle) {
        if (screen_.middle == retry) {
            // The same pirate is picked again and his pay command queued once more.
            state_ = State::Picking;
            showScreen(oneMoment, screen_.left, screen_.middle, screen_.right);
        }
    } else {
        const QString caption = screen_.right;
        if (caption == QLatin1String("Cancel") || caption == QLatin1String("Keep")) {
            closeWindow();
        } else if (caption == abort) {
            savedMessage_ = screen_.message;
            showScreen(QStringLiteral("Are you sure you wish to abort all remaining payments?"),
                       QStringLiteral("Resume"), {}, QStringLiteral("Aye"));
        } else if (caption == QLatin1String("Aye")) {
            state_ = State::Idle;
            closeWindow();
        } else if (caption == skip) {
            ++position_;
            payeeName_.clear();
            state_ = State::Picking;
            showScreen(QStringLiteral("Payment Skipped.      Proceeding..."), {}, {}, {});
        }
    }
}

QString PaymentRun::closeBox() {
    if (!open_) {
        return {};
    }
    const bool wasActive = active();
    state_ = State::Idle;
    closeWindow();
    return wasActive ? QStringLiteral("The current payment sequence has been aborted.") : QString();
}

void PaymentRun::bootyManagerClosed() {
    state_ = State::Idle;
    if (open_) {
        closeWindow();
    }
}

void PaymentRun::step(const QString& raw, bool confirmation, bool refusal) {
    if (state_ == State::Picking) {
        pick();
    } else if (state_ == State::Waiting) {
        // The payee's name must stand on its own at the end: a payment to "Goldsmith" does not
        // confirm one to "Smith".
        if (confirmation &&
            raw.endsWith(QLatin1Char(' ') + payeeName_ + QLatin1Char('.'), Qt::CaseInsensitive)) {
            answer(true);
        } else if (refusal) {
            answer(false);
        }
    }
}

void PaymentRun::pick() {
    for (; position_ <= payList_.count(); ++position_) {
        const PillageRow& payee = payList_.at(position_);
        const qint64 due = amount(payee, items_, values_);
        if (due > 0) {
            payeeName_ = payee.name;
            payeeAmount_ = due;
            showPayingButtons(payingMessage());
            ctx_.chatQueue.enqueue(QStringLiteral("\r/pay ") + payeeName_ + QLatin1Char(' ') +
                                   QString::number(due));
            state_ = State::Waiting;
            return;
        }
    }
    state_ = State::Idle;
    showScreen(QStringLiteral("All payments have been made. Would you like the paid shares "
                              "cleared from the table?"),
               QStringLiteral("Clear"), {}, QStringLiteral("Keep"));
}

void PaymentRun::answer(bool paid) {
    ++position_;
    payeeName_.clear();
    state_ = State::Picking;
    const QString message = position_ <= payList_.count()
                                ? (paid ? QStringLiteral("Successful payment...")
                                        : QStringLiteral("Payment failure!   Proceeding..."))
                                : screen_.message;
    showScreen(message, {}, {}, {});
}

void PaymentRun::clearPaidShares() {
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
        pillage::setRow(table, i, row);
    }
    pillage::saveAndShow(ctx_);
}

QString PaymentRun::payingMessage() const {
    return QStringLiteral("Now paying ") + payeeName_ + QLatin1Char(' ') +
           QString::number(payeeAmount_) +
           QStringLiteral(" poe. Please confirm paymnent in Puzzle Pirates or use the buttons "
                          "below for other actions.");
}

void PaymentRun::showScreen(const QString& message, const QString& left, const QString& middle,
                            const QString& right) {
    screen_ = {message, left, middle, right};
    if (view_) {
        view_->show(screen_);
    }
}

void PaymentRun::showPayingButtons(const QString& message) {
    showScreen(message, skip, retry, abort);
}

void PaymentRun::closeWindow() {
    open_ = false;
    if (view_) {
        view_->close();
    }
}

} // namespace th
