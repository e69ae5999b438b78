/*
 * Drives whole ticks of the program against fakes for the clock, the chat lines, the game window,
 * the typing and the prompts, then checks what each tick left behind. Options, queues and notices
 * live on in ctx from one tick to the next, so the order of ticks within a test is part of what it
 * checks. The web fixture adds page reads from a local server; since a read outlasts the tick that
 * starts it, tickAndRead waits for its end. Link cutting is also tested alone, without a tick.
 */
#include "monitor/MonitorTick.h"

#include "core/OptionEntries.h"
#include "monitor/LinkCatcher.h"
#include "platform/qt/QtWeb.h"
#include "settings/SoundCue.h"
#include "web/CrewRoster.h"
#include "web/StatsReader.h"

#include "Program.h"
#include "RecordingChannelViewer.h"
#include "StatsQueueEntries.h"
#include "YowebServer.h"

#include "FetchPage.h"
#include "booty/PillageState.h"

#include <gtest/gtest.h>

#include <QTimer>

using namespace th;

namespace {

// The tick of a signed-in program for Me of Emerald, nobody aboard.
class MonitorTickTest : public ::testing::Test {
protected:
    // Posts are cleared first, so the result is this tick's alone. Nothing else is reset: what
    // earlier ticks queued, asked or counted is still there for the next call.
    QStringList tickWith(const QStringList& lines) {
        program.posts.clear();
        program.run(lines);
        return program.posts;
    }

    test::FakeClock clock{QDateTime(QDate(2024, 1, 6), QTime(19, 0, 0))};
    test::Program program{QStringLiteral("Me"), clock};
    Context& ctx = program.ctx;
    test::TempFolder& dir = program.dir;
    test::FedLines& source = program.source;
    test::RecordingTyper& typer = program.typer;
    test::FakeGameWindow& gameWindow = program.gameWindow;
    test::RecordingPrompter& prompter = program.panel;
};

} // namespace

TEST_F(MonitorTickTest, RoutesEachLineToItsChannels) {
    // Posts read channel, tab, text with the stamp cut, in the order they are made. A stamped line
    // without text still posts an empty one to SpeakLog, while date lines and a wholly empty line
    // post nothing.
    const struct {
        const char* raw;
        QStringList posts;
    } cases[] = {
        {"[19:00:01] Bob says, \"ahoy\"", {"SpeakLog\tBob says, \"ahoy\""}},
        {"[19:00:01] Bob crew chats, \"ahoy\".", {"SpeakLog\tBob crew chats, \"ahoy\"."}},
        {"[19:00:01] Bob officer chats, \"x\"", {"OfficerLog\tBob officer chats, \"x\""}},
        {"[19:00:01] Bob flag officer chats, \"x\"",
         {"FOfficerLog\tBob flag officer chats, \"x\""}},
        {"[19:00:01] Bob tells ye, \"job me\"", {"TellLog\tBob tells ye, \"job me\""}},
        {"[19:00:01] Bob whispers to ye, \"x tells ye, \"y\"",
         {"TellLog\tBob whispers to ye, \"x tells ye, \"y\"",
          "TellLog\tBob whispers to ye, \"x tells ye, \"y\""}},
        {"[19:00:01] Feisty Agatha tells ye, \"x\"", {"OtherLog\tFeisty Agatha tells ye, \"x\""}},
        {"[19:00:01] Ann flag royalty chats, \"x\"", {"RoyaltyLog\tAnn flag royalty chats, \"x\""}},
        {"[19:00:01] Ann greeter chats, \"x\"", {"GreeterLog\tAnn greeter chats, \"x\""}},
        // The crew tracking reports the boarding; the line itself is no speech.
        {"[19:00:01] Bob has come aboard.",
         {"THLog\t- Crew Add: Bob", "OtherLog\tBob has come aboard."}},
        {"[19:00:01] Bob global chats, \"x\"", {"SpeakLog\tBob global chats, \"x\""}},
        {"===== 2024/01/06 =====", {}},
        {"====== 2024/1/6 ======", {}},
        {"====== 2024/12/6 ======", {}},
        {"===== 2024/1/16 =====", {}},
        // The game's own lines that are no speech, and an emote that is.
        {"[19:00:01] Yer hearty, Bob, has logged on.",
         {"OtherLog\tYer hearty, Bob, has logged on."}},
        {"[19:00:01] Yer crew member Bob has logged on.",
         {"OtherLog\tYer crew member Bob has logged on."}},
        {"[19:00:01] Ye told Bob, \"aye\"", {"TellLog\tYe told Bob, \"aye\""}},
        {"[19:00:01] Seajay-East swings a devious blow against Dizzy Carter, jarring some treasure "
         "loose!",
         {"OtherLog\tSeajay-East swings a devious blow against Dizzy Carter, jarring some "
          "treasure loose!"}},
        {"[19:00:01] Bob shrugs", {"SpeakLog\tBob shrugs"}},
        {"[19:00:01] ", {"SpeakLog\t"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tickWith({QString::fromLatin1(c.raw)}), c.posts) << c.raw;
    }
}

TEST_F(MonitorTickTest, OwnLinesRingNoChannelSound) {
    test::RecordingSoundPlayer sound;
    test::RecordingChannelViewer viewer;
    cueChannelSounds(ctx, &sound);
    ctx.channels.setViewer(&viewer);
    ctx.options.sounds.set(soundoption::tellChat, true);
    // Both lines go to TellLog, so the channel alone cannot decide the sound. The first check has
    // to stand before the second tick, or a ring for the own line would only show as a count of
    // two.
    tickWith({"[19:00:01] Ye told Bob, \"hi\""});
    EXPECT_TRUE(sound.played.isEmpty());
    tickWith({"[19:00:02] Bob tells ye, \"hi\""});
    ASSERT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played.first().endsWith("/Sounds/Chat-Tell.wav"));
}

