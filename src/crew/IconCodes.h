#pragma once

#include "database/PirateRecord.h"

#include <QString>

namespace th {

class PirateTable;
struct Context;

namespace icons {

constexpr int codeLength = 40;

// The 40-character icon code of a pirate: twenty two-character slots of picture numbers ("01"
// gold list, "00" black list, "34" hearty, "02" All Duty, then the puzzles), "XX" for empty,
// ordered by the icon positions or by standing as the options say.
QString iconCode(const Context& ctx, const PirateRecord& record);

// Stores the code of the name's vessel list entry: replaces the icon line of that name, or
// inserts one at the entry's place so line k stays with entry k. Nothing when the name is not
// aboard.
void storeIconCode(Context& ctx, const QString& name, const QString& code);

// Builds every icon line anew from the vessel list, creating a record for each pirate that has
// none (its line then has forty "X", as has every entry with a blank). The table announces the
// records it created once, when done.
void rebuildIconCodes(Context& ctx, PirateTable& table);

} // namespace icons
} // namespace th
