#pragma once

#include "monitor/GameWindowPort.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace th {

struct OptionStore;

// The windows that dock beside the game window, as they stand: their frames, on a screen.
struct DockedWindows {
    QRect main;
    // The chat log viewer's frame, while it is open.
    std::optional<QRect> chat;
    // The damage counter is open (a closing one still counts while the others dock once more),
    // and its window's frame.
    bool damageOpen = false;
    std::optional<QRect> damage;
    QSize screen;
    // The chat log viewer is the strip under the game window rather than the column beside it.
    bool chatHorizontal = false;
};

// Where each docked window moves to; nothing for a window that stays where it is.
struct DockPlaces {
    std::optional<QPoint> main;
    std::optional<QPoint> chat;
    std::optional<QPoint> damage;
    bool operator==(const DockPlaces&) const = default;
};

// The docking the three dock options ask for: the main window left of the game window, the chat
// log viewer right of it or under it, the damage counter under it in the main window's column
// but never over the main window.
DockPlaces dockPlaces(const GameWindowPort::Frame& game, const DockedWindows& windows,
                      const OptionStore& options);

} // namespace th
