/*
 * Runs StatsReader against pages served by the fixture's page server and checks what reaches the
 * pirate table, the own crew, the hearties and the prompter. A test registers a page under a
 * pirate's name, queues an entry made of a sign and that name, and starts the read with readNext()
 * or tick(). The answer comes later through the event loop, so the tests spin until the callback
 * has run or the reader is no longer busy. The sign decides how a failure ends: "+" shows a
 * prompt, "-" stays silent. The last test covers requestStats(), which puts "+" entries into the
 * queue that the reader empties.
 */
#include "FetchPage.h"
#include "RecordsFixture.h"
#include "StatsQueueEntries.h"

#include "RefusalText.h"
#include "records/PirateDetails.h"
#include "web/StatsReader.h"

#include <QTimer>

using namespace th;
using namespace th::test;

namespace {

// The reader and the tests work on the same context, table and prompter, so a test prepares state
// before the read and looks at it directly afterwards.
class StatsReaderTest : public RecordsFixture {
protected:
    // Queues one entry and reads it, waiting until the page has come.
    bool read(const QString& entry) {
        // This replaces whatever the queue held, so the read below takes exactly this entry.
        th::test::queueStats(ctx.statsQueue, {entry});
        // Empty until the callback runs, which keeps "no answer yet" apart from "answered, nothing
        // stored".
        std::optional<bool> stored;
        reader.readNext([&](bool s) { stored = s; });
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns bool. A timeout therefore fails the test and also gives false.
        EXPECT_TRUE(th::test::spinUntil([&] { return stored.has_value(); }));
        return stored.value_or(false);
    }

    // The tick's stats step, and the read it started carried to its end.
    void tickAndRead() {
        // When the pacing or a paused chat queue holds the tick back, no read starts, busy() is
        // false at once and the wait ends immediately.
        reader.tick();
        EXPECT_TRUE(th::test::spinUntil([this] { return !reader.busy(); }));
    }

