#pragma once

#include <QString>

namespace th {

class PirateTable;
struct Context;

namespace blacklisting {

// A pirate reached the black list once more: with "Add pirates to permanent black list after" on
// and at least BlackListOffences listings on record, he goes onto the permanent list, once
// (posted, "PermBlackList.txt" written, icon codes rebuilt). A BlackListOffences that is not a
// whole number promotes nobody.
void promoteIfRepeated(Context& ctx, PirateTable& table, const QString& name, int blackLists);

// Counts a black listing in the pirate's record (when there is one) and promotes as above.
void countBlackListing(Context& ctx, PirateTable& table, const QString& name);

} // namespace blacklisting
} // namespace th
