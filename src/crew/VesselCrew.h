#pragma once

#include <QString>

namespace th {

class PirateTable;
struct Context;

// Puts a pirate on the vessel list with his icon line. A name with a blank is listed with forty
// "X" and never looked up. A pirate without a record gets one (the given rank, Crew and Flag
// "Unknown", first job today) and forty "X" until his stats are read; a known pirate gets his
// icon code, and with `countJob` a job counted when he is not of the user's crew. Leaves his
// record current; the caller sorts the list.
void addToVesselList(Context& ctx, PirateTable& table, const QString& name, const QString& rank,
                     bool countJob);

} // namespace th
