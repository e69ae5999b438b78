#pragma once

#include "platform/WindowSystem.h"

namespace th {

// Where the game client's window is now: the running program's one look-up of it, by the title
// the signed-in pirate's game window has. 0 when there is none.
class GameWindowLookup {
public:
    virtual ~GameWindowLookup() = default;
    virtual WindowId findGameWindow() const = 0;
};

} // namespace th
