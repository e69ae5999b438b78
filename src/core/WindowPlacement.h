#pragma once

#include <QList>
#include <QRect>

namespace th::placement {

// `window` moved so that it lies wholly inside `screen`, made smaller only where it is larger
// than the screen (never below `minimum`).
QRect fitOnScreen(const QRect& window, const QRect& screen, const QSize& minimum = {});

// Where a window of `size` opens when it has no remembered place: a spot on `screen` that covers
// none of `keepClear` (the main window, the game's chat, the windows already open), the one
// nearest `near`; when every spot covers one, the spot covering the least of them.
QRect openingPlace(const QSize& size, const QRect& screen, const QList<QRect>& keepClear,
                   const QPoint& near);

// The part of the game client's window that holds its chat panel and chat box: the lower third
// of the window, at least the lowest 250 pixels, across its width.
QRect gameChatArea(const QRect& gameWindow);

} // namespace th::placement
