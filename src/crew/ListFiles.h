#pragma once

#include <QString>

namespace th {

class PirateTable;
struct Context;

// The five stored lists and their files in the ListFolder: one entry a line, CR LF, rewritten
// whole and atomically after each change, by the context's file writer.
enum class StoredList { Gold, Black, PermBlack, CrewGold, CrewBlack };

namespace listfiles {

// Users/UniversalPirate_All while Universal Pirate is on, else the pirate's profile folder.
QString listFolder(const Context& ctx);
// "GoldList.txt", "BlackList.txt", "PermBlackList.txt", "CrewGoldList.txt", "CrewBlackList.txt".
QString fileName(StoredList list);

// Marks the list's file to be rewritten from memory, as the list stands when the writer's round
// goes. A file that cannot be written leaves the old one whole and posts "- Unable to save " +
// file name to THLog.
void save(Context& ctx, StoredList list);
// All five, gold list first (the pirate change does this).
void saveAll(Context& ctx);

// Loads the five lists of the signed-in pirate: the black and gold lists as they stand (a missing
// file gives an empty list and is written at once), the crew and permanent lists with their
// header (written at once when missing or empty), then sorts them and, when "Remove pirates from
// black list" is on, expires old black list entries and rewrites "BlackList.txt".
void load(Context& ctx, const PirateTable& table);

// Removes the black list entries whose pirate's last offence is at least BlackListDays days
// before today; an entry without a record or offence date counts from 2000/01/01. A
// BlackListDays that is not a whole number expires nothing.
void expireBlackList(Context& ctx, const PirateTable& table);

} // namespace listfiles
} // namespace th
