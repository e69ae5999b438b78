#include "crew/VesselCrew.h"

#include "core/Context.h"
#include "crew/IconCodes.h"
#include "crew/ListEntries.h"
#include "crew/RecordCursor.h"
#include "database/PirateTable.h"

namespace th {

void addToVesselList(Context& ctx, PirateTable& table, const QString& name, const QString& rank,
                     bool countsJob) {
    PirateLists& lists = ctx.lists;
    lists.vesselList << name;
    if (name.contains(QLatin1Char(' '))) {
        lists.iconCodeList << lists::blankIconLine(name);
        return;
    }
    if (table.find(ctx.identity.ocean, name)) {
        if (countsJob) {
            countJob(ctx, table);
        }
        icons::storeIconCode(ctx, name, icons::iconCode(ctx, *table.current()));
        return;
    }
    // A failed store is reported by the table itself; nothing more to do here.
    std::ignore = table.create(newcomerRecord(ctx, name, rank));
    lists.iconCodeList << lists::blankIconLine(name);
}

} // namespace th