    // Built as a member, so before SetUp() runs: the base class has to have its table open by the
    // end of its constructor, because it is dereferenced here.
    StatsReader reader{ctx, *table, web, prompter};
};

// One page and the record it has to produce. The name is also the one the page is served under,
// and it has to match the name on the page or the reader refuses it.
struct PageCase {
    const char* fixture;
    const char* name;
    const char* rank;
    const char* crew;
    // "Unknown" stands both for a pirate without a crew and for one whose crew flies no flag.
    const char* flag;
    // BNav, Guns, Navi, Sails, Rig, Carp, Bilge, Sword, Rumble
    std::array<int, 9> ratings;
};

// The cases share one reader and one table. They name four different pirates, so no case sees the
// record of an earlier one.
TEST_F(StatsReaderTest, EachPageLandsInThePirateTable) {
    const PageCase cases[] = {
        {"pirate-independent.html",
         "Ann",
         "Jobber",
         "Independent Pirate",
         "Unknown",
         {4, 1, 3, 4, 2, 5, 6, 8, 2}},
        // Sailing and Battle Navigation show their ocean-wide standing; "Novice" is no standing.
        {"pirate-crew-flag.html",
         "Bob",
         "Captain",
         "Bob's Raiders",
         "Salty Dogs",
         {8, 7, 4, 9, 7, 5, 6, 5, 0}},
        // The current layout: the ocean-wide standing in the pair, a hyphenated name.
        {"pirate-current.html",
         "Seajay-East",
         "Senior Officer",
         "Bob's Raiders",
         "Salty Dogs",
         {7, 1, 9, 6, 5, 4, 8, 2, 3}},
        {"pirate-crew-noflag.html",
         "Dave",
         "Pirate",
         "Lone Gulls",
         "Unknown",
         {1, 5, 1, 2, 1, 3, 4, 3, 4}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The page has to be registered before the read, as a name without a page is answered with
        // 404.
        yoweb.pirate(c.name, webFixture(c.fixture));
        ASSERT_TRUE(read(QStringLiteral("+") + c.name));
        const PirateRecord r = record(c.name);
        // The key is ocean, hyphen, name. The name may hold a hyphen itself: "Seajay-East" becomes
        // "Emerald-Seajay-East".
        EXPECT_EQ(r.oceanName, QStringLiteral("Emerald-") + c.name);
        EXPECT_EQ(r.rank, c.rank);
        EXPECT_EQ(r.crew, c.crew);
        EXPECT_EQ(r.flag, c.flag);
        // The fields stand in the order of PageCase::ratings. Swapping two here without swapping
        // them there would compare the wrong skills.
        EXPECT_EQ((std::array{r.bNav, r.guns, r.navi, r.sails, r.rig, r.carp, r.bilge, r.sword,
                              r.rumble}),
                  c.ratings);
        // The fixture's today, written as year, month, day; the cool-down of requestStats() counts
        // from this stamp.
        EXPECT_EQ(r.lastUpdate, "24/01/06");
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
    // A successful readNext() leaves the pacing at 0. A read started by tick() leaves
    // ticksAfterRead instead, and a failed one ticksAfterFailure.
    EXPECT_EQ(reader.pacing(), 0);
}

TEST_F(StatsReaderTest, KnownPirateKeepsItsOwnFieldsAndGetsItsIcons) {
    PirateRecord bob = PirateRecord::make("Emerald", "Bob");
    bob.jobTotal = 7;
    bob.notes = "Good gunner";
    // A stale rating that the page has to overwrite with 9, while the job total and the notes have
    // to survive the update.
    bob.sails = 2;
    ASSERT_TRUE(table->create(bob));
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    // The details window shows Ann meanwhile.
    CrewFlagPicks picks;
    PirateDetails details(ctx, *table, picks, shown);
    ASSERT_TRUE(details.showPirate("Emerald", "Ann"));
    details.show();
    yoweb.pirate("Bob", webFixture("pirate-crew-flag.html"));
    // The two lists run in parallel: the icon code at an index belongs to the pirate at the same
    // index of the vessel list. Each code starts with the pirate's name.
    ctx.lists.vesselList = {"Ann", "Bob"};
    const QString blank(40, QLatin1Char('X'));
    ctx.lists.iconCodeList = {"Ann" + blank, "Bob" + blank};

    ASSERT_TRUE(read("-Bob"));
    EXPECT_EQ(ctx.lists.iconCodeList[0], "Ann" + blank);
    EXPECT_TRUE(ctx.lists.iconCodeList[1].startsWith("Bob"));
    EXPECT_NE(ctx.lists.iconCodeList[1], "Bob" + blank); // rated well above the default levels
    const PirateRecord r = record("Bob");
    EXPECT_EQ(r.jobTotal, 7);
    EXPECT_EQ(r.notes, "Good gunner");
    EXPECT_EQ(r.sails, 9);
    // Checked before the dereference below, which needs a record to be there.
    ASSERT_TRUE(details.record());
    EXPECT_EQ(details.record()->name, "Ann");
    EXPECT_TRUE(details.showsLatest()) << "Bob's page changed what the details window shows";
}

TEST_F(StatsReaderTest, OwnPageLinksTheCrewAndFillsHeartiesAndOwnWords) {
    PirateRecord ann = PirateRecord::make("Emerald", "Ann");
    ann.bNav = 4;
    ann.sails = 6;
    ASSERT_TRUE(table->create(ann));
    // A name the page does not list. It has to be gone afterwards, which shows that the list is
    // replaced and not merged.
    ctx.heartyList = {"001Old Friend"};
    yoweb.pirate("Zegelstein", webFixture("pirate-own.html"));

    ASSERT_TRUE(read("-Zegelstein"));
    // Crew, flag and crew id, one to a line with Windows line ends.
    EXPECT_EQ(crewNameFile(), "Bob's Raiders\r\nSalty Dogs\r\n5000123\r\n");
    EXPECT_EQ(ctx.ownCrew.name, "Bob's Raiders");
    EXPECT_EQ(ctx.ownCrew.crewId, "5000123");

    EXPECT_EQ(ctx.heartyList, QStringList({"999Ann", "999Bob", "999Carla"}));
    // The ratings start at the third column in the order battle navigation, guns, navigation,
    // sails, so Ann's 4 stands at index 2 and her 6 at index 5. Those she was not given show "0".
    const HeartyTable::Row annRow{"Ann", "-", "4", "0", "0", "6", "0", "0", "0", "0", "0", ""};
    // Rows count from 1 in the order of the hearty list, so row 3 is Carla.
    EXPECT_EQ(ctx.heartyTable.row(1), annRow);
    EXPECT_EQ(ctx.heartyTable.row(3)[0], "Carla");
    EXPECT_EQ(ctx.heartyTable.row(3)[2], "0"); // no record: every rating "0"

    // Bilging shows its ocean-wide standing below the pair; its experience is the pair's own.
    EXPECT_EQ(ctx.ownExperience, QStringList({"Sail=Weig", "Rigg=Soli", "Carp=Broa", "Bilg=Illu",
                                              "Gunn=Expe", "Trea=Narr", "Duty=Soli", "Navi=Weig",
                                              "Batt=Expe", "Swor=Broa", "Rumb=Narr"}));
    // Same skills in the same order as the experience list, with skill and standing each cut to
    // four letters.
    EXPECT_EQ(ctx.ownStandings, QStringList({"Sail=Mast", "Rigg=Resp", "Carp=Dist", "Bilg=Ulti",
                                             "Gunn=Reno", "Trea=Prof", "Duty=Resp", "Navi=Mast",
                                             "Batt=Gran", "Swor=Dist", "Rumb=Prof"}));

    const PirateRecord own = record("Zegelstein");
    EXPECT_EQ(own.rank, "Officer");
    EXPECT_EQ(own.bilge, 9);
    // Officer is the fourth crew rank.
    EXPECT_EQ(ctx.ownCrew.rankRosters[3], QStringList({"Zegelstein"}));
}

TEST_F(StatsReaderTest, OwnPageOfAPirateWithoutCrewUnlinksIt) {
    ctx.ownCrew.name = "Bob's Raiders";
    ctx.ownCrew.flagName = "Salty Dogs";
    ctx.ownCrew.crewId = "5000123";
    // Ann's page under the own pirate's name. Without the replacement the reader would take it for
    // another pirate's page and store nothing.
    QByteArray page = webFixture("pirate-independent.html");
    page.replace("<b>Ann</b>", "<b>Zegelstein</b>");
    yoweb.pirate("Zegelstein", page);

    ASSERT_TRUE(read("-Zegelstein"));
    // The file keeps its three lines, now empty, instead of being deleted or shortened.
    EXPECT_EQ(crewNameFile(), "\r\n\r\n\r\n");
    EXPECT_FALSE(ctx.ownCrew.known());
    EXPECT_EQ(record("Zegelstein").crew, "Independent Pirate");
}

TEST_F(StatsReaderTest, RostersFollowWhatThePageSays) {
    ctx.ownCrew.name = "Bob's Raiders";
    ctx.ownCrew.rankRosters[0] = {"Ros"};
    // Bob starts at the wrong rank. His page calls him Captain, so he has to move from roster 4 to
    // roster 0 while Hal stays.
    ctx.ownCrew.rankRosters[4] = {"Bob", "Hal"};
    yoweb.pirate("Bob", webFixture("pirate-crew-flag.html"));
    ASSERT_TRUE(read("-Bob"));
    EXPECT_EQ(ctx.ownCrew.rankRosters[0], QStringList({"Bob", "Ros"}));
    EXPECT_EQ(ctx.ownCrew.rankRosters[4], QStringList({"Hal"}));

    // Read again as a member of another crew: gone from every roster.
    QByteArray otherCrew = webFixture("pirate-crew-noflag.html");
    otherCrew.replace("<b>Dave</b>", "<b>Bob</b>");
    // Registering a second page under the same name takes the place of the first.
    yoweb.pirate("Bob", otherCrew);
    ASSERT_TRUE(read("-Bob"));
    EXPECT_EQ(ctx.ownCrew.rankRosters[0], QStringList({"Ros"}));
}

TEST_F(StatsReaderTest, FailedReadsReportOnlyLoudEntriesAndLeaveTheRecordAlone) {
    PirateRecord bob = PirateRecord::make("Emerald", "Bob");
    bob.sails = 3;
    ASSERT_TRUE(table->create(bob));

    EXPECT_FALSE(read("-Bob")); // 404: "No Connect"
    EXPECT_TRUE(prompter.shown.isEmpty());
    // A failure sets the pacing even though the read was started directly and not by a tick.
    EXPECT_EQ(reader.pacing(), StatsReader::ticksAfterFailure);

    // A short answer counts as no page as well.
    yoweb.pirate("Bob", "<html>\n<body>Busy, try later</body>\n</html>\n");
    EXPECT_FALSE(read("+Bob"));
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].actionCode, "Close");
    EXPECT_EQ(prompter.shown[0].message,
              "Tallyhand was not able to load the stats for Bob. (Cannot connect to webpage)");
    EXPECT_EQ(prompter.shown[0].button(1), "Close");
    EXPECT_TRUE(prompter.shown[0].button(0).isEmpty());

    // Compares the whole record, so a failed read may not even touch the date of the last update.
    EXPECT_EQ(record("Bob"), bob);
    // Both failed entries have left the queue; neither is put back for another try.
    EXPECT_TRUE(ctx.statsQueue.isEmpty());
    EXPECT_FALSE(reader.busy());
}

TEST_F(StatsReaderTest, OnlyThePiratesOwnPageChangesHisRecord) {
    PirateRecord bob = PirateRecord::make("Emerald", "Bob");
    bob.rank = "Pirate";
    bob.crew = "Bob's Raiders";
    bob.flag = "Salty Dogs";
    bob.sails = 3;
    bob.lastUpdate = "23/12/01";
    ASSERT_TRUE(table->create(bob));

    QByteArray garbage(300'000, '\0');
    for (qsizetype i = 0; i < garbage.size(); ++i) {
        // Reproducible bytes from 0 to 250: index 0 gives 13, index 1 gives 7932 % 251 = 151. As
        // 251 is prime, each of these values turns up once in every 251 bytes, zero bytes and line
        // feeds among them.
        garbage[i] = char((i * 7919 + 13) % 251);
    }
    // Past the size bound of a web answer. Not one letter repeated: the client rightly refuses a
    // compressed answer that swells a thousandfold.
    QByteArray huge(Web::maxPageBytes + 1024, 'x');
    quint32 seed = 1;
    for (char& c : huge) {
        // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same text on each
        // run. The first step yields 1015568748, whose top byte is 60; 60 % 16 = 12 picks the
        // quotation mark.
        seed = seed * 1664525u + 1013904223u;
        c = "abcdefghij<>\"=/ "[(seed >> 24) % 16];
    }
    const struct {
        const char* what;
        QByteArray page;
    } cases[] = {
        {"a maintenance page", webFixture("maintenance.html")},
        {"the unknown pirate page", webFixture("pirate-unknown.html")},
        {"another pirate's page", webFixture("pirate-independent.html")},
        {"binary garbage", garbage},
        {"an answer past the size bound", huge},
        {"twenty lines", QByteArray("<html>\n").repeated(20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the size of 1 below counts this case's prompt alone.
        prompter.shown.clear();
        yoweb.pirate("Bob", c.page);
        EXPECT_FALSE(read("+Bob"));
        EXPECT_FALSE(reader.busy());
        // Compared after each case, so the first page that changes anything is named by the trace.
        EXPECT_EQ(record("Bob"), bob);
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].message,
                  "Tallyhand was not able to load the stats for Bob. (Cannot connect to webpage)");
    }
}

TEST_F(StatsReaderTest, ATruncatedPageKeepsWhatItShows) {
    const QList<QByteArray> lines = webFixture("pirate-crew-flag.html").split('\n');
    QByteArray truncated; // cut inside the skills, in the middle of a line
    // The fixture needs at least 60 lines, since the index is not checked against the list.
    for (int i = 0; i < 60; ++i) {
        truncated += lines[i] + '\n';
    }
    truncated += "           <b>Sol";
    yoweb.pirate("Bob", truncated);
    ASSERT_TRUE(read("-Bob"));
    const PirateRecord r = record("Bob");
    EXPECT_EQ(r.crew, "Bob's Raiders");
    EXPECT_EQ(r.sails, 9);
    EXPECT_EQ(r.rig, 7);
    EXPECT_EQ(r.carp, 5);
    // The whole page gives Bob a 4 here, so the 1 is what a skill the page does not show starts
    // with.
    EXPECT_EQ(r.navi, 1); // never reached
}

TEST_F(StatsReaderTest, HeartiesNoPirateCanBeAreLeftOut) {
    QByteArray page = webFixture("pirate-own.html");
    // replace() does nothing when the text is absent, so a changed fixture would otherwise go
    // unnoticed until the last check.
    ASSERT_TRUE(page.contains(">Carla<"));
    page.replace(">Carla<", ">Car/la<");
    yoweb.pirate("Zegelstein", page);
    ASSERT_TRUE(read("-Zegelstein"));
    EXPECT_EQ(ctx.heartyList, QStringList({"999Ann", "999Bob"}));
}

TEST_F(StatsReaderTest, NamesArePercentEncodedInTheAddress) {
    yoweb.pirate("Vargas the Mad", webFixture("pirate-independent.html"));
    // An unencoded "&" separates parameters in a query, so the name would reach the server cut to
    // "A".
    yoweb.pirate("A&B", webFixture("pirate-independent.html"));
    read("-Vargas the Mad"); // Ann's page: asked for, but not taken
    read("-A&B");
    EXPECT_EQ(yoweb.requests(), (std::vector<std::string>{"Vargas the Mad", "A&B"}));
}

TEST_F(StatsReaderTest, TickReadsOnePageEveryFortyFiveTicks) {
    yoweb.pirate("Ann", webFixture("pirate-independent.html"));
    yoweb.pirate("Bob", webFixture("pirate-crew-flag.html"));
    th::test::queueStats(ctx.statsQueue, {"-Ann", "-Bob"});

    // The pacing starts at 0, so the first tick reads at once and takes the front entry.
    tickAndRead();
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"-Bob"}));
    EXPECT_EQ(reader.pacing(), StatsReader::ticksAfterRead);
    // Counts down one time less than the full wait. With a wait of 45 these are 44 steps, which
    // leave 1, so none of these ticks may ask for a page.
    for (int t = 1; t < StatsReader::ticksAfterRead; ++t) {
        reader.countDown();
        tickAndRead();
    }
    EXPECT_EQ(yoweb.requests().size(), 1u);

    // The last countdown ends the wait, but a paused chat queue still holds the read back.
    ctx.chatQueue.setPaused(true);
    reader.countDown();
    tickAndRead();
    EXPECT_EQ(yoweb.requests().size(), 1u);
    ctx.chatQueue.setPaused(false);
    // No further countdown is needed: the wait was already over, so the first tick after the pause
    // reads Bob.
    tickAndRead();
    EXPECT_EQ(yoweb.requests().size(), 2u);
    EXPECT_EQ(record("Bob").crew, "Bob's Raiders");
}

