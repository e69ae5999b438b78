#include "ReplayBooty.h"

#include "Session.h"

#include "booty/BootyManager.h"

namespace th::replay {

QString runBootyAction(Session& s, const QStringList& args) {
    BootyManager manager(s.ctx);
    const QString what = args.value(0);
    QString notice;
    if (what == QLatin1String("add") && args.size() == 1) {
        notice = manager.addKrakenBlood();
    } else if (what == QLatin1String("pirate") && args.size() > 1) {
        notice = manager.addPirate(args.mid(1).join(QLatin1Char(' ')));
    } else if (what == QLatin1String("everyone") && args.size() == 1) {
        s.ctx.pillage.splitMode = PillageState::SplitMode::Everyone;
    } else if (what == QLatin1String("lastwin") && args.size() == 1) {
        s.ctx.pillage.splitMode = PillageState::SplitMode::LastWin;
    } else if (what == QLatin1String("restore") && args.size() == 1) {
        notice = manager.restore();
    } else if (what == QLatin1String("reset") && args.size() == 1) {
        manager.resetTotals();
    } else {
        return QStringLiteral("booty takes add, pirate NAME, everyone, lastwin, restore or reset");
    }
    if (!notice.isEmpty()) {
        s.printer.print({QStringLiteral("prompt"), QString(), notice});
    }
    return {};
}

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
