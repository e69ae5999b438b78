/*
 * Adds one to a pirate's stored count of black listings and, once the count reaches the number set
 * in the options, puts the name on the permanent list. countBlackListing() hands its new count to
 * promoteIfRepeated(), which changes the list before saving it and rebuilding the icon codes.
 */
#include "crew/BlackListing.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "crew/IconCodes.h"
#include "crew/ListEntries.h"
#include "crew/ListFiles.h"
#include "crew/SortedLists.h"
#include "database/PirateTable.h"

#include <limits>

namespace th::blacklisting {

void promoteIfRepeated(Context& ctx, PirateTable& table, const QString& name, int blackLists) {
    bool isNumber = false;
    const int offences = ctx.options.blackListOffences.trimmed().toInt(&isNumber);
    // With "3" in the option, a count of 2 returns and 3 goes on. Text that is no number converts
    // to 0, which every count would reach, hence the isNumber test. A name already listed in any
    // case is not added again.
    if (!ctx.options.general[generaloption::permanentBlackList] || !isNumber ||
        blackLists < offences ||
        lists::sorted::contains(ctx.lists.permBlackList, name, Qt::CaseInsensitive)) {
        return;
    }
    lists::insertSorted(ctx.lists.permBlackList, name);
    ctx.channels.post(QStringLiteral("THLog"),
                      QStringLiteral("- Permanent Black List Add: ") + name);
    listfiles::save(ctx, StoredList::PermBlack);
    icons::rebuildIconCodes(ctx, table);
}

void countBlackListing(Context& ctx, PirateTable& table, const QString& name) {
    // Stays 0 for a pirate the table does not hold.
    int blackLists = 0;
    if (const std::optional<PirateRecord> found = table.find(ctx.identity.ocean, name)) {
        PirateRecord record = *found;
        // At the largest int the count stays put, as one more would overflow.
        if (record.blackLists < std::numeric_limits<int>::max()) {
            ++record.blackLists;
        }
        // A failed store is reported by the table itself; nothing more to do here.
        std::ignore = table.update(found->oceanName, record);
        blackLists = record.blackLists;
    }
    promoteIfRepeated(ctx, table, name, blackLists);
}

} // namespace th::blacklisting
