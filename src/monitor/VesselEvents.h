#pragma once

#include "monitor/BattleEvents.h"
#include "monitor/BoardingControl.h"
#include "monitor/CrewTracking.h"

namespace th {

// The tick's handlers for what happens aboard: crew tracking, boarding control and the battle
// events, wired to one another.
struct VesselEvents {
    VesselEvents(Context& ctx, const PatternTable& patterns, PirateTable& table, ShownPirate& shown,
                 BootyRecords& booty, Prompter& prompter, SoundPlayer* sound)
        : boarding(ctx, patterns, table, shown, sound),
          battle(ctx, patterns, table, booty, prompter, sound),
          crew(ctx, patterns, table, boarding, battle) {}

    BoardingControl boarding;
    BattleEvents battle;
    CrewTracking crew;
};

} // namespace th
