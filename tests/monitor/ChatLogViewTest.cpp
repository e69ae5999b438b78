/*
 * Drives a ChatLogView, without any window, through the channel logs, the chat queue and the
 * automatic chat tables, and checks the kept form of the window geometry. A post to the logs
 * reaches the view, which either emits the line for the shown channel or marks the tab of another
 * one. Typed text goes the other way, into the chat queue, with the command of the shown channel
 * in front or replaced by an automatic message. The view registers itself as the viewer of the
 * logs when built and takes itself out when destroyed.
 */
#include "monitor/ChatLogView.h"
#include "monitor/ChatWindowGeometry.h"

#include "core/Context.h"
#include "crew/AutoChatTables.h"
#include "settings/SoundCue.h"

#include "FakeClock.h"
#include "RecordingSoundPlayer.h"
#include "TempFolder.h"
#include "booty/PillageState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace th;

namespace {

class ChatLogViewTest : public ::testing::Test {
protected:
    ChatLogViewTest() {
        cueChannelSounds(ctx, &sound);
        for (int i = 1; i <= 8; ++i) {
            ctx.options.sounds.set(i, true);
        }
    }
    // Collects the filled slots in order. Slots are numbered from 1, and empty ones are skipped,
    // so the result does not tell which slot a line was in.
    QStringList queued() const {
        QStringList out;
        for (int n = 1; n <= ChatQueue::slotCount; ++n) {
            if (!ctx.chatQueue.slot(n).isEmpty()) {
                out << ctx.chatQueue.slot(n);
            }
        }
        return out;
    }

    test::TempFolder dir;
    test::FakeClock clock;
    PillageState pillageState;
    Context ctx{ProgramFolder(dir.path()), clock, pillageState};
    test::RecordingSoundPlayer sound;
    AutoChatTables autoChat;
    QString teller = QStringLiteral("Bob");
    // The view is declared last because it uses the context, the tables and the teller name. The
    // lambda reads teller at the time of the call, so a test may change the name later.
    ChatLogView view{ctx.channels, ctx.chatQueue, &autoChat, [this] { return teller; }};
};

} // namespace

TEST_F(ChatLogViewTest, APostToAnotherChannelMarksItsTabAndSoundsThatChannel) {
    QSignalSpy appended(&view, &ChatLogView::lineAppended);
    ctx.channels.post("THLog", "- Crew Add: Bob");
    ctx.channels.post("TellLog", "Bob tells ye, \"ahoy\"");

    // Only the THLog line is appended, because that is the channel a new view shows. The tell
    // changes nothing but its tab.
    ASSERT_EQ(appended.size(), 1);
    EXPECT_EQ(appended[0][0].toString(), "- Crew Add: Bob");
    EXPECT_EQ(view.tab("THLog"), ChatLogView::Tab::Selected);
    EXPECT_EQ(view.tab("TellLog"), ChatLogView::Tab::Marked);
    EXPECT_EQ(view.tab("SpeakLog"), ChatLogView::Tab::Plain);
    // The shown log is silent; the other channel plays its own sound, not the fall-back.
    ASSERT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played[0].endsWith("Sounds/Chat-Tell.wav"));

    // The user's own line marks the tab but sounds nothing.
    ctx.channels.ownLine = true;
    ctx.channels.post("OfficerLog", "Zegel says, \"hi\"");
    EXPECT_EQ(view.tab("OfficerLog"), ChatLogView::Tab::Marked);
    EXPECT_EQ(sound.played.size(), 1);
}

