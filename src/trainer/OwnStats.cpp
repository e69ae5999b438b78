/*
 * Asks for a fresh read of the signed-in pirate's stats and gathers the results for the task
 * checks.
 */
#include "trainer/OwnStats.h"

#include "core/Context.h"
#include "database/PirateTable.h"
#include "web/StatsReader.h"

namespace th::course {

void requestOwnStats(Context& ctx, StatsReader& reader) {
    ctx.statsQueue.putFirst(ctx.identity.name, StatsQueue::Read::Silent);
    reader.setPacing(0);
}

PirateStanding ownStanding(const Context& ctx, const PirateTable& table) {
    PirateStanding pirate{ctx.ownStandings, ctx.ownExperience, std::nullopt};
    // Without an own record the rank stays unset, which the rank check lets pass.
    if (const std::optional<PirateRecord> own = table.find(ctx.identity.ocean, ctx.identity.name)) {
        pirate.rank = own->rank;
    }
    return pirate;
}

} // namespace th::course
