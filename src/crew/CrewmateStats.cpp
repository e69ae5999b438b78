/*
 * Compares the date stamps of own-crew pirates aboard with today's stamp and asks the stats queue
 * to read the old ones again.
 */
#include "crew/CrewmateStats.h"

#include "core/Context.h"
#include "database/PirateTable.h"

#include <algorithm>

namespace th {

namespace {

constexpr qint64 staleDays = 7;

// "yy/mm/dd" as a date of this century; 2000-01-01 for "00/00/00", nothing or an unreadable text.
QDate stampDate(const QString& stamp) {
    const QDate date = QDate::fromString(QStringLiteral("20") + stamp, u"yyyy/MM/dd");
    return date.isValid() ? date : QDate(2000, 1, 1);
}

bool crewmate(const OwnCrew& crew, const QString& name) {
    return std::any_of(crew.rankRosters.begin(), crew.rankRosters.end(),
                       [&](const QStringList& roster) { return roster.contains(name); });
}

} // namespace

void queueStaleCrewmates(Context& ctx, const PirateTable& table) {
    StatsQueue& queue = ctx.statsQueue;
    const QDate today = stampDate(ctx.todayStamp);
    for (const QString& name : std::as_const(ctx.lists.vesselList)) {
        // The queue is asked anew for each name, because requests made earlier in this loop change
        // what it accepts.
        if (!crewmate(ctx.ownCrew, name) || name == ctx.identity.name || !queue.accepts(name)) {
            continue;
        }
        const auto record = table.find(ctx.identity.ocean, name);
        // No record gives an empty stamp, read as 2000-01-01 and so long stale. With today
        // 24/05/10, a stamp of 24/05/03 is 7 days old and queued; 24/05/04 is not.
        if (stampDate(record ? record->lastUpdate : QString()).daysTo(today) >= staleDays) {
            queue.requestLast(name, StatsQueue::Read::Silent);
        }
    }
}

} // namespace th
