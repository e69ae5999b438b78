/*
 * Drives the booty manager's desk from replay words, answering its panels as a user would, and
 * prints the pillage totals. The booty and pay actions share one course: change the desk, answer
 * the question it raised, then print and close a notice that is left. The desk belongs to the
 * program, so values and splits set by one action are still there for the next. Copying the report
 * goes past the desk, straight to the voyage report.
 */
#include "ReplayBooty.h"

#include "Session.h"

#include "booty/BootyDesk.h"
#include "booty/VoyageReport.h"

namespace th::replay {

namespace {

// The booty manager's desk, as the window keeps it: made at its first use, paying through the
// conversation handlers' payment run.
BootyDesk& desk(Session& s) {
    return s.program.bootyDesk();
}

// A notice on the desk's message panel prints as a prompt with no action code; then it is
// closed, as the user reads and closes it.
void closeNotice(Session& s) {
    BootyDesk& d = desk(s);
    // shown refers to the desk's own panel, so the message has to be printed before the answer
    // closes it. With no panel up, nothing happens.
    if (const std::optional<BootyPanel>& shown = d.panel()) {
        s.printer.print({QStringLiteral("prompt"), QString(), shown->message});
        d.answer(BootyDesk::PanelButton::Right);
    }
}

// A question of the desk answered with its "Yes", wherever the panel puts it.
void answerYes(BootyDesk& d) {
    // A label on button 0 means "Yes" is on the left; if that label is empty, it is in the middle.
    const std::optional<BootyPanel>& asked = d.panel();
    d.answer(asked && !asked->button(0).isEmpty() ? BootyDesk::PanelButton::Left
                                                  : BootyDesk::PanelButton::Middle);
}

} // namespace

// Each branch also checks the word count, so "reset now" falls through to the failure instead of
// being taken as "reset". Only a pirate's name may have several words, joined again with spaces.
Result<> runBootyAction(Session& s, const QStringList& args) {
    BootyDesk& d = desk(s);
    const QString what = args.value(0);
    if (what == QLatin1String("add") && args.size() == 1) {
        d.addKrakenBlood();
    } else if (what == QLatin1String("pirate") && args.size() > 1) {
        d.addPirate(args.mid(1).join(QLatin1Char(' ')));
    } else if (what == QLatin1String("everyone") && args.size() == 1) {
        d.chooseSplit(PillageState::SplitMode::Everyone);
    } else if (what == QLatin1String("lastwin") && args.size() == 1) {
        d.chooseSplit(PillageState::SplitMode::LastWin);
    } else if (what == QLatin1String("restore") && args.size() == 1) {
        // The question has to be asked before it can be answered: the answer goes to the panel
        // that this call puts up.
        d.askRestore();
        answerYes(d);
    } else if (what == QLatin1String("reset") && args.size() == 1) {
        d.askResetTotals();
        answerYes(d);
    } else {
        return Failed{
            QStringLiteral("booty takes add, pirate NAME, everyone, lastwin, restore or reset")};
    }
    // Without this a notice would stay up and be met by the next action.
    closeNotice(s);
    return {};
}

// "pay fruit,gold 5 10 -" ticks fruit and gold, puts 5 and 10 in their boxes and empties the
// Kraken Blood box. With only four arguments the greedy value is left alone.
Result<> pay(Session& s, const QStringList& args) {
    if (args.size() != 4 && args.size() != 5) {
        return Failed{QStringLiteral(
            "pay takes the items (fruit,gold,kb,greedy or none) and three or four values")};
    }
    PaymentRun::Items items;
    if (args[0] != QLatin1String("none")) {
        // The list is split at each comma without trimming, so "fruit,,kb" is refused for its
        // empty item. The desk has not been touched at that point.
        for (const QString& item : args[0].split(QLatin1Char(','))) {
            if (item == QLatin1String("fruit")) {
                items.fruit = true;
            } else if (item == QLatin1String("gold")) {
                items.gold = true;
            } else if (item == QLatin1String("kb")) {
                items.krakenBlood = true;
            } else if (item == QLatin1String("greedy")) {
                items.greedy = true;
            } else {
                return Failed{QStringLiteral("pay has no item ") + item};
            }
        }
    }
    BootyDesk& d = desk(s);
    // Checked before the boxes are filled, so a refused pay leaves the values as they were.
    if (!d.canPay()) {
        return Failed{QStringLiteral("pay: the payment window is open")};
    }
    // Each value as typed into its box: the box keeps only the digits.
    const auto box = [&](int i) { return args[i] == QLatin1String("-") ? QString() : args[i]; };
    d.setValue(BootyDesk::UnitValue::Fruit, box(1));
    d.setValue(BootyDesk::UnitValue::Gold, box(2));
    d.setValue(BootyDesk::UnitValue::KrakenBlood, box(3));
    if (args.size() == 5) {
        d.setValue(BootyDesk::UnitValue::Greedy, box(4));
    }
    d.pay();
    // pay() comes first, and the left button then goes on with the ticked items. A refusal is left
    // on the panel, where closeNotice prints it.
    d.answer(BootyDesk::PanelButton::Left, items);
    closeNotice(s);
    return {};
}

Result<> copyReport(Session& s, const QStringList& args) {
    // value(1) gives an empty string when the word is missing, so the channel can be read before
    // the count is checked.
    const QString channel = args.value(1);
    if (args.size() != 2 || args[0] != QLatin1String("copy") ||
        (channel != QLatin1String("vessel") && channel != QLatin1String("officer"))) {
        return Failed{QStringLiteral("report takes copy vessel or copy officer")};
    }
    voyagereport::copyToChat(s.ctx, channel == QLatin1String("vessel")
                                        ? voyagereport::Channel::Vessel
                                        : voyagereport::Channel::Officer);
    return {};
}

// Prints one line of totals, then one line for each table row in table order. An empty table
// leaves just the totals.
void printPillage(EventPrinter& printer, const PillageState& state) {
    printer.print({QStringLiteral("totals"), QStringLiteral("victories=%1").arg(state.victories),
                   QStringLiteral("battles=%1").arg(state.battles),
                   QStringLiteral("pay=%1").arg(state.myPay),
                   QStringLiteral("chest=%1").arg(state.chest)});
    for (const PillageRow& row : state.table) {
        printer.print({QStringLiteral("pillage"), row.format()});
    }
}

} // namespace th::replay
