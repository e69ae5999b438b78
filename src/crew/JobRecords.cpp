/*
 * Builds the starting record for a new pirate, leaving the caller to store it, and counts a
 * further job on an existing record, storing that itself.
 */
#include "crew/JobRecords.h"

#include "core/Context.h"
#include "database/PirateTable.h"

#include <limits>

namespace th {

PirateRecord newcomerRecord(const Context& ctx, const QString& name, const QString& rank) {
    PirateRecord record = PirateRecord::make(ctx.identity.ocean, name);
    record.rank = rank;
    record.crew = QStringLiteral("Unknown");
    record.flag = QStringLiteral("Unknown");
    record.firstJob = ctx.todayStamp;
    record.lastJob = ctx.todayStamp;
    record.jobTotal = 1;
    return record;
}

PirateRecord countJob(const Context& ctx, PirateTable& table, const PirateRecord& record) {
    // Members of the user's own crew are not counted; their record comes back unchanged and
    // nothing is stored.
    if (record.crew == ctx.ownCrew.name) {
        return record;
    }
    PirateRecord counted = record;
    if (counted.firstJob == QLatin1String("00/00/00")) {
        counted.firstJob = ctx.todayStamp;
    }
    counted.lastJob = ctx.todayStamp;
    // Stops at the largest int, since going past it would be undefined behaviour.
    if (counted.jobTotal < std::numeric_limits<int>::max()) {
        ++counted.jobTotal;
    }
    // A failed store is reported by the table itself; the record then stands as it was.
    return table.update(record.oceanName, counted) ? counted : record;
}

} // namespace th