TEST_F(StatsReaderTest, NoSecondReadStartsWhileOneWaits) {
    yoweb.pirate("Ann", webFixture("pirate-independent.html"));
    yoweb.pirate("Bob", webFixture("pirate-crew-flag.html"));
    yoweb.delay(300);
    th::test::queueStats(ctx.statsQueue, {"-Ann", "-Bob"});
    // Ticks keep coming while the first page is awaited.
    QTimer ticks;
    int ticked = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        ++ticked;
        // Takes the pacing out of the way, so that the read in progress is the one thing that can
        // hold back the next.
        reader.setPacing(0);
        reader.tick();
    });
    // Stopped as the read ends: a tick after it may rightly start the next one.
    QObject::connect(&reader, &StatsReader::readFinished, &ticks, &QTimer::stop);
    ticks.start(20);
    reader.tick();
    EXPECT_TRUE(th::test::spinUntil([this] { return !reader.busy(); }));

    // Shows that ticks did arrive during the wait; otherwise the checks below would prove nothing.
    EXPECT_GT(ticked, 0);
    EXPECT_EQ(yoweb.requests(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"-Bob"}));
}

// The voyage ended while a page was on its way: what it brings is not stored for anybody.
TEST_F(StatsReaderTest, APageThatComesAfterTheVoyageEndedIsDropped) {
    yoweb.pirate("Bob", webFixture("pirate-crew-flag.html"));
    yoweb.delay(200);
    // A loud entry, so that the empty prompter at the end shows that cancelling is not reported as
    // a failure.
    th::test::queueStats(ctx.statsQueue, {"+Bob"});
    int finished = 0;
    QObject::connect(&reader, &StatsReader::readFinished, [&] { ++finished; });
    reader.tick();
    ASSERT_TRUE(reader.busy());
    reader.cancel();
    EXPECT_FALSE(reader.busy());
    // Long enough for the page to have come.
    th::test::spinUntil([] { return false; }, 600);
    // The request did reach the server, so a page was really on its way when the read was
    // cancelled.
    EXPECT_EQ(yoweb.requests(), std::vector<std::string>{"Bob"});
    EXPECT_FALSE(table->find("Emerald", "Bob").has_value());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(StatsReaderTest, LoadStatsKeepsASevenDayCoolDown) {
    PirateRecord bob = PirateRecord::make("Emerald", "Bob");
    // From 24/01/03 to 24/01/06 three days have passed, which leaves 7 - 3 = 4 days to wait.
    bob.lastUpdate = "24/01/03"; // three days before today
    ASSERT_TRUE(table->create(bob));
    PirateRecord own = PirateRecord::make("Emerald", "Zegelstein");
    // Updated today and still accepted below: the cool-down does not hold for the own pirate.
    own.lastUpdate = "24/01/06";
    ASSERT_TRUE(table->create(own));

    EXPECT_EQ(test::refusalText(requestStats(ctx, *table, "Bob")),
              "This pirate may not be updated again for another 4 days.");
    EXPECT_TRUE(ctx.statsQueue.isEmpty());
    EXPECT_EQ(test::refusalText(requestStats(ctx, *table, "Zegelstein")), "");
    EXPECT_EQ(test::refusalText(requestStats(ctx, *table, "Ann")), ""); // never seen: read long ago
    // Ann was requested last and stands first, so a request goes to the front of the queue.
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"+Ann", "+Zegelstein"}));

    clock.advanceDays(4);
    // Today is now 24/01/10, seven days after Bob's last update, so the wait is just over.
    ctx.todayStamp = todayStamp(clock.now().date());
    EXPECT_EQ(test::refusalText(requestStats(ctx, *table, "Bob")), "");
    EXPECT_EQ(ctx.statsQueue.entries().first(), "+Bob");

    // Already queued, silently or not, or a full queue: nothing happens.
    th::test::queueStats(ctx.statsQueue, {"-Ann"});
    EXPECT_EQ(test::refusalText(requestStats(ctx, *table, "Ann")), "");
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"-Ann"}));
    th::test::fillStatsQueue(ctx.statsQueue);
    EXPECT_EQ(test::refusalText(requestStats(ctx, *table, "Bob")), "");
    // The full queue holds 21 entries and stays at that size, although Bob's cool-down would allow
    // the request.
    EXPECT_EQ(ctx.statsQueue.size(), 21);
}

} // namespace
