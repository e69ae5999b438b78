// Where the docked windows go beside the game window, computed without a window.
#include "voyage/DockPlaces.h"
#include "core/OptionEntries.h"
#include "core/OptionStore.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

// The game window at (400, 100)-(1200, 700), the main window 213 x 600, the chat log viewer
// 181 x 200 and the damage counter 213 x 89 somewhere else, on a 1600 x 1000 screen.
const GameWindowPort::Frame game{400, 100, 1200, 700};

// The starting corners match none of the expected places, so a right answer has to come from the
// docking sums and not from where a window already stood.
DockedWindows standing() {
    return {QRect(0, 0, 213, 600),  QRect(10, 10, 181, 200), true,
            QRect(50, 50, 213, 89), QSize(1600, 1000),       false};
}

// Starts from a fresh store each time, so the cases differ only in these three switches.
OptionStore docking(bool main, bool chat, bool damage) {
    OptionStore options;
    options.general.set(generaloption::dockPillageWindow, main);
    options.general.set(generaloption::dockChatLogWindow, chat);
    options.general.set(generaloption::dockDamageCounter, damage);
    return options;
}

} // namespace

TEST(DockPlaces, EachDockOptionPlacesItsWindow) {
    // The standing windows changed by `change`.
    const auto standingWith = [](auto change) {
        DockedWindows w = standing();
        change(w);
        return w;
    };
    // With the counter open, the strip starts at the game's left edge, (400, 700). The counter
    // takes the column to its left: x is 400 - 213 = 187, and y is 701, one below the game's
    // bottom edge.
    const DockedWindows horizontal =
        standingWith([](DockedWindows& w) { w.chatHorizontal = true; });
    // A closed counter gets no place even though its option is on. The strip then starts further
    // left, at 400 - 213 = 187, using the column the counter would have filled.
    const DockedWindows damageClosed = standingWith([](DockedWindows& w) {
        w.chatHorizontal = true;
        w.damageOpen = false;
        w.damage.reset();
    });
    // Right of the game the chat column would end at 1200 + 181 = 1381, beyond 1300, so it is
    // moved back to 1300 - 181 = 1119 and overlaps the game.
    const DockedWindows narrowScreen =
        standingWith([](DockedWindows& w) { w.screen = QSize(1300, 1000); });
    // Under the main window the counter would end at 701 + 89 = 790, below the screen's 760. It
    // goes to 760 - 89 = 671 instead, two pixels inside the game's left edge at x = 402.
    const DockedWindows lowScreen =
        standingWith([](DockedWindows& w) { w.screen = QSize(1600, 760); });
    const struct {
        const char* what;
        OptionStore options;
        DockedWindows windows;
        DockPlaces places;
    } cases[] = {
        {"nothing docked", docking(false, false, false), standing(), {}},
        // Two pixels of the main window's frame lie under the game window's edge.
        {"the main window left of the game",
         docking(true, false, false),
         standing(),
         {QPoint(189, 100), {}, {}}},
        {"the chat column right of the game",
         docking(false, true, false),
         standing(),
         {{}, QPoint(1200, 100), {}}},
        {"the chat column kept on a narrow screen",
         docking(false, true, false),
         narrowScreen,
         {{}, QPoint(1119, 100), {}}},
        {"the chat strip under the game, beside the damage counter's column",
         docking(false, true, true),
         horizontal,
         {{}, QPoint(400, 700), QPoint(187, 701)}},
        {"the chat strip under the main window's column without the counter",
         docking(false, true, true),
         damageClosed,
         {{}, QPoint(187, 700), {}}},
        {"the counter under the docked main window",
         docking(true, false, true),
         standing(),
         {QPoint(189, 100), {}, QPoint(187, 701)}},
        {"the counter at the screen's foot when nothing else fits",
         docking(true, false, true),
         lowScreen,
         {QPoint(189, 100), {}, QPoint(402, 671)}},
    };
    // An empty expected place means that the window is not to be docked, so all three places are
    // compared in every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DockPlaces places = dockPlaces(game, c.windows, c.options);
        EXPECT_EQ(places.main, c.places.main);
        EXPECT_EQ(places.chat, c.places.chat);
        EXPECT_EQ(places.damage, c.places.damage);
    }
}
