#pragma once

#include "crew/WhoAnswer.h"
#include "platform/WindowSystem.h"

#include <QString>

#include <optional>

namespace th {

class GameInput;
class PirateTable;
class Prompter;
struct Context;

// Rebuilds the vessel list from the game itself: types "/who" into the game window, copies the
// chat history out through the clipboard (up to ten tries, each clicking a little lower) and
// replaces the vessel list with the pirates of the answer. The user's clipboard text is put back
// either way. The caller stops the monitor timer around run(): the waits let events run.
class CrewRefresh {
public:
    static constexpr int attempts = 10;

    CrewRefresh(Context& ctx, PirateTable& table, GameInput& input, Prompter& prompter)
        : ctx_(ctx), table_(table), input_(input), prompter_(prompter) {}

    // The "CrewReload" confirmation. True when the vessel list was rebuilt; false when the
    // failure notice is showing (the vessel list unchanged). Nothing is typed while the window
    // titled `gameWindowTitle` is missing or does not take the focus.
    bool run(const QString& gameWindowTitle);

private:
    // The first accepted answer, or nothing after the last attempt.
    std::optional<QString> copyAnswer(WindowId game);
    void rebuildVesselList(const who::Aboard& aboard);
    void permitEveryoneAboard();
    void fail();

    Context& ctx_;
    PirateTable& table_;
    GameInput& input_;
    Prompter& prompter_;
};

} // namespace th
