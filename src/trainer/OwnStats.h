#pragma once

#include "trainer/TaskCheck.h"

namespace th {

class PirateTable;
class StatsReader;
struct Context;

namespace course {

// Puts the signed-in pirate at the front of the stats queue as a silent entry (dropping the
// entry at index 20 of a queue longer than 20) and lets the next tick read its page.
void requestOwnStats(Context& ctx, StatsReader& reader);

// What the task checks test: the own standing and experience words from the last stats read and
// the crew rank of the own record (none without a record).
PirateStanding ownStanding(const Context& ctx, const PirateTable& table);

} // namespace course
} // namespace th
