#pragma once

#include "FakeClock.h"
#include "TempFolder.h"

#include "battle/DamageCounter.h"
#include "booty/PillageState.h"
#include "core/Context.h"
#include "monitor/JobRequests.h"
#include "monitor/PatternTable.h"

namespace th::test {

// What the options are edited over: a context on a temporary program folder, the job requests
// that auto jobbing runs through and the damage counter the damage options preview.
struct OptionsParts {
    TempFolder folder;
    FakeClock clock;
    PillageState pillageState;
    Context ctx{ProgramFolder(folder.path()), clock, pillageState};
    PatternTable patterns;
    JobRequests jobs{ctx, patterns};
    DamageCounter counter{ctx.reference};
};

} // namespace th::test