TEST_F(ChatLogViewTest, SwitchingChannelsShowsTheNewLogAndClearsItsMark) {
    ctx.channels.post("TellLog", "one");
    ctx.channels.post("TellLog", "two");
    // TellLog is marked by now. Going through SpeakLog first also shows that a channel that is
    // left returns to a plain tab.
    view.selectChannel("SpeakLog");
    view.selectChannel("TellLog");

    EXPECT_EQ(view.viewCode(), "TellLog");
    EXPECT_EQ(view.tab("SpeakLog"), ChatLogView::Tab::Plain);
    EXPECT_EQ(view.tab("THLog"), ChatLogView::Tab::Plain);
    EXPECT_EQ(view.tab("TellLog"), ChatLogView::Tab::Selected);
    EXPECT_EQ(view.shownLines(), QStringList({"one", "two"}));

    // Emptying the logs takes the marks away.
    ctx.channels.post("OtherLog", "x");
    // The spy is created after the channel switches, so that it counts only the redraw caused by
    // clear().
    QSignalSpy redrawn(&view, &ChatLogView::viewChanged);
    ctx.channels.clear();
    EXPECT_EQ(view.tab("OtherLog"), ChatLogView::Tab::Plain);
    EXPECT_EQ(view.tab("TellLog"), ChatLogView::Tab::Selected);
    EXPECT_EQ(redrawn.size(), 1);
    EXPECT_TRUE(view.shownLines().isEmpty());

    view.showAddresses();
    EXPECT_EQ(view.viewCode(), "URL");
    EXPECT_EQ(view.tab("TellLog"), ChatLogView::Tab::Plain);
    EXPECT_TRUE(view.shownLines().isEmpty());
    // While the addresses show, every channel that gets a line is marked.
    ctx.channels.post("THLog", "- note");
    EXPECT_EQ(view.tab("THLog"), ChatLogView::Tab::Marked);
}

// The picture depends on the log, the state and whether the tab is pressed. Plain and selected
// tabs have a pressed picture of their own: OtherLog selected is 27, but 13 while pressed.
TEST_F(ChatLogViewTest, TabPicturesFollowTheStrip) {
    using T = ChatLogView::Tab;
    const struct {
        const char* log;
        T state;
        bool pressed;
        int picture;
    } cases[] = {
        {"THLog", T::Plain, false, 0},        {"THLog", T::Plain, true, 1},
        {"THLog", T::Marked, false, 14},      {"THLog", T::Selected, false, 21},
        {"OtherLog", T::Plain, false, 12},    {"OtherLog", T::Marked, false, 20},
        {"OtherLog", T::Selected, true, 13},  {"OtherLog", T::Selected, false, 27},
        {"GreeterLog", T::Plain, false, 28},  {"GreeterLog", T::Plain, true, 29},
        {"GreeterLog", T::Marked, false, 30}, {"GreeterLog", T::Selected, false, 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatLogView::tabPicture(c.log, c.state, c.pressed), c.picture) << c.log;
    }
}

