#pragma once

#include "crew/PanelActions.h"

namespace th {
struct Context;
}

namespace th::replay {

// What the confirmation panel reaches beyond the lists, with no window and no game: the pillage
// table is cleared, the crew refresh fails (there is no game to answer "/who"), the pirate
// change stops the replay as the monitor timer stops.
class ReplayPanelServices final : public PanelServices {
public:
    ReplayPanelServices(Context& ctx, bool& stopped) : ctx_(ctx), stopped_(stopped) {}

    void clearPillageTable() override;
    bool refreshCrew() override { return false; }
    void openCrewRoster() override {}
    void stopSingAlong() override {}
    void endYarn() override {}
    void returnToSignIn() override { stopped_ = true; }

private:
    Context& ctx_;
    bool& stopped_;
};

} // namespace th::replay