TEST_F(MonitorTickTest, CatchesLinksOfOtherPiratesOnly) {
    tickWith({"[19:00:01] Me says, \"see www.mine.com\"",
              "[19:00:02] Bob says, \"see www.ship.com\"",
              "[19:00:03] Ann tells ye, \"mail ann@isle.org\"",
              "[19:00:04] Zed says, \"see http://a.b/c now\"."});
    // Four lines leave three links, because the line of Me is passed over: Bob's is at 0, not 1.
    // The colour follows the kind of line, green for speech and yellow for a tell.
    const auto& links = ctx.channels.links();
    EXPECT_EQ(links[0].displayText, "[ Bob ] : www.ship.com");
    EXPECT_EQ(links[0].colour, "green");
    EXPECT_EQ(links[1].displayText, "[ Ann ] : ann@isle.org");
    EXPECT_EQ(links[1].colour, "yellow");
    EXPECT_EQ(links[2].address, "http://a.b/c");
    EXPECT_TRUE(links[3].empty());
}

TEST(LinkCatcher, CutsTheAddressAtBlanksAndQuotes) {
    // A closing quote at the very end of the line is cut, yet one followed by a full stop stays
    // with the address, so the second case expects both characters. A bare "www" or an "@" with
    // nothing in front gives an empty address.
    const struct {
        const char* raw;
        const char* address;
    } cases[] = {
        {"[19:00:01] Bob says, \"www.ship.com\"", "www.ship.com"},
        {"[19:00:01] Bob says, \"see www.ship.com\".", "www.ship.com\"."},
        {"[19:00:01] Bob says, \"www.a.b or x@y.z\"", "x@y.z"}, // the at sign wins
        {"[19:00:01] Bob says, \"mail me@a.org\"", "me@a.org"},
        {"[19:00:01] Bob says, \"@abcd\"", ""},
        {"[19:00:01] Bob says, \"www\"", ""},
        {"[19:00:01] Bob says, \"no address\"", ""},
        {"[19:00:01] Bob says, \"http://x.yz\"", "http://x.yz"},
        {"[19:00:01] Bob says, \"and/or http://x.yz\"", "and/or"}, // the first "/" of the line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addressIn(QString::fromLatin1(c.raw)), QString::fromLatin1(c.address)) << c.raw;
    }
}

TEST_F(MonitorTickTest, MissingClientIsAskedAboutEveryTickUntilIgnored) {
    ctx.loadNotice = "old notice";
    gameWindow.present = false;
    tickWith({});
    tickWith({});
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].actionCode, "Relog");
    EXPECT_EQ(prompter.shown[0].firstCaption, "Relog");
    EXPECT_EQ(prompter.shown[0].secondCaption, "Ignore");
    EXPECT_TRUE(ctx.loadNotice.isEmpty());
    EXPECT_EQ(gameWindow.looked, "Puzzle Pirates - Me on the Emerald ocean");

    // The flag alone silences the question: the count stays at 2. It lasts for one voyage, for the
    // next one asks again though nothing here resets the flag.
    ctx.ignoreMissingClient = true;
    tickWith({});
    EXPECT_EQ(prompter.shown.size(), 2);
    program.openNextVoyage();
    tickWith({});
    EXPECT_EQ(prompter.shown.size(), 3);
}

