/*
 * Loads pirates into a temporary program folder through fake web, window and clock objects, then
 * checks the files, records, rosters and window calls left behind. The first fixture's load()
 * builds fresh readers and a fresh loader around one shared context, so a second load in the same
 * test starts from what the first one left. Tests that look between the steps build the loader
 * themselves, set web.holding and release one page at a time with web.answer(). The second fixture
 * puts the real web client and a local server in place of the fake web and spins until the load's
 * callback has run.
 */
#include "loader/PirateLoader.h"
#include "core/OptionEntries.h"
#include "database/PirateTable.h"
#include "monitor/ConversationEvents.h"
#include "monitor/LogTail.h"
#include "monitor/PatternTable.h"
#include "platform/WindowByTitle.h"
#include "platform/qt/QtWeb.h"
#include "settings/ConfigReader.h"
#include "settings/LogDiscovery.h"
#include "settings/LoginCheck.h"
#include "web/CrewRoster.h"
#include "web/StatsReader.h"
#include "web/WebAddress.h"

#include "ActionLog.h"
#include "FakeClock.h"
#include "FakeWeb.h"
#include "FakeWindows.h"
#include "FetchPage.h"
#include "RecordingPrompter.h"
#include "TempFolder.h"
#include "YowebServer.h"
#include "booty/PillageState.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace th;

