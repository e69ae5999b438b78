/*
 * Clears the pillage table through a BootyManager made for the call.
 */
#include "ReplayPanel.h"

#include "booty/BootyManager.h"

namespace th::replay {

void ReplayPanelServices::clearPillageTable() {
    BootyManager(ctx_).clearEverything();
}

} // namespace th::replay