TEST_F(MonitorTickTest, DocksOnlyWhenTheGameWindowMoved) {
    tickWith({});
    EXPECT_TRUE(gameWindow.docked.isEmpty()); // no docking option on
    ctx.options.general.set(generaloption::dockChatLogWindow, true);
    tickWith({});
    tickWith({});
    gameWindow.where.top = 60;
    tickWith({});
    gameWindow.where.top = -32000; // minimised
    tickWith({});
    gameWindow.present = false;
    gameWindow.where.top = 70;
    tickWith({});
    // 50 is where the fake window stands at first and 60 where it moved. The tick in between found
    // it unmoved, -32000 is not followed, and 70 belongs to a window that is gone.
    EXPECT_EQ(gameWindow.docked, (QList<int>{50, 60}));
}

TEST_F(MonitorTickTest, TodayStampIsRenewedOnlyAroundMidnightAndNoon) {
    // A value the clock could never give: finding it after the tick at 23:59:59 proves the stamp
    // was not renewed, and at 00:00:30 it has to give way.
    ctx.todayStamp = "stale";
    clock.set(QDateTime(QDate(2024, 1, 6), QTime(23, 59, 59)));
    tickWith({});
    EXPECT_EQ(ctx.todayStamp, "stale");
    clock.set(QDateTime(QDate(2024, 1, 7), QTime(0, 0, 30)));
    tickWith({});
    EXPECT_EQ(ctx.todayStamp, "24/01/07");
    EXPECT_EQ(program.voyage->monitor().currentTime(), "00:00:30");
    // Equal to the current time because the tick has already put its own time away for the next
    // one.
    EXPECT_EQ(program.voyage->monitor().previousTickTime(), "00:00:30");
}

TEST_F(MonitorTickTest, EveryTickSendsOneMessageEvenWithoutLines) {
    ctx.chatQueue.enqueue("\rfirst");
    ctx.chatQueue.enqueue("\rsecond");
    tickWith({});
    EXPECT_EQ(typer.typed, QStringList{"\rfirst"});
    tickWith({"[19:00:01] a", "[19:00:01] b", "[19:00:01] c"});
    EXPECT_EQ(typer.typed, (QStringList{"\rfirst", "\rsecond"}));
}

TEST_F(MonitorTickTest, DropFileIsQueuedDelayedAndDeleted) {
    // Only the first line of the file is used. The tick that takes the file queues the text and
    // the tick after it types it, which is why typed is still empty after the first.
    dir.write("DCMsg.txt", "/vessel [Dmg] 10 hits\r\nsecond line\r\n");
    tickWith({});
    EXPECT_FALSE(dir.exists("DCMsg.txt"));
    EXPECT_TRUE(typer.typed.isEmpty());
    tickWith({});
    EXPECT_EQ(typer.typed, QStringList{"/vessel [Dmg] 10 hits"});

    dir.write("DCMsg.txt", "");
    tickWith({});
    EXPECT_FALSE(dir.exists("DCMsg.txt"));
    // An empty file is deleted too but queues nothing; the first message has been typed, so the
    // next free place is 1 again.
    EXPECT_EQ(ctx.chatQueue.nextFree(), 1);
}

// Left while the tick is idle, the file is taken by the next tick.
TEST_F(MonitorTickTest, DropFileLeftBetweenTicksIsTakenByTheNext) {
    tickWith({});
    dir.write("DCMsg.txt", "/vessel left quietly\r\n");
    tickWith({});
    EXPECT_FALSE(dir.exists("DCMsg.txt"));
    tickWith({});
    EXPECT_EQ(typer.typed, QStringList{"/vessel left quietly"});
}

namespace {

// The tick with the web page readers, the game's web host on 127.0.0.1.
class MonitorTickWebTest : public MonitorTickTest {
protected:
    MonitorTickWebTest() {
        ctx.webAddress = yoweb.address();
        program.session.readWeb(web);
    }
    // Runs while web, yoweb and program all still exist. After it web goes first, then yoweb, and
    // program, being in the base class, last.
    ~MonitorTickWebTest() override { web.dropConnections(); }

    PirateRecord record(const QString& name) const {
        return program.table->find(ctx.identity.ocean, name).value_or(PirateRecord{});
    }
    // A tick, and the page read it started carried to its end.
    QStringList tickAndRead(const QStringList& lines) {
        const QStringList posted = tickWith(lines);
        EXPECT_TRUE(test::spinUntil([this] { return !stats().busy(); }));
        return posted;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            tickAndRead({});
        }
    }

