#include "core/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace th::placement;

namespace {

const QRect screen(0, 0, 1600, 1000);

// A window is brought wholly on screen, keeping its size where it fits and its top left corner
// (its title bar) where it does not; it never shrinks below its smallest size.
TEST(WindowPlacement, EveryWindowIsBroughtWhollyOnScreen) {
    const struct {
        QRect window;
        QSize minimum;
        QRect fitted;
    } cases[] = {
        {{100, 100, 200, 300}, {}, {100, 100, 200, 300}},      // on screen already
        {{1500, 900, 200, 300}, {}, {1400, 700, 200, 300}},    // off the right and bottom
        {{-300, -50, 200, 300}, {}, {0, 0, 200, 300}},         // off the left and top
        {{3000, 2000, 2000, 1200}, {}, {0, 0, 1600, 1000}},    // larger than the screen
        {{10, 10, 2000, 1200}, {1700, 0}, {0, 0, 1700, 1000}}, // no smaller than its minimum
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitOnScreen(c.window, screen, c.minimum), c.fitted) << c.window.x();
    }
    // A second screen to the right is a screen like any other.
    EXPECT_EQ(fitOnScreen({3300, 10, 200, 300}, QRect(1600, 0, 1600, 1000)),
              QRect(3000, 10, 200, 300));
}

// A new window covers neither the main window nor the game's chat nor a window already open,
// and opens as near the main window as that allows.
TEST(WindowPlacement, ANewWindowCoversNoneOfWhatIsKeptClear) {
    const QRect main(0, 0, 221, 634);
    const QRect game(399, 0, 802, 810);
    const QRect chat = gameChatArea(game);
    EXPECT_EQ(chat, QRect(399, 540, 802, 270));

    // Beside the main window the booty manager would cover the chat: it opens beside the
    // game's chat, level with the main window.
    const QRect booty = openingPlace({215, 643}, screen, {main, chat}, main.topRight());
    EXPECT_FALSE(booty.intersects(main));
    EXPECT_FALSE(booty.intersects(chat));
    EXPECT_EQ(booty.topLeft(), QPoint(1201, 0));
    // A small window fits beside the main window.
    EXPECT_EQ(openingPlace({150, 300}, screen, {main, chat}, main.topRight()).topLeft(),
              QPoint(221, 0));

    // A wide, low window finds the free strip below the game's chat.
    const QRect log = openingPlace({1016, 89}, screen, {main, chat, booty}, main.topRight());
    EXPECT_FALSE(log.intersects(main));
    EXPECT_FALSE(log.intersects(chat));
    EXPECT_FALSE(log.intersects(booty));
    EXPECT_TRUE(screen.contains(log));

    // With no room anywhere it covers the least it can, on screen.
    const QRect full(0, 0, 1600, 900);
    const QRect big = openingPlace({800, 200}, screen, {full}, {0, 0});
    EXPECT_TRUE(screen.contains(big));
    EXPECT_EQ(big.bottom(), screen.bottom());
}

// A small game window's chat is the whole window; a tall one's its lower third.
TEST(WindowPlacement, TheGameChatIsTheLowerPartOfTheGameWindow) {
    EXPECT_EQ(gameChatArea({0, 0, 800, 200}), QRect(0, 0, 800, 200));
    EXPECT_EQ(gameChatArea({0, 0, 800, 1200}), QRect(0, 800, 800, 400));
}

} // namespace
