/*
 * Works out where the main window, the chat log viewer and the damage counter should stand beside
 * the game window, without moving them itself. The main window is placed first, because the damage
 * counter has to avoid it where it will be, not where it is now. A place is given only when the
 * window's dock option is on and, for the other two, the window is there.
 */
#include "voyage/DockPlaces.h"

#include "core/OptionEntries.h"
#include "core/OptionStore.h"

#include <algorithm>

namespace th {

namespace {

int atLeast0(int v) {
    return std::max(0, v);
}

// Below the game window in the main window's column, but never over the main window: below it
// when the main window reaches further down; else below the game window, else left of the main
// window; as a last resort at the screen's foot beside the main window.
QPoint damagePlace(const QRect& gameWindow, const QRect& mainWindow, const QSize& size,
                   const QSize& screen) {
    const QRect screenRect(QPoint(0, 0), screen);
    const int gameBottom = gameWindow.top() + gameWindow.height();
    // Tried in order; the first corner that keeps the whole counter on the screen and off the main
    // window wins. QRect::bottom() is the last row inside, hence the + 1: with the game window
    // ending at 700 and the main window's last row at 799, the first candidate starts at 800.
    const QPoint candidates[] = {
        {std::max(0, gameWindow.left() - mainWindow.width()),
         std::max(gameBottom, mainWindow.bottom() + 1)},
        {gameWindow.left(), gameBottom},
        {mainWindow.left() - size.width(), gameWindow.top()},
    };
    for (const QPoint& corner : candidates) {
        const QRect place(corner, size);
        if (screenRect.contains(place) && !place.intersects(mainWindow)) {
            return corner;
        }
    }
    return {std::min(mainWindow.right() + 1, screen.width() - size.width()),
            screen.height() - size.height()};
}

} // namespace

DockPlaces dockPlaces(const GameWindowPort::Frame& game, const DockedWindows& windows,
                      const OptionStore& options) {
    const auto& general = options.general;
    const QSize& screen = windows.screen;
    const int mainWidth = windows.main.width();
    DockPlaces places;
    QRect main = windows.main;
    if (general[generaloption::dockPillageWindow]) {
        // The + 2 lets the frames overlap by two pixels: a game window at 500 and a main width of
        // 300 give 202. Near the screen's left edge the result stops at 0.
        places.main = QPoint(atLeast0(game.left - mainWidth + 2), atLeast0(game.top));
        main.moveTopLeft(*places.main);
    }
    const bool dockDamage = general[generaloption::dockDamageCounter] && windows.damageOpen;
    if (general[generaloption::dockChatLogWindow] && windows.chat) {
        const QRect& f = *windows.chat;
        if (windows.chatHorizontal) {
            // A docked damage counter needs the main window's column, so the strip then starts at
            // the game window's left edge instead of reaching under that column.
            const int left = dockDamage ? game.left : game.left - mainWidth;
            // On a screen 1080 high, a strip of 150 goes under a game window ending at 900; with
            // one ending at 950 it would reach 1100, so it moves up to 930.
            const int top = game.bottom + f.height() < screen.height()
                                ? game.bottom
                                : screen.height() - f.height();
            places.chat = QPoint(atLeast0(left), top);
        } else {
            const int left =
                game.right + f.width() < screen.width() ? game.right : screen.width() - f.width();
            places.chat = QPoint(left, atLeast0(game.top));
        }
    }
    if (dockDamage && windows.damage) {
        places.damage =
            damagePlace(QRect(QPoint(game.left, game.top), QPoint(game.right, game.bottom)), main,
                        windows.damage->size(), screen);
    }
    return places;
}

} // namespace th