namespace {

// Ends the last line too: {"A=Ahoy mates", "B="} becomes "A=Ahoy mates\r\nB=\r\n", and an empty
// list gives no bytes. Text must stay within Latin-1, since toLatin1() cannot carry other
// characters.
QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

// Gives an empty array both for an empty file and for one that cannot be opened. The macro must
// expand to a string literal, as it is joined to the slash at compile time.
QByteArray shipped(const QString& relative) {
    QFile file(QStringLiteral(TALLYHAND_SHARE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records the window side's calls in order.
class RecordingWindows final : public LoaderWindows {
public:
    // Calls that carry a text keep it behind a prefix, so one entry shows both which call came and
    // with what.
    void showProgress(const QString& text) override { calls << "progress " + text; }
    void createWindows() override { calls << "create"; }
    void showPirate(const PirateIdentity& id) override { calls << "pirate " + id.name; }
    void resetVoyagePlanner() override { calls << "voyage planner"; }
    void showWindows() override { calls << "show"; }
    void finish() override { calls << "finish"; }
    // One list for all calls, so their order across methods can be compared. Loading does not
    // empty it; a test that loads twice clears it in between.
    QStringList calls;
};

QByteArray webPage(const char* name) {
    QFile file(QStringLiteral(TALLYHAND_TEST_DATA "/web/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Members are built in the order they are declared and destroyed in reverse. Context needs the
// folder, clock and pillage state, the table needs the context's folder, and the talk object needs
// context, patterns, table and prompts, so moving a declaration can hand out something not yet
// built.
class PirateLoaderTest : public ::testing::Test {
protected:
    // Runs after every member is built, so the context exists before Config.txt does; the
    // reference data is therefore read here, once the file has been written.
    PirateLoaderTest() {
        dir.write("Config.txt", shipped("Config.txt"));
        dir.write("Languages/English.txt", shipped("Languages/English.txt"));
        ctx.reference = *readReferenceData(dir.file("Config.txt"));
        // Gives each pirate a folder of his own, such as Users/Bob_Emerald; the test of the shared
        // folder switches this back on.
        ctx.settings.universalPirate = false;
        ctx.webAddress = "http://{ocean}.yoweb.test";
    }

    // The picked name is passed on exactly as given while the identity comes from identityFor(),
    // which is how "bob" can be listed in lower case yet own the folder Bob_Cerulean. Readers and
    // loader live only for this call, so a test that holds pages back has to build its own.
    void load(const QString& pirate, const QString& ocean, LoadOptions options = {"2.5.BETA-1"}) {
        ctx.identity = identityFor(pirate, ocean);
        options.pickedPirate = pirate;
        StatsReader stats(ctx, *table, web, prompts);
        CrewRoster crew(ctx, *table, web);
        PirateLoader loader(ctx, *table, patterns,
                            {&windows, &stats, &crew, &talk, &desktop, &found});
        loader.load(options);
        // Copied out because the loader is gone once this method returns.
        gameWindow = loader.gameWindow();
        // The list files it made are written by the context's writer.
        ctx.files.waitUntilWritten();
    }

    // Declared first and so destroyed last: the folder outlasts the context and table that work in
    // it.
    test::TempFolder dir;
    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    PillageState pillageState;
    Context ctx{ProgramFolder(dir.path()), clock, pillageState};
    std::unique_ptr<PirateTable> table{*PirateTable::create(pirateTablePath(ctx.folder))};
    PatternTable patterns;
    test::RecordingPrompter prompts;
    ConversationEvents talk{ctx, patterns, *table, prompts, nullptr};
    RecordingWindows windows;
    test::FakeWeb web;
    test::ActionLog log;
    test::FakeWindows desktop{log};
    WindowByTitle found{desktop, patterns.gameWindowTitle()};
    WindowId gameWindow = 0;
};

} // namespace

TEST_F(PirateLoaderTest, NewPirateGetsFolderStarterFilesRecordAndWelcome) {
    // A start value other than 1 shows both effects: the context takes over the 5, and the file is
    // left holding 1.
    dir.write("Users/BackUpNo.txt", "5\r\n");
    load("bob", "Cerulean");

    for (const char* file : {"GoldList.txt", "BlackList.txt"}) {
        EXPECT_EQ(dir.read(QString("Users/Bob_Cerulean/") + file), "") << file;
    }
    EXPECT_EQ(dir.read("Users/Bob_Cerulean/CrewGoldList.txt"), "<<<Crew Gold List>>>\r\n");
    EXPECT_EQ(dir.read("Users/Bob_Cerulean/PermBlackList.txt"), "<<Permanent Black List>>\r\n");
    // Counts only slots with nothing after the equals sign; a filled one such as "A=Ahoy mates"
    // would not match.
    EXPECT_EQ(dir.read("Users/Bob_Cerulean/ChatBtns.txt").count("=\r\n"), 20);
    EXPECT_EQ(dir.read("Users/Bob_Cerulean/ChatBtns2.txt"), "1=\r\n2=\r\n3=\r\n4=\r\n");
    // Three empty lines stand for crew name, flag and crew id, the order in which the other tests
    // fill this file.
    EXPECT_EQ(dir.read("Users/Bob_Cerulean/CrewName.txt"), "\r\n\r\n\r\n");
    // As the picker showed him (his chat log is in lower case), so the next start finds him.
    EXPECT_EQ(dir.read("Users/all.txt"), "bob\r\nCerulean\r\n");
    EXPECT_FALSE(dir.exists("Users/UniversalPirate_All"));

    const auto own = table->find("Cerulean", "Bob");
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->oceanName, "Cerulean-Bob");
    EXPECT_EQ(own->rank, "Jobber");

    EXPECT_EQ(ctx.pillage.backUpNo, 5);
    EXPECT_EQ(dir.read("Users/BackUpNo.txt"), "1\r\n");
    EXPECT_EQ(ctx.channels.lines("THLog"),
              QStringList({" ", " ", " ", " ", "- Welcome to Tallyhand V2.5.BETA-1",
                           "- Ready for duty Captain!"}));
    EXPECT_EQ(patterns.gameWindowTitle(), "Puzzle Pirates - Bob on the Cerulean ocean");
    // Compares the whole list, so a step that is added, dropped or moved fails here, not just a
    // wrong text.
    EXPECT_EQ(windows.calls,
              QStringList({"progress Loading pirate...", "create", "progress Loading crew...",
                           "pirate Bob", "voyage planner", "show", "finish"}));
}

TEST_F(PirateLoaderTest, AutoResponsesAndChatButtonsAreRead) {
    dir.write("Users/AutoResponses.txt",
              crlf({"<<BEGIN>>", "<<NEW RECORD>>", "where", "PARTIAL MATCH=ON",
                    "Aboard the Cheap Mako, <PIRATENAME>!", "<<END>>"}));
    // Writing this file also makes the pirate's folder, so the load meets an existing folder that
    // lacks ChatBtns2.txt.
    dir.write("Users/Bob_Emerald/ChatBtns.txt", crlf({"A=Ahoy mates", "B="}));
    load("Bob", "Emerald");
    ASSERT_EQ(talk.jobs.autoResponses().size(), 1);
    EXPECT_EQ(talk.jobs.autoResponses().first().trigger, "where");
    EXPECT_EQ(talk.autoChat.letters()[0].message, "Ahoy mates");
    // An existing folder missing its second button file gets the default one.
    EXPECT_EQ(dir.read("Users/Bob_Emerald/ChatBtns2.txt"), "1=\r\n2=\r\n3=\r\n4=\r\n");
}

TEST_F(PirateLoaderTest, UniversalPirateLeavesTheSharedListsAlone) {
    ctx.settings.universalPirate = true;
    dir.write("Users/UniversalPirate_All/CrewGoldList.txt",
              "<<<Crew Gold List>>>\r\nSalty Dogs\r\n");
    dir.write("Users/UniversalPirate_All/GoldList.txt", "Ann\r\n");
    dir.write("Users/UniversalPirate_All/BlackList.txt", "");
    load("Bob", "Emerald");

    EXPECT_EQ(dir.read("Users/UniversalPirate_All/CrewGoldList.txt"),
              "<<<Crew Gold List>>>\r\nSalty Dogs\r\n");
    // The two button files part ways: the first stays with the pirate, the second goes to the
    // shared folder.
    EXPECT_FALSE(dir.exists("Users/UniversalPirate_All/ChatBtns.txt"));
    EXPECT_TRUE(dir.exists("Users/UniversalPirate_All/ChatBtns2.txt"));
    EXPECT_TRUE(dir.exists("Users/Bob_Emerald/ChatBtns.txt"));
    EXPECT_EQ(ctx.lists.goldList, QStringList{"Ann"});
    // The heading line is kept as the first entry, so the names in this list start at index 1.
    EXPECT_EQ(ctx.lists.crewGoldList, QStringList({"<<<Crew Gold List>>>", "Salty Dogs"}));
}

TEST_F(PirateLoaderTest, OwnPagesAreReadAsTheOptionsSayAndAFailureSkipsTheCrewPage) {
    const QString statsPage = pirateAddress(ctx.webAddress, "Emerald", "Zegelstein");
    const QString crewPage = crewAddress(ctx.webAddress, "Emerald", "5000123");
    const QString noYoweb = "Tallyhand was unable to connect to the yoweb. Your pirate and crew "
                            "information could not be updated.";
    // Each row gives the two options, whether the host answers, the pages expected in order and
    // the notice. In the last row both pages are wanted, but the stats page fails, so the crew
    // page is not requested and the notice is set.
    const struct {
        bool loadPirate;
        bool loadCrew;
        bool reachable;
        QStringList requested;
        QString notice;
    } cases[] = {
        {false, false, true, {}, {}},
        {true, true, true, {statsPage, crewPage}, {}},
        {false, true, true, {crewPage}, {}},
        {true, true, false, {statsPage}, noYoweb},
    };
    for (const auto& c : cases) {
        ctx.options.general.set(generaloption::loadPirateOnStartUp, c.loadPirate);
        ctx.options.general.set(generaloption::loadCrewOnStartUp, c.loadCrew);
        // A load that merely left the notice alone would fail the rows that expect an empty one.
        ctx.loadNotice = "stale";
        web.requested.clear();
        // Pages from the row before must go, since a page missing from this map is what makes the
        // host unreachable.
        web.pages.clear();
        if (c.reachable) {
            web.pages[statsPage] = QString::fromLatin1(webPage("pirate-own.html"));
            web.pages[crewPage] = QString::fromLatin1(webPage("crew-raiders.html"));
        }
        // Written anew for each row, because reading a crew page can rewrite this file. Its third
        // line is the id that leads to the crew page when the stats page is not read.
        dir.write("Users/Zegelstein_Emerald/CrewName.txt", crlf({"Raiders", "Flag", "5000123"}));
        load("Zegelstein", "Emerald");
        SCOPED_TRACE(
            QString("%1 %2 %3").arg(c.loadPirate).arg(c.loadCrew).arg(c.reachable).toStdString());
        EXPECT_EQ(web.requested, c.requested);
        EXPECT_EQ(ctx.loadNotice, c.notice);
        // The id survives in every row, the failed read included.
        EXPECT_EQ(ctx.ownCrew.crewId, "5000123");
    }
}

// The game goes on writing while the own pages are read (a read may wait long for a host that
// does not answer): those lines are read at the voyage's first tick, not skipped.
TEST_F(PirateLoaderTest, TheChatLogIsMarkedBeforeAnyWebRead) {
    // Folder, pirate, ocean and suffix are joined into Chat/Zegelstein_Emerald_chat.log, hence the
    // slash added here.
    ctx.logs.chatLogFolder = dir.file("Chat") + "/";
    ctx.logs.chatLogSuffix = "_chat.log";
    dir.write("Chat/Zegelstein_Emerald_chat.log", "[18:59:00] before the sign-in\r\n");
    ctx.options.general.set(generaloption::loadPirateOnStartUp, true);
    // Keeps the stats page pending, so load() returns halfway and the test can add a line to the
    // log meanwhile.
    web.holding = true;
    ctx.identity = identityFor("Zegelstein", "Emerald");
    StatsReader stats(ctx, *table, web, prompts);
    PirateLoader loader(ctx, *table, patterns, {&windows, &stats, nullptr, &talk, nullptr});
    bool loaded = false;
    loader.load({"2.5.BETA-1"}, [&] { loaded = true; });
    QFile log(dir.file("Chat/Zegelstein_Emerald_chat.log"));
    ASSERT_TRUE(log.open(QIODevice::Append));
    log.write("[19:00:05] Bob has come aboard.\r\n");
    // Closing flushes the line to disk before the page is answered.
    log.close();
    ASSERT_TRUE(web.answer()); // the stats page, at last: the host did not answer
    ASSERT_TRUE(loaded);

    LogTail tail;
    ASSERT_TRUE(tail.open(ctx.chatLogMark));
    // The 18:59:00 line lies before the mark and is not returned. Had the mark been taken after
    // the page, the 19:00:05 line would be missing as well.
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:05] Bob has come aboard."});
}

// The own pages are waited for without holding the window thread: nothing after a page runs
// before it has come, and the main window opens only at the end.
TEST_F(PirateLoaderTest, TheStepsAfterEachOwnPageWaitForIt) {
    ctx.options.general.set(generaloption::loadPirateOnStartUp, true);
    ctx.options.general.set(generaloption::loadCrewOnStartUp, true);
    const QString statsPage = pirateAddress(ctx.webAddress, "Emerald", "Zegelstein");
    web.pages[statsPage] = QString::fromLatin1(webPage("pirate-own.html"));
    web.pages[crewAddress(ctx.webAddress, "Emerald", "5000123")] =
        QString::fromLatin1(webPage("crew-raiders.html"));
    dir.write("Users/Zegelstein_Emerald/CrewName.txt", crlf({"Raiders", "Flag", "5000123"}));
    web.holding = true;
    ctx.identity = identityFor("Zegelstein", "Emerald");
    StatsReader stats(ctx, *table, web, prompts);
    CrewRoster crew(ctx, *table, web);
    PirateLoader loader(ctx, *table, patterns, {&windows, &stats, &crew, &talk, &desktop, &found});
    bool loaded = false;
    loader.load({"2.5.BETA-1"}, [&] { loaded = true; });

    EXPECT_TRUE(loader.loading());
    EXPECT_EQ(web.requested, QStringList{statsPage});
    EXPECT_FALSE(windows.calls.contains("progress Loading crew..."));
    ASSERT_TRUE(web.answer()); // the stats page
    // The second request is made while the first answer is being handled, not before.
    EXPECT_EQ(web.requested.size(), 2);
    EXPECT_TRUE(windows.calls.contains("progress Loading crew..."));
    EXPECT_FALSE(windows.calls.contains("show"));
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(web.answer()); // the crew page
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(loader.loading());
    EXPECT_EQ(windows.calls.last(), "finish");
    // The name comes from the crew page and replaces the "Raiders" read from CrewName.txt.
    EXPECT_EQ(ctx.ownCrew.name, "Bob's Raiders");
    EXPECT_EQ(ctx.loadNotice, "");
}

TEST_F(PirateLoaderTest, RostersHoldTheOwnCrewByRankSorted) {
    dir.write("Users/Bob_Emerald/CrewName.txt", crlf({"Salty Dogs", "Sea Wolves", "4242"}));
    const struct {
        const char* name;
        const char* rank;
        const char* crew;
    } records[] = {
        {"Zed", "Officer", "Salty Dogs"},    {"Ann", "Officer", "Salty Dogs"},
        {"Cap", "Captain", "Salty Dogs"},    {"Jo", "Jobber", "Salty Dogs"},
        {"Other", "Officer", "Black Sails"},
    };
    for (const auto& r : records) {
        PirateRecord record = PirateRecord::make("Emerald", r.name);
        record.rank = r.rank;
        record.crew = r.crew;
        ASSERT_TRUE(table->create(record));
    }
    // A name from an earlier pirate; the load has to empty the roster, not add to it.
    ctx.ownCrew.rankRosters[5] = {"Left over"};
    load("Bob", "Emerald");

    EXPECT_EQ(ctx.ownCrew.name, "Salty Dogs");
    EXPECT_EQ(ctx.ownCrew.flagName, "Sea Wolves");
    EXPECT_EQ(ctx.ownCrew.rankRosters[0], QStringList{"Cap"});
    // Zed was created before Ann, so this order shows sorting by name; Other has the same rank but
    // belongs to another crew and stays out.
    EXPECT_EQ(ctx.ownCrew.rankRosters[3], QStringList({"Ann", "Zed"}));
    EXPECT_TRUE(ctx.ownCrew.rankRosters[5].isEmpty());
}

TEST_F(PirateLoaderTest, GameWindowIsMovedBesideTheProgram) {
    const WindowId plain = desktop.add("Puzzle Pirates", {5, 5, 805, 605});
    load("Bob", "Emerald");
    // No window bears the pirate's name yet, so the one with the plain title is taken.
    EXPECT_EQ(gameWindow, plain);

    const WindowId own = desktop.add("Puzzle Pirates - Bob on the Emerald ocean", {0, 0, 800, 600});
    log.clear();
    load("Bob", "Emerald");
    // The plain window is still open, so this shows that the title naming pirate and ocean wins.
    EXPECT_EQ(gameWindow, own);
    EXPECT_EQ(log.raw(), QStringList({QString("move window %1 to 218,0").arg(own),
                                      QString("not topmost %1").arg(own)}));
}

TEST_F(PirateLoaderTest, DisabledClientLogAndEmptyChoice) {
    ctx.logs.yohohoFolder = "/home/bob/puzzlepirates";
    load("Bob", "Emerald", {"2.5.BETA-1", true, false});
    EXPECT_EQ(ctx.logs.yohohoFolder, "not found");
    // Not the first load of the run: no second welcome.
    EXPECT_TRUE(ctx.channels.lines("THLog").isEmpty());

    windows.calls.clear();
    load("", "Emerald");
    // An empty name stops the load before its first progress text.
    EXPECT_TRUE(windows.calls.isEmpty());
}

namespace {

// The game's web host on 127.0.0.1, read by the real web client; the readers outlive the load.
class PirateLoaderWebTest : public PirateLoaderTest {
protected:
    PirateLoaderWebTest() { ctx.webAddress = yoweb.address(); }
    // A destructor's body runs before its members are destroyed, so the connections are dropped
    // while both readers still exist.
    ~PirateLoaderWebTest() override { realWeb.dropConnections(); }

    // The ports left unset keep their defaults, so these loads record no window calls. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    void loadFromServer(const QString& pirate) {
        ctx.identity = identityFor(pirate, "Emerald");
        LoaderPorts ports;
        ports.stats = &stats;
        ports.crew = &crew;
        PirateLoader loader(ctx, *table, patterns, ports);
        bool loaded = false;
        loader.load({"2.5.BETA-1"}, [&] { loaded = true; });
        // The steps after a page run once it has come.
        EXPECT_TRUE(loader.loading() || loaded);
        // The loader is a local object, so the wait has to end before this method does.
        ASSERT_TRUE(test::spinUntil([&] { return loaded; }));
        EXPECT_FALSE(loader.loading());
        ctx.files.waitUntilWritten();
    }
    // An unknown pirate gives a default record, so a check on its crew fails instead of reading an
    // empty optional.
    PirateRecord record(const QString& name) const {
        return table->find("Emerald", name).value_or(PirateRecord{});
    }

    test::YowebServer yoweb;
    QtWeb realWeb{webUserAgent("2.5.BETA-1"), 10000};
    // Both readers follow the web client they use, so they are destroyed before it.
    StatsReader stats{ctx, *table, realWeb, prompts};
    CrewRoster crew{ctx, *table, realWeb};
};

} // namespace

TEST_F(PirateLoaderWebTest, OwnPageLinksTheCrewWhosePageFillsEachRosterOnce) {
    yoweb.pirate("Zegelstein", test::webFixture("pirate-own.html"));
    yoweb.crew("5000123", test::webFixture("crew-raiders.html"));
    ctx.options.general.set(generaloption::loadPirateOnStartUp, true);
    ctx.options.general.set(generaloption::loadCrewOnStartUp, true);
    // Any value other than 0 would do: the load is expected to switch the pacing off.
    stats.setPacing(30);
    loadFromServer("zegelstein");

    EXPECT_EQ(yoweb.requests(), (std::vector<std::string>{"Zegelstein", "5000123"}));
    EXPECT_EQ(ctx.loadNotice, "");
    EXPECT_EQ(stats.pacing(), 0);
    // No CrewName.txt was written beforehand, so the id in it was found through the pirate's own
    // page.
    EXPECT_EQ(dir.read("Users/Zegelstein_Emerald/CrewName.txt"),
              "Bob's Raiders\r\nSalty Dogs\r\n5000123\r\n");
    QStringList rosters;
    for (const QStringList& roster : ctx.ownCrew.rankRosters) {
        rosters << roster.join(',');
    }
    // Commas part names and bars part ranks: nine bars make ten rosters, of which index 2 and
    // indexes 6 to 9 are empty. A name entered twice would show up here.
    EXPECT_EQ(rosters.join('|').toStdString(), "Bob|Ivy||Mo,Zegelstein|Edda,Gus,Hal|Tim||||");
    // Mo's own page was never requested, so this crew comes from the crew page.
    EXPECT_EQ(record("Mo").crew, "Bob's Raiders");
    // Listed after the jobbing heading: no crew member.
    EXPECT_FALSE(table->find("Emerald", "Dave").has_value());
}

TEST_F(PirateLoaderWebTest, PirateMissingFromItsCrewPageIsUnlinked) {
    yoweb.crew("5000123", test::webFixture("crew-raiders.html"));
    ctx.options.general.set(generaloption::loadPirateOnStartUp, false);
    ctx.options.general.set(generaloption::loadCrewOnStartUp, true);
    // Names the crew whose page does not list Quill, with the pirate page switched off so that
    // nothing else can supply a crew.
    dir.write("Users/Quill_Emerald/CrewName.txt", crlf({"Bob's Raiders", "Salty Dogs", "5000123"}));
    loadFromServer("Quill");

    EXPECT_EQ(ctx.loadNotice, "Your pirate is no longer in your nominated crew. Your crew has "
                              "been set to Unknown status.");
    EXPECT_EQ(dir.read("Users/Quill_Emerald/CrewName.txt"), "\r\n\r\n\r\n");
    for (const QStringList& roster : ctx.ownCrew.rankRosters) {
        // The page does list members, yet none may stay once the crew is unlinked.
        EXPECT_TRUE(roster.isEmpty());
    }
}
