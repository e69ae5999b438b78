/*
 * Turns the booty window's clicks into calls on BootyManager, the context menu and the payment
 * run, and puts their refusals on one message panel. A question is remembered in `question_`
 * beside its panel; answer() takes both down and then carries out what was asked. There is one
 * panel at a time, so a new notice or question replaces the one showing. The number boxes pass
 * through digitsOf() before their values are kept.
 */
#include "booty/BootyDesk.h"

#include "booty/BattleLedger.h"
#include "booty/PillageBackUp.h"
#include "booty/PillageState.h"
#include "core/Context.h"

#include "booty/PillageRow.h"
#include <QFileInfo>

namespace th {

namespace {
const QString yes = QStringLiteral("Yes");
const QString no = QStringLiteral("No");
const QString close = QStringLiteral("Close");
} // namespace

BootyDesk::BootyDesk(Context& ctx, PaymentRun* run) : ctx_(ctx), run_(run), manager_(ctx) {
    // The shares live only in memory until their back-up is written: the officer must hear of it
    // here too, not only in the log.
    PillageState& pillage = ctx.pillage;
    // The handler holds the shared pillage state and not this desk, so it does not depend on how
    // long the desk lives. It only records the problem; tellBackUpProblem() shows it.
    ctx.files.addFailureHandler([&pillage](const FileWriter::Failure& failure) {
        const QString name = QFileInfo(failure.path).fileName();
        // The writer serves other files too, such as the voyage ledger, and their failures are not
        // told here.
        if (!name.startsWith(QLatin1String("PillageBU"))) {
            return;
        }
        pillage.backUpProblem =
            failure.reason.isEmpty() ? name : name + QStringLiteral(": ") + failure.reason;
        emit pillage.changed();
    });
}

void BootyDesk::notice(const QString& message) {
    question_ = Question::None;
    show(BootyPanel{message, {}, {}, close});
}

void BootyDesk::tellBackUpProblem() {
    QString& problem = ctx_.pillage.backUpProblem;
    // With a question up the problem is left in place, so a later call can still tell it.
    if (problem.isEmpty() || question_ != Question::None) {
        return;
    }
    notice(QStringLiteral("Could not save ") + problem +
           QStringLiteral(". The shares are kept: make room, and the next change saves them."));
    problem.clear();
}

void BootyDesk::ask(Question question, const QString& message, bool yesOnLeft) {
    question_ = question;
    // The side left without a caption is a hidden button, which answer() treats as no answer.
    show(yesOnLeft ? BootyPanel{message, yes, {}, no} : BootyPanel{message, {}, yes, no});
}

void BootyDesk::show(std::optional<BootyPanel> panel) {
    panel_ = std::move(panel);
    emit panelChanged();
}

void BootyDesk::answer(PanelButton button, PaymentRun::Items ticks) {
    if (!panel_) {
        return;
    }
    // Question and caption are read first because hiding the panel clears them. The panel is
    // hidden before the action runs, since restore() and startPayment() may put up a notice that
    // hiding afterwards would wipe out.
    const Question question = question_;
    const QString caption = panel_->button(qsizetype(button));
    question_ = Question::None;
    show(std::nullopt);
    if (button == PanelButton::Right || caption.isEmpty()) {
        return;
    }
    switch (question) {
    case Question::RemoveAll:
        manager_.removeAll();
        break;
    case Question::ClearAllShares:
        manager_.clearAllShares();
        break;
    case Question::ResetTotals:
        manager_.resetTotals();
        break;
    case Question::Restore:
        notice(manager_.restore());
        break;
    case Question::PayItems:
        startPayment(ticks);
        break;
    case Question::None:
        break;
    }
}

// A refused name stays in the box in its normalised form, ready to be corrected. A name that was
// added, or that normalises to nothing, empties the box.
QString BootyDesk::addPirate(const QString& typed) {
    if (typed.isEmpty()) {
        return typed;
    }
    if (const Result<void, Refusal> added = manager_.addPirate(typed); !added) {
        notice(added.reason().text);
        return BootyManager::normaliseTypedName(typed);
    }
    return {};
}

void BootyDesk::addKrakenBlood() {
    if (const Result<void, Refusal> added = manager_.addKrakenBlood(); !added) {
        notice(added.reason().text);
    }
}

void BootyDesk::chooseSplit(PillageState::SplitMode mode) {
    ctx_.pillage.splitMode = mode;
    emit ctx_.pillage.changed();
}

void BootyDesk::runMenu(PillageMenuEntry entry, int row, int column) {
    if (entry == PillageMenuEntry::RemoveAll) {
        ask(Question::RemoveAll,
            QStringLiteral("Are you sure you wish to remove all pirates from the table?"), false);
    } else if (entry == PillageMenuEntry::ClearAllShares) {
        ask(Question::ClearAllShares,
            QStringLiteral("Are you sure you wish to clear all shares from the table?"), false);
    } else if (const Result<void, Refusal> ran = runPillageMenu(ctx_, entry, row, column); !ran) {
        notice(ran.reason().text);
    }
}

void BootyDesk::askResetTotals() {
    ask(Question::ResetTotals,
        QStringLiteral(
            "This will reset the battle, payment, and booty chest totals. Please use the "
            "rightclick menu to reset the booty table. Do you wish to continue?"),
        false);
}

void BootyDesk::askRestore() {
    ask(Question::Restore,
        QStringLiteral("Restoring will load the Pillage data table from your previous log in. This "
                       "should only be done you have lost your data. Do you wish to continue?"),
        true);
}

void BootyDesk::pay() {
    if (!canPay()) {
        return;
    }
    // The shares are settled before the question appears, so openPayment() also reads the table
    // after this step.
    run_->preparePay();
    question_ = Question::PayItems;
    show(BootyPanel{QStringLiteral("Please choose the items you wish to pay."),
                    QStringLiteral("Cont.."),
                    {},
                    QStringLiteral("Cancel"),
                    true});
}

// Goes through pay() and answer() like the window does, so the panel and the question follow the
// same path. A window already open counts as success.
Result<void, Refusal> BootyDesk::openPayment() {
    if (!run_) {
        return refuse(QStringLiteral("there are no chat handlers to follow a payment"));
    }
    if (run_->windowOpen()) {
        return {};
    }
    pay();
    PaymentRun::Items owed;
    const QMap<QString, int> greedyHits = greedies::unpaidByPirate(ctx_.ledger);
    for (const PillageRow& row : ctx_.pillage.table) {
        // One row that is owed something is enough to tick an item. Greedy hits count only for
        // pirates who have a row on the table.
        owed.greedy = owed.greedy || greedyHits.value(row.name) > 0;
        owed.fruit = owed.fruit || row.fruit > 0;
        owed.gold = owed.gold || row.gold > 0;
        for (int slot = 1; slot <= PillageRow::kbSlots; ++slot) {
            owed.krakenBlood = owed.krakenBlood || row.marked(slot);
        }
    }
    if (ctx_.pillage.table.isEmpty()) {
        // Takes down the question that pay() has just put up.
        answer(PanelButton::Right);
        return refuse(QStringLiteral("the pillage table holds no pirate to pay"));
    }
    answer(PanelButton::Left, owed);
    if (run_->windowOpen()) {
        return {};
    }
    // A refusal from the run was put on the panel by startPayment(), so its text is passed on.
    // With no panel left, the run gave no reason.
    return refuse(panel_ ? panel_->message
                         : QStringLiteral("nothing is owed on the pillage table"));
}

// Needs a payment run: PayItems is asked only by pay(), which returns early without one.
void BootyDesk::startPayment(PaymentRun::Items ticks) {
    if (const Result<void, Refusal> started =
            run_->start(ticks, value(UnitValue::Fruit), value(UnitValue::Gold),
                        value(UnitValue::KrakenBlood), value(UnitValue::Greedy));
        !started) {
        notice(started.reason().text);
    }
}

const QString& BootyDesk::value(UnitValue box) const {
    return values_[std::size_t(box)];
}

QString BootyDesk::setValue(UnitValue box, const QString& typed) {
    return values_[std::size_t(box)] = digitsOf(typed);
}

// "007,50a" becomes "750": the zeros before the first kept digit are dropped, later ones stay. A
// minus sign is dropped as well, so "-5" reads as 5 and the result is never negative.
QString BootyDesk::digitsOf(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') &&
            !(digits.isEmpty() && c == QLatin1Char('0'))) {
            digits += c;
        }
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString BootyDesk::setTotal(Total total, const QString& text) {
    qint64& stored = total == Total::MyPay ? ctx_.pillage.myPay : ctx_.pillage.chest;
    bool ok = false;
    // digitsOf() returns at least one digit, so this fails only on overflow, from
    // 9223372036854775808 up.
    const qint64 value = digitsOf(text).toLongLong(&ok);
    if (!ok) {
        notice(QStringLiteral("That number is too large to keep Captain!"));
    } else {
        stored = value;
        pillage::saveAndShow(ctx_);
    }
    // After a refusal this is still the old total, which puts the box back.
    return QString::number(stored);
}

void BootyDesk::paymentWindowClosed() {
    if (const QString stopped = run_ ? run_->closeBox() : QString(); !stopped.isEmpty()) {
        notice(stopped);
    }
}

} // namespace th