    test::YowebServer yoweb;
    QtWeb web{webUserAgent(QStringLiteral("2.5")), 10000};
    StatsReader& stats() { return *program.session.stats(); }
    CrewRoster& crew() { return *program.session.crewRoster(); }
};

} // namespace

TEST_F(MonitorTickWebTest, QueuedPiratesAreReadOneEvery45Ticks) {
    yoweb.pirate("Bob", test::webFixture("pirate-crew-flag.html"));
    yoweb.pirate("Ann", test::webFixture("pirate-independent.html"));
    th::test::queueStats(ctx.statsQueue, {"+Bob", "-Ann"});
    tickAndRead({});
    EXPECT_EQ(record("Bob").rank, "Captain");
    EXPECT_EQ(record("Bob").crew, "Bob's Raiders");
    EXPECT_EQ(record("Bob").sails, 9);
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList{"-Ann"});

    // Bob was read on the first tick, so the next 44 have to stay quiet and the 46th tick of the
    // test reads Ann. The count runs in ticks, not in time, which lets the test run them back to
    // back.
    ticks(44);
    EXPECT_EQ(yoweb.requests(), std::vector<std::string>{"Bob"});
    tickAndRead({});
    EXPECT_EQ(yoweb.requests(), (std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(record("Ann").crew, "Independent Pirate");
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(MonitorTickWebTest, PausedChatQueueHoldsReadsAndAFailureWaitsTwoTicks) {
    yoweb.pirate("Ann", test::webFixture("pirate-independent.html"));
    th::test::queueStats(ctx.statsQueue, {"+Nobody", "+Ann"});
    ctx.chatQueue.setPaused(true);
    ticks(3);
    EXPECT_TRUE(yoweb.requests().empty());

    ctx.chatQueue.setPaused(false);
    tickAndRead({});
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].message,
              "Tallyhand was not able to load the stats for Nobody. (Cannot connect to webpage)");
    // The server was given no page for Nobody. After the failure one tick passes without a request
    // and the next reads Ann, instead of the 45 ticks that follow a read that worked.
    tickAndRead({});
    EXPECT_EQ(yoweb.requests(), std::vector<std::string>{"Nobody"});
    tickAndRead({});
    EXPECT_EQ(yoweb.requests(), (std::vector<std::string>{"Nobody", "Ann"}));
}

TEST_F(MonitorTickWebTest, CrewUpdateCoolDownCountsDownOncePerTick) {
    int ended = 0;
    QObject::connect(&crew(), &CrewRoster::coolDownEnded, [&] { ++ended; });
    crew().startCoolDown();
    // One tick short of the full count leaves 1. Of the two ticks after that the first ends it and
    // the second shows that it stays at 0 and signals no second time.
    ticks(CrewRoster::updateCoolDownTicks - 1);
    EXPECT_EQ(crew().coolDown(), 1);
    EXPECT_EQ(ended, 0);
    ticks(2);
    EXPECT_EQ(crew().coolDown(), 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(MonitorTickWebTest, ATickWhileAPageIsAwaitedRunsWholeAndStartsNoSecondRead) {
    yoweb.pirate("Bob", test::webFixture("pirate-crew-flag.html"));
    yoweb.pirate("Ann", test::webFixture("pirate-independent.html"));
    // The answer takes 300 ms and the timer fires after 50, so the second tick falls inside the
    // wait.
    yoweb.delay(300);
    th::test::queueStats(ctx.statsQueue, {"+Bob", "-Ann"});
    const QString later = "[19:00:02] Ann says, \"while ye wait\"";
    bool laterTickRan = false;
    // The timer fires again while the page is on its way.
    QTimer::singleShot(50, [&] {
        source.next = {later};
        // Without pacing only the busy reader can hold Ann back, which is what the single request
        // at the end proves.
        stats().setPacing(0);
        program.voyage->tick();
        laterTickRan = true;
    });
    // The tick that starts the read returns at once, its lines handled.
    const QStringList first = tickWith({"[19:00:01] Bob says, \"read me\""});
    EXPECT_EQ(first, QStringList{"SpeakLog\tBob says, \"read me\""});
    EXPECT_TRUE(stats().busy());
    ASSERT_TRUE(test::spinUntil([&] { return laterTickRan && !stats().busy(); }));
    EXPECT_TRUE(source.next.isEmpty());
    EXPECT_EQ(record("Bob").rank, "Captain");
    EXPECT_EQ(yoweb.requests(), std::vector<std::string>{"Bob"});
}
