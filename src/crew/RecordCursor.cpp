/*
 * Guards the table's place while records change, and fills in the job fields of a record. The
 * ocean and name copied on construction are looked up again on destruction, so a RecordCursor must
 * live until the changes it covers are done.
 */
#include "crew/RecordCursor.h"

#include "core/Context.h"
#include "database/PirateTable.h"

#include <limits>

namespace th {

RecordCursor::RecordCursor(PirateTable& table) : table_(table) {
    table_.holdDisplay(true);
    if (const PirateRecord* current = table_.current()) {
        ocean_ = current->ocean;
        name_ = current->name;
        had_ = true;
    }
}

RecordCursor::~RecordCursor() {
    if (had_) {
        // Looked up before the hold is released, because releasing the last hold can emit
        // recordsChanged. Without a current record at the start there is nothing to return to.
        table_.find(ocean_, name_);
    }
    table_.holdDisplay(false);
}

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

void countJob(const Context& ctx, PirateTable& table) {
    const PirateRecord* current = table.current();
    if (!current || current->crew == ctx.ownCrew.name) {
        return;
    }
    PirateRecord record = *current;
    if (record.firstJob == QLatin1String("00/00/00")) {
        record.firstJob = ctx.todayStamp;
    }
    record.lastJob = ctx.todayStamp;
    // The total stays at the largest int, since one more would overflow.
    if (record.jobTotal < std::numeric_limits<int>::max()) {
        ++record.jobTotal;
    }
    // A failed store is reported by the table itself; nothing more to do here.
    std::ignore = table.update(record);
}

} // namespace th
