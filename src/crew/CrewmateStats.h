#pragma once

namespace th {

class PirateTable;
struct Context;

// Queues a silent stats read ("-" + name) for every member of the user's own crew on the vessel
// list whose stats are at least a week old, while the stats queue has room and does not hold
// the pirate already. The user himself is never queued.
void queueStaleCrewmates(Context& ctx, const PirateTable& table);

} // namespace th
