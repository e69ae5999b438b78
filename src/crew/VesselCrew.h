#pragma once

#include "database/PirateRecord.h"

#include <QString>

#include <optional>

namespace th {

class PirateTable;
struct Context;

// Puts a pirate on the vessel list with his icon line. A name with a blank is listed with forty
// "X" and never looked up. A pirate without a record gets one (the given rank, Crew and Flag
// "Unknown", first job today) and forty "X" until his stats are read; a known pirate gets his
// icon code, and with `countJob` a job counted when he is not of the user's crew. His record as
// it now stands (a newcomer's as it was to be stored, even when storing failed), or nothing for
// a name with a blank; the caller sorts the list.
std::optional<PirateRecord> addToVesselList(Context& ctx, PirateTable& table, const QString& name,
                                            const QString& rank, bool countJob);

} // namespace th
