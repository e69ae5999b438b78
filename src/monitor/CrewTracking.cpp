#include "monitor/CrewTracking.h"

#include "core/Context.h"
#include "core/Names.h"
#include "core/OptionEntries.h"
#include "crew/JobRecords.h"
#include "crew/ListEntries.h"
#include "crew/VesselCrew.h"
#include "database/PirateTable.h"
#include "monitor/BattleEvents.h"
#include "monitor/BoardingControl.h"
#include "monitor/ChatLine.h"
#include "monitor/PatternTable.h"

namespace th {

CrewTracking::CrewTracking(Context& ctx, const PatternTable& patterns, PirateTable& table,
                           BoardingControl& boarding, BattleEvents& battle)
    : ctx_(ctx), patterns_(patterns), table_(table), boarding_(boarding), battle_(battle) {}

std::optional<QString> CrewTracking::nameBeforeHas(const ChatLine& line) {
    // The first " has " ends the name: "Bob has come aboard" gives end 3 and "Bob".
    const qsizetype end = line.body.indexOf(QLatin1String(" has "));
    if (end < 0 || !isGameName(QStringView(line.body).left(end))) {
        return std::nullopt;
    }
    return line.body.left(end);
}

void CrewTracking::boarding(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::cameAboard)) {
        return;
    }
    const auto name = nameBeforeHas(line);
    if (!name) {
        return;
    }
    if (ctx_.lists.vesselList.contains(*name)) {
        line.recognised = true;
        return;
    }
    {
        const PirateTable::DisplayHold hold(table_);
        const std::optional<PirateRecord> record =
            addToVesselList(ctx_, table_, *name, QStringLiteral("Unknown"), true);
        lists::sortVesselList(ctx_.lists);
        if (record) {
            queueStatsReads(*record);
        }
    }
    ctx_.channels.post(QStringLiteral("THLog"), QStringLiteral("- Crew Add: ") + *name);
    boarding_.onBoarding(*name);
    line.recognised = true;
}

void CrewTracking::queueStatsReads(const PirateRecord& record) {
    StatsQueue& queue = ctx_.statsQueue;
    if (ctx_.ownCrew.known() && record.crew == ctx_.ownCrew.name) {
        queue.append(record.name, StatsQueue::Read::Silent);
    }
    if (ctx_.options.pillage[pillageoption::autoLoadStats] &&
        record.lastUpdate == QLatin1String("00/00/00")) {
        queue.requestFirst(record.name, StatsQueue::Read::Reported);
    }
}

void CrewTracking::departure(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::leftVessel)) {
        return;
    }
    const auto name = nameBeforeHas(line);
    if (!name) {
        return;
    }
    PirateLists& lists = ctx_.lists;
    lists::sortVesselList(lists);
    for (qsizetype i = lists.vesselList.size() - 1; i >= 0; --i) {
        if (lists.vesselList[i] == *name) {
            lists::removeVesselEntry(lists, i);
            ctx_.channels.post(QStringLiteral("THLog"), QStringLiteral("- Crew Rmv: ") + *name);
        }
    }
    battle_.noteDeparture(*name);
    boarding_.onDeparture(*name);
    line.recognised = true;
}

} // namespace th
