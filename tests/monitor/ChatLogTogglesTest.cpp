/*
 * Checks the switches of the chat viewer: time stamps, focus lock and window layout. Each toggle
 * flips a flag in the shared settings, calls the callback that has the settings written, and emits
 * changed. The layout toggle also emits placed with the new window geometry. The settings belong
 * to the same Context as the channel logs, so a flipped time stamp shows in the next posted line.
 */
#include "monitor/ChatLogToggles.h"

#include "core/Context.h"

#include "FakeClock.h"
#include "TempFolder.h"
#include "booty/PillageState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace th;

namespace {

class ChatLogTogglesTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    test::FakeClock clock;
    PillageState pillageState;
    Context ctx{ProgramFolder(dir.path()), clock, pillageState};
    // Counts the calls of the write callback. It is declared before toggles, whose lambda
    // increments it.
    int kept = 0;
    ChatLogToggles toggles{ctx.settings, [this] { ++kept; }};
};

} // namespace

TEST_F(ChatLogTogglesTest, EachToggleFlipsItsSettingHasItWrittenAndTellsTheChange) {
    struct Case {
        const char* name;
        // Wrapping each toggle in a lambda gives all three one signature, although toggleLayout
        // also needs a point. The lambdas capture nothing, so they convert to plain function
        // pointers.
        void (*toggle)(ChatLogToggles&);
        bool WindowSettings::*setting;
    };
    const Case cases[] = {
        {"time stamps", [](ChatLogToggles& t) { t.toggleTimeStamps(); },
         &WindowSettings::chatTimeStamps},
        {"focus lock", [](ChatLogToggles& t) { t.toggleFocusLock(); },
         &WindowSettings::chatFocusLock},
        {"layout", [](ChatLogToggles& t) { t.toggleLayout({}); },
         &WindowSettings::chatWindowHorizontal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This has to be a copy: a reference would change along with the toggle and the
        // comparisons would mean nothing.
        const WindowSettings before = ctx.settings;
        const int keptBefore = kept;
        QSignalSpy changed(&toggles, &ChatLogToggles::changed);
        c.toggle(toggles);
        EXPECT_EQ(ctx.settings.*c.setting, !(before.*c.setting));
        EXPECT_EQ(kept, keptBefore + 1);
        EXPECT_EQ(changed.size(), 1);
        c.toggle(toggles);
        EXPECT_EQ(ctx.settings.*c.setting, before.*c.setting);
        EXPECT_EQ(kept, keptBefore + 2);
    }
}

TEST_F(ChatLogTogglesTest, TimeStampsReachTheChannelLogsAndTheLockKeepsTheFocus) {
    clock.set(QDateTime(QDate(2026, 5, 1), QTime(9, 5, 7)));
    ctx.channels.post("THLog", "- one");
    toggles.toggleTimeStamps();
    ctx.channels.post("THLog", "- two");
    // The stamp is added when a line is posted, so the line logged before the toggle stays bare.
    EXPECT_EQ(ctx.channels.lines("THLog"), (QStringList{"- one", "[9:05:07]  - two"}));

    EXPECT_TRUE(toggles.handsBack());
    toggles.toggleFocusLock();
    EXPECT_FALSE(toggles.handsBack());
}

TEST_F(ChatLogTogglesTest, TheLayoutToggleMovesTheViewerToTheColumnOrUnderTheMainWindow) {
    QSignalSpy placed(&toggles, &ChatLogToggles::placed);
    // The expectations below depend on starting horizontal: the first toggle then gives the
    // column, and the second the place under the given point.
    ASSERT_TRUE(toggles.horizontal());
    toggles.toggleLayout(QPoint(40, 30));
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(placed[0][0].value<ChatWindowGeometry>().format(),
              ChatWindowGeometry::vertical().format());
    EXPECT_FALSE(ctx.settings.chatWindowHorizontal);

    toggles.toggleLayout(QPoint(40, 30));
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[1][0].value<ChatWindowGeometry>().format(),
              ChatWindowGeometry::horizontalBelow(QPoint(40, 30)).format());
    EXPECT_TRUE(ctx.settings.chatWindowHorizontal);
}

TEST_F(ChatLogTogglesTest, TheViewerOpensAtTheKeptPlaceElseAsTheLayoutSwitchSays) {
    // "XX" does not parse as a geometry, so opening() falls back to the layout switch.
    ctx.settings.chatWindowGeometry = QStringLiteral("XX");
    ctx.settings.chatWindowHorizontal = false;
    EXPECT_EQ(toggles.opening().format(), ChatWindowGeometry::vertical().format());
    ctx.settings.chatWindowHorizontal = true;
    EXPECT_EQ(toggles.opening().format(), ChatWindowGeometry::designed().format());

    // A kept column wins over the switch, and the switch follows it.
    ctx.settings.chatWindowGeometry = ChatWindowGeometry::vertical().format();
    EXPECT_EQ(toggles.opening().format(), ChatWindowGeometry::vertical().format());
    EXPECT_FALSE(ctx.settings.chatWindowHorizontal);
    EXPECT_EQ(kept, 0); // opening writes nothing
}