TEST_F(ChatLogViewTest, TypedLinesCarryTheChannelsCommand) {
    // THLog, SpeakLog and the address view add no command, so their text gets just the leading
    // bar. TellLog takes the name from the teller callback, which makes "hello" into "|/tell Bob
    // hello".
    const struct {
        const char* view;
        const char* queued;
    } cases[] = {
        {"THLog", "|hello"},         {"SpeakLog", "|hello"},
        {"URL", "|hello"},           {"TellLog", "|/tell Bob hello"},
        {"OfficerLog", "|/o hello"}, {"FOfficerLog", "|/fo hello"},
        {"RoyaltyLog", "|/r hello"}, {"GreeterLog", "|/greeter hello"},
        {"OtherLog", "|/em hello"},
    };
    for (const auto& c : cases) {
        ctx.chatQueue.clear();
        // The address list is no channel log, so it is opened by its own call and not by
        // selectChannel.
        if (QLatin1String(c.view) == QLatin1String("URL")) {
            view.showAddresses();
        } else {
            view.selectChannel(c.view);
        }
        EXPECT_TRUE(view.type("hello"));
        EXPECT_EQ(queued(), QStringList{c.queued}) << c.view;
    }
    ctx.chatQueue.clear();
    // Empty input is refused: type() returns false and the queue stays as it was.
    EXPECT_FALSE(view.type(""));
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(ChatLogViewTest, AutoChatCommandsPressTheirButtonAndQueueNothingElse) {
    // Both indexes count from 0: letter index 2 answers to /cc, and main row 1 answers to /2.
    autoChat.setLetterMessage(2, "Fair winds!");
    autoChat.setMainRow(1, "Two", "All hands!");
    const struct {
        const char* typed;
        QStringList queued;
    } cases[] = {
        {"/cc please", {"Fair winds!"}}, {"/CC", {"Fair winds!"}},
        {"/2", {"All hands!"}},          {"/aa", {}}, // a button without a message says nothing
        {"/ab hello", {"|/ab hello"}},   {"/5 hello", {"|/5 hello"}},
    };
    for (const auto& c : cases) {
        ctx.chatQueue.clear();
        view.type(c.typed);
        EXPECT_EQ(queued(), c.queued) << c.typed;
    }
}

TEST_F(ChatLogViewTest, AddressLinesShowTheSlotsAndOpenThemSafely) {
    auto lines = view.addressLines();
    // With no links, the first line carries the notice and the other lines stay hidden. Opening
    // the empty slot gives an empty QUrl.
    EXPECT_EQ(lines[0].text, "No Addresses Found.");
    EXPECT_EQ(lines[0].colour, "white");
    EXPECT_FALSE(lines[1].shown);
    EXPECT_TRUE(view.openAddress(0).isEmpty());

    ctx.channels.addLink("Bob", "www.example.org/map", "green");
    ctx.channels.addLink("Ann", "ann@example.org", "yellow");
    // This link still takes up a line in the list; it is refused only when it is opened.
    ctx.channels.addLink("Eve", "file:///etc/passwd", "green");
    lines = view.addressLines();
    EXPECT_EQ(lines[0].text, "[ Bob ] : www.example.org/map");
    EXPECT_EQ(lines[1].colour, "yellow");
    EXPECT_TRUE(lines[2].shown);
    EXPECT_FALSE(lines[3].shown);

    // A web address opens and turns red, and opens again when clicked again.
    EXPECT_EQ(view.openAddress(0), QUrl("http://www.example.org/map"));
    EXPECT_EQ(view.addressLines()[0].colour, "red");
    EXPECT_EQ(view.openAddress(0), QUrl("http://www.example.org/map"));
    EXPECT_EQ(view.openAddress(1), QUrl("mailto:ann@example.org"));
    EXPECT_EQ(view.addressLines()[1].colour, "yellow");
    // Only web and mail addresses leave the program.
    EXPECT_TRUE(view.openAddress(2).isEmpty());
    EXPECT_TRUE(view.openAddress(3).isEmpty());
}

TEST_F(ChatLogViewTest, TheViewerLeavesTheLogsWhenDestroyed) {
    {
        // The second view takes the place of the fixture's view as viewer. It is built without
        // automatic chat tables and with an empty teller function.
        ChatLogView second(ctx.channels, ctx.chatQueue, nullptr, {});
        EXPECT_EQ(ctx.channels.viewer(), &second);
    }
    // The earlier view is not put back. With no viewer left, the tell below plays the fall-back
    // sound instead of Chat-Tell.wav.
    EXPECT_EQ(ctx.channels.viewer(), nullptr);
    ctx.channels.post("TellLog", "tell");
    ASSERT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played[0].endsWith("Sounds/Chat-TH.wav"));
}

TEST(ChatWindowGeometryTest, KeptLineRoundTripsAndBadLinesLeaveTheDesign) {
    const ChatWindowGeometry g{QRect(20, 600, 1016, 89), QRect(0, 0, 181, 89),
                               QRect(181, 0, 835, 89)};
    // Each rectangle is written as top, left, width and height, so QRect(20, 600, 1016, 89)
    // becomes 600^20^1016^89. The window comes first, then the two panels, and every number ends
    // with a caret.
    EXPECT_EQ(g.format(), "600^20^1016^89^0^0^181^89^0^181^835^89^");
    const auto back = ChatWindowGeometry::parse(g.format());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->window, g.window);
    EXPECT_EQ(back->logPanel, g.logPanel);
    EXPECT_TRUE(back->horizontal());
    EXPECT_FALSE(ChatWindowGeometry::vertical().horizontal());
    // The x of the point is kept and 625 is added to its y: 5 becomes 630.
    EXPECT_EQ(ChatWindowGeometry::horizontalBelow(QPoint(10, 5)).window.topLeft(), QPoint(10, 630));

    // The third line has too few fields, and the last has all twelve but no numbers in them.
    for (const char* bad : {"", "XX", "1^2^3^", "a^b^c^d^e^f^g^h^i^j^k^l^"}) {
        EXPECT_FALSE(ChatWindowGeometry::parse(bad)) << bad;
    }
}
