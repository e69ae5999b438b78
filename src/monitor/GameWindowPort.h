#pragma once

#include <QString>

#include <optional>

namespace th {

// The game window as the tick sees it and the windows docked beside it; the window layer
// implements it.
class GameWindowPort {
public:
    struct Frame {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    virtual ~GameWindowPort() = default;
    // Looks the top-level window with exactly this title up and keeps it as the game window;
    // false when there is none.
    virtual bool locate(const QString& title) = 0;
    // The frame of the game window found by the last locate().
    virtual std::optional<Frame> frame() const = 0;
    // Moves the docked windows (pillage, chat log, damage counter, as their options say) beside
    // the game window's frame.
    virtual void dockBeside(const Frame& game) = 0;
};

} // namespace th
