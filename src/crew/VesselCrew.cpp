/*
 * Puts a name on the vessel list and gives it an icon line, by one of three ways out: a name with
 * a blank, a pirate with a record, or a newcomer whose record is made here.
 */
#include "crew/VesselCrew.h"

#include "core/Context.h"
#include "crew/IconCodes.h"
#include "crew/JobRecords.h"
#include "crew/ListEntries.h"
#include "database/PirateTable.h"

namespace th {

std::optional<PirateRecord> addToVesselList(Context& ctx, PirateTable& table, const QString& name,
                                            const QString& rank, bool countsJob) {
    PirateLists& lists = ctx.lists;
    lists.vesselList << name;
    if (name.contains(QLatin1Char(' '))) {
        lists.iconCodeList << lists::blankIconLine(name);
        return std::nullopt;
    }
    if (std::optional<PirateRecord> record = table.find(ctx.identity.ocean, name)) {
        if (countsJob) {
            record = countJob(ctx, table, *record);
        }
        // Worked out after the job is counted, so the icon code comes from the updated record.
        icons::storeIconCode(ctx, name, icons::iconCode(ctx, *record));
        return record;
    }
    lists.iconCodeList << lists::blankIconLine(name);
    PirateRecord newcomer = newcomerRecord(ctx, name, rank);
    // A failed store is reported by the table itself; the newcomer is handled as he came.
    std::ignore = table.create(newcomer);
    return newcomer;
}

} // namespace th
