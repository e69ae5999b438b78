#include "core/OptionEntries.h"
#include "core/TextFile.h"
#include "crew/ListFiles.h"
#include "crew/Permissions.h"
#include "records/PirateDetails.h"

#include "Program.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

// The tick of a signed-in program for Zegelstein of Emerald, fed chat logs one line a tick.
class VesselScenarioTest : public ::testing::Test {
protected:
    // The lists are loaded before the first tick, so a test that wants entries in them assigns
    // them afterwards. The observer keeps only posts to THLog; text posted to other channels never
    // reaches thLog.
    VesselScenarioTest() {
        ctx.reference.bootySplit = 1.0;
        listfiles::load(ctx, *table);
        ctx.channels.setPostObserver([this](const QString& log, const QString& text) {
            if (log == QLatin1String("THLog")) {
                thLog << text;
            }
        });
    }

    void tick() { program.voyage->tick(); }
    // Each fixture line gets a tick of its own, so a log of ten lines with the default four quiet
    // ticks runs fourteen. The quiet ticks give delayed work, such as typed commands, time to come
    // out before the caller checks it.
    void replay(const QString& fixture, int quietTicks = 4) {
        const auto lines =
            textfile::readLines(QStringLiteral(TALLYHAND_TEST_DATA "/vessel/") + fixture);
        // A fatal assertion leaves only this helper, not the test that called it. With a missing
        // fixture the test is marked as failed but runs on, so the failures that follow it are
        // mere consequences.
        ASSERT_TRUE(lines) << fixture.toStdString();
        for (const QString& line : *lines) {
            source.next = {line};
            tick();
        }
        for (int i = 0; i < quietTicks; ++i) {
            tick();
        }
    }
    // Brings pirates aboard one tick apart, then empties thLog so that a test sees only the
    // entries made after its set-up. Nothing else is reset: vessel list, records and commands
    // already typed remain, and options set before the call act on these boardings.
    void aboard(const QStringList& names) {
        for (const QString& name : names) {
            source.next = {QStringLiteral("[19:00:00] ") + name +
                           QStringLiteral(" has come aboard.")};
            tick();
        }
        thLog.clear();
    }
    // A missing record comes back as a blank one, so the caller needs no check. An empty name in
    // the result therefore means that the table has no such pirate.
    PirateRecord record(const QString& name) const {
        return table->find(ctx.identity.ocean, name).value_or(PirateRecord{});
    }
    // The list file once every queued write is done.
    QByteArray listFile(const QString& name) {
        // Writes are queued, so reading without this wait could give the file as it was before the
        // last change.
        ctx.files.waitUntilWritten();
        return dir.read(QStringLiteral("Users/UniversalPirate_All/") + name);
    }

    // Order matters from here on: program is built with clock, and the references after it bind to
    // parts of program, so both must be declared before whatever uses them.
    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    test::Program program{QStringLiteral("Zegelstein"), clock};
    Context& ctx = program.ctx;
    test::TempFolder& dir = program.dir;
    PirateTable* table = program.table;
    test::RecordingPrompter& prompts = program.panel;
    test::RecordingSoundPlayer& sound = program.sound;
    test::FedLines& source = program.source;
    test::RecordingTyper& typer = program.typer;
    QStringList thLog;
};

TEST_F(VesselScenarioTest, AStrangerBoardingGetsARecordOnce) {
    // Bob's boarding stands twice within one tick. The second line must neither list him again nor
    // count a second job, hence the single entry and the jobTotal of 1 below.
    source.next = {"[19:00:01] Bob has come aboard.", "[19:00:01] Bob has come aboard.",
                   "[19:00:02] Feisty Agatha has come aboard."};
    tick();
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Feisty Agatha"}));
    // An icon code entry is the name followed by forty X characters, and the entries stand in the
    // same order as those of vesselList.
    EXPECT_EQ(ctx.lists.iconCodeList,
              QStringList({"Bob" + QString(40, 'X'), "Feisty Agatha" + QString(40, 'X')}));
    EXPECT_EQ(thLog, QStringList({"- Crew Add: Bob", "- Crew Add: Feisty Agatha"}));
    const PirateRecord bob = record("Bob");
    EXPECT_EQ(bob.rank, "Unknown");
    EXPECT_EQ(bob.firstJob, "24/03/10");
    EXPECT_EQ(bob.jobTotal, 1);
    // Feisty Agatha is listed and logged as aboard like Bob, yet gets no record in the table.
    EXPECT_FALSE(table->find("Emerald", "Feisty Agatha"));
}

// Two pirates come aboard in one tick while another program keeps the table locked: each
// boarding queues the stats reads of its own pirate, the newcomer's by his own record even though
// it could not be stored, and nothing of the crewmate who came first.
TEST_F(VesselScenarioTest, TwoBoardersInOneTickAreEachHandledByTheirOwnRecord) {
    ctx.ownCrew.name = "Salty Dogs";
    ctx.options.pillage.set(pillageoption::autoLoadStats, true);
    // Ann is on record before the lock is taken, since creating her afterwards would fail just as
    // Bob's record is meant to.
    PirateRecord ann = PirateRecord::make("Emerald", "Ann");
    ann.crew = "Salty Dogs";
    ann.lastUpdate = "24/03/01";
    ASSERT_TRUE(table->create(ann));
    sql::Database other(table->path(), PirateTable::defaultKey(), false);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. The tick
    // can then still read Ann's record but cannot store one for Bob.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));

    source.next = {"[19:00:01] Ann has come aboard.", "[19:00:01] Bob has come aboard."};
    tick();
    // Released before the checks, so that the lookup of Bob that follows fails because he was not
    // stored, and not because of the lock.
    ASSERT_TRUE(other.exec("ROLLBACK"));

    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob"}));
    EXPECT_FALSE(table->find("Emerald", "Bob")) << "the table was not locked";
    // Both boarders are queued, Bob with a plus and Ann with a minus. Bob stands first although
    // his line came second, so the queue does not simply follow the order of boarding.
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"+Bob", "-Ann"}));
}

// A job taken shows the jobber in the details window, a stranger as soon as his record is made;
// boardings and departures only work on their pirates' records and leave the details window on
// its pirate.
TEST_F(VesselScenarioTest, AJobTakenShowsTheJobberWhereABoardingLeavesThePirateShown) {
    for (const char* name : {"Ann", "Bob"}) {
        ASSERT_TRUE(table->create(PirateRecord::make("Emerald", name)));
    }
    CrewFlagPicks picks;
    // The window is given the session's own shown pirate, which is how a tick can change what it
    // displays without the test calling showPirate again.
    PirateDetails details{ctx, *table, picks, program.session.shownPirate()};
    ASSERT_TRUE(details.showPirate("Emerald", "Ann"));
    // The rows build on one another and must stay in this order. The fourth expects Bob, for
    // instance, only because the third showed him and Cid's departure changes nothing.
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"[19:00:01] Bob has come aboard.", "Ann"},
        {"[19:00:02] Cid has come aboard.", "Ann"},
        {"[19:00:03] Bob has taken a job with 'The Salty Dogs'.", "Bob"},
        {"[19:00:04] Cid has left the vessel.", "Bob"},
        {"[19:00:05] Dan has taken a job with 'The Salty Dogs'.", "Dan"},
        {"[19:00:06] Eve has come aboard.", "Dan"},
    };
    for (const auto& c : cases) {
        source.next = {c.line};
        tick();
        ASSERT_TRUE(details.record()) << c.line;
        EXPECT_EQ(details.record()->name, c.shown) << c.line;
    }
    // Dan never came aboard; taking the job alone made his record and counted one job.
    EXPECT_EQ(record("Dan").jobTotal, 1);
    EXPECT_EQ(record("Eve").jobTotal, 1) << "the boarding stranger has no record";
}

TEST_F(VesselScenarioTest, BoardingWithoutPermissionIsPlankedAndTold) {
    permissions::setPtb(ctx, prompts, true);
    EXPECT_EQ(prompts.codes(), QStringList({"PTBOn"}));
    // Eight quiet ticks instead of the usual four, as two planked pirates mean four commands to
    // type: a plank and a tell for each.
    replay("ptb-boarding.log", 8);
    // Ann took a job before boarding: permitted. Bob and Zed were not.
    EXPECT_EQ(typer.typed,
              QStringList({"/plank Bob",
                           "/tell Bob Sorry mate, this vessel requires permission to board. Please "
                           "send a message to the commanding officer requesting PTB.",
                           "/plank Zed",
                           "/tell Zed Sorry mate, this vessel requires permission to board. Please "
                           "send a message to the commanding officer requesting PTB."}));
    EXPECT_TRUE(thLog.contains("- Auto Plank: Bob"));
    EXPECT_FALSE(thLog.contains("- Auto Plank: Ann"));
    // Each name is stored with a > on both sides, so Bob followed by Zed gives two of them in the
    // middle.
    EXPECT_EQ(ctx.boarding.autoPlankedList, ">Bob>>Zed>");
}

TEST_F(VesselScenarioTest, AGrantedPirateIsNotPlanked) {
    permissions::setPtb(ctx, prompts, true);
    source.next = {"[19:00:01] Bob tells ye, \"ptb please\""};
    tick();
    EXPECT_EQ(ctx.boarding.chosenSpeaker, "Bob");
    EXPECT_EQ(ctx.boarding.highlight, 14);
    // No name is passed: the answer goes to the chosen speaker, which Bob's request has just set.
    // Without that earlier tick there would be nobody to grant permission to.
    permissions::grant(ctx);
    source.next = {"[19:00:03] Bob has come aboard."};
    // The first tick reads the boarding and the other three leave time for a plank to be typed, so
    // that its absence from the typed commands means something.
    for (int i = 0; i < 4; ++i) {
        tick();
    }
    EXPECT_EQ(typer.typed, QStringList({"/tell Bob Permission granted. Come aboard mate!"}));
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob"}));
}

TEST_F(VesselScenarioTest, AutoPlankWithoutPermissionUsesThePlankMessageAndSparesTheImmune) {
    ctx.options.pillage.set(pillageoption::autoPlank, true);
    ctx.options.plankMessage = "No jobbers today.";
    ctx.reference.crewRanks = {"Captain", "Senior Officer", "Fleet Officer", "Officer"};
    ctx.reference.oceanMasters = {"Zararore"};
    ctx.ownCrew.name = "Salty Dogs";
    // The rosters are filled at the places their ranks have in crewRanks: 0 for Captain, 3 for
    // Officer. Having a roster also matters in itself, since with none known Auto-Plank holds
    // back.
    ctx.ownCrew.rankRosters[0] = {"Cap"};
    ctx.ownCrew.rankRosters[3] = {"Offi"};
    aboard({"Cap", "Zararore", "Offi", "Feisty Agatha"});
    for (int i = 0; i < 4; ++i) {
        tick();
    }
    // Of the four boarders only Offi is planked. The captain, the ocean master and Feisty Agatha
    // are spared, while an officer's rank gives no protection. The tell carries plankMessage, not
    // the text used while PTB is on.
    EXPECT_EQ(typer.typed, QStringList({"/plank Offi", "/tell Offi No jobbers today."}));
}

// The crew page could not be read and the table knows no crewmate: whoever may be one is spared,
// and the officer is told once; a black listed pirate, or one on record with another crew, is
// planked as ever. Once the roster is known, Auto-Plank planks as before.
TEST_F(VesselScenarioTest, AutoPlankHoldsBackWhileTheCrewRosterIsUnknown) {
    ctx.options.pillage.set(pillageoption::autoPlank, true);
    ctx.reference.crewRanks = {"Captain", "Senior Officer", "Fleet Officer", "Officer"};
    ctx.ownCrew.name = "Salty Dogs";
    // The entry holds a reason in brackets after the name; the boarding of plain Bad must still
    // match it.
    ctx.lists.blackList = {"Bad (Plank)"};
    PirateRecord other = PirateRecord::make("Emerald", "Outsider");
    other.crew = "Sea Wolves";
    ASSERT_TRUE(table->create(other));
    PirateRecord mate = PirateRecord::make("Emerald", "Mate");
    mate.crew = "Salty Dogs";
    ASSERT_TRUE(table->create(mate));
    // All five board in the same tick, so the unknown roster is met several times at once and the
    // single notice checked below is a real test.
    for (const char* name : {"Cap", "Bad", "Outsider", "Mate", "Stranger"}) {
        source.next << QStringLiteral("[19:00:00] %1 has come aboard.").arg(QLatin1String(name));
    }
    for (int i = 0; i < 4; ++i) {
        tick();
    }
    // Bad is planked for the black list and Outsider for the other crew on his record. No
    // plankMessage is set in this test, and no tell follows the planks.
    EXPECT_EQ(typer.typed, QStringList({"/plank Bad", "/plank Outsider"}));
    // Three pirates are spared but the general notice comes once; each of them also has a line of
    // his own, checked next.
    EXPECT_EQ(thLog.filter("- Auto Plank is holding back").size(), 1);
    for (const char* spared : {"Cap", "Mate", "Stranger"}) {
        EXPECT_TRUE(thLog.contains(QStringLiteral("- Auto Plank held back: ") + spared)) << spared;
    }

    // One name in one rank is enough for the roster to count as known. Later, a stranger like the
    // one spared above, is then planked.
    ctx.ownCrew.rankRosters[0] = {"Cap"};
    aboard({"Later"});
    for (int i = 0; i < 2; ++i) {
        tick();
    }
    // Only the last command is compared, as the planks of Bad and Outsider are still in the list.
    EXPECT_EQ(typer.typed.last(), "/plank Later");
}

TEST_F(VesselScenarioTest, ADeserterGetsAPayCutAndTheBlackList) {
    ctx.options.pillage.set(pillageoption::payCutOnDesert, true);
    ctx.options.pillage.set(pillageoption::blackListOnDesert, true);
    aboard({"Ann", "Bob"});
    replay("desertion.log");
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann"}));
    EXPECT_EQ(ctx.lists.payCutList, QStringList({"Bob (Deserter)"}));
    // The stored list has one entry a line, each ended by a carriage return and a line feed, the
    // last one too.
    EXPECT_EQ(listFile("BlackList.txt"), "Bob (Deserter)\r\n");
    EXPECT_EQ(thLog, QStringList({"- Entering Battle", "- Crew Rmv: Bob",
                                  "- Pay Cut: Bob (Deserter)", "- BlackList Add: Bob (Deserter)"}));
    const PirateRecord bob = record("Bob");
    // One desertion counts twice on the record, once as a desertion and once as a black listing,
    // while lastOffence gives the date and the kind.
    EXPECT_EQ(bob.desertions, 1);
    EXPECT_EQ(bob.blackLists, 1);
    EXPECT_EQ(bob.lastOffence, "24/03/10 (Desertion)");
    // The battle roster can have gaps: index 0 is empty while Ann stands at 1. Code that walks it
    // must not stop at the first empty name.
    EXPECT_EQ(ctx.vessel.battleRoster[0], "");
    EXPECT_EQ(ctx.vessel.battleRoster[1], "Ann");
}

TEST_F(VesselScenarioTest, AGoldListedOrCrewmateDeserterIsSpared) {
    ctx.options.pillage.set(pillageoption::payCutOnDesert, true);
    ctx.options.pillage.set(pillageoption::blackListOnDesert, true);
    ctx.options.pillage.set(pillageoption::ignoreCrewmateOffences, true);
    ctx.ownCrew.name = "Salty Dogs";
    // Bob is protected by the gold list and Ann by her crew, which the program knows only from the
    // record made below. Only the second kind of protection has an option of its own here.
    ctx.lists.goldList = {"Bob"};
    PirateRecord ann = PirateRecord::make("Emerald", "Ann");
    ann.crew = "Salty Dogs";
    ASSERT_TRUE(table->create(ann));
    aboard({"Ann", "Bob"});
    // The interception starts the battle. It needs a tick before the departures, because leaving
    // the vessel counts as desertion only during a battle.
    source.next = {"[19:10:00] You intercepted the Cheap Mako!"};
    tick();
    source.next = {"[19:10:01] Bob has left the vessel.", "[19:10:01] Ann has left the vessel."};
    tick();
    // The two are not spared alike: gold listed Bob still gets the pay cut and only escapes the
    // black list, while crewmate Ann gets neither.
    EXPECT_EQ(ctx.lists.payCutList, QStringList({"Bob (Deserter)"}));
    EXPECT_TRUE(ctx.lists.blackList.isEmpty());
}

TEST_F(VesselScenarioTest, APlankWitnessedReplacesTheDesertion) {
    // Set by number and not by name. The log expected below shows pay cut and black listing at
    // work for desertion and for planking alike.
    for (int option : {4, 5, 6, 7}) {
        ctx.options.pillage.set(option, true);
    }
    ctx.options.sounds.set(soundoption::plankSplash, true);
    aboard({"Bob"});
    replay("plank-in-battle.log");
    // The plank's entry has taken the place of the desertion's, in both lists and in the file, so
    // Bob is not listed twice for one departure.
    EXPECT_EQ(ctx.lists.payCutList, QStringList({"Bob (Plank)"}));
    EXPECT_EQ(ctx.lists.blackList, QStringList({"Bob (Plank)"}));
    EXPECT_EQ(listFile("BlackList.txt"), "Bob (Plank)\r\n");
    const PirateRecord bob = record("Bob");
    // The desertion already counted is taken back when the plank is recognised; otherwise one
    // event would stand as two offences.
    EXPECT_EQ(bob.desertions, 0);
    EXPECT_EQ(bob.planks, 1);
    EXPECT_EQ(bob.lastOffence, "24/03/10 (Planked)");
    // The first two entries are skipped. The log is not rewritten like the lists: it keeps the
    // desertion and then adds the plank.
    EXPECT_EQ(thLog.mid(2),
              QStringList({"- Pay Cut: Bob (Deserter)", "- BlackList Add: Bob (Deserter)",
                           "- Pay Cut: Bob (Plank)", "- BlackList Add: Bob (Plank)"}));
    EXPECT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played[0].endsWith("Sounds/plank.wav"));
}

TEST_F(VesselScenarioTest, ThePlankMemoryForgetsAfterSixTicks) {
    ctx.options.pillage.set(pillageoption::payCutOnPlank, true);
    aboard({"Bob"});
    source.next = {"[19:10:01] Zegelstein has forced Bob to walk the plank!"};
    // The first of these ticks reads the plank line and five quiet ones follow, so the departure
    // arrives in the seventh. By then it is no longer tied to the plank and brings no pay cut.
    for (int i = 0; i < 6; ++i) {
        tick();
    }
    source.next = {"[19:10:07] Bob has left the vessel."};
    tick();
    EXPECT_TRUE(ctx.lists.payCutList.isEmpty());
}

TEST_F(VesselScenarioTest, WithoutRecordedOffencesAPlankeeLeavesTheBlackList) {
    ctx.options.pillage.set(pillageoption::blackListOnPlank, true);
    ctx.options.pillage.set(pillageoption::recordAllPlankings, true);
    // With offences not recorded, a planking works the other way round: it takes Bob off the list
    // even though blackListOnPlank is set.
    ctx.boarding.recordOffences = false;
    ctx.lists.blackList = {"Bob (Unknown)"};
    // Saved first so that the file really holds Bob. Otherwise an empty file at the end would not
    // show that the removal was written to disk.
    listfiles::save(ctx, StoredList::Black);
    source.next = {"[19:10:01] Zegelstein has forced Bob to walk the plank!"};
    tick();
    EXPECT_TRUE(ctx.lists.blackList.isEmpty());
    EXPECT_EQ(listFile("BlackList.txt"), "");
}

TEST_F(VesselScenarioTest, AWonBattleKeepsTheWinnersWhoStayed) {
    aboard({"Ann", "Bob", "Zegelstein"});
    replay("won-battle.log");
    // Carl left during the grapple; Bob is not among the winners.
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Feisty Agatha", "Zegelstein"}));
    EXPECT_EQ(ctx.lists.iconCodeList.size(), 3);
    EXPECT_EQ(ctx.pillage.victories, 1);
    EXPECT_EQ(ctx.pillage.battles, 1);
    // The roster of the victory is narrower than the vessel list: Feisty Agatha is aboard
    // afterwards but is not among those who share in it.
    EXPECT_EQ(ctx.pillage.lastBattleRoster, QStringList({"Zegelstein", "Ann"}));
    EXPECT_EQ(ctx.pillage.chest, 2345);
    EXPECT_EQ(ctx.vessel.state, "sailing");
    EXPECT_TRUE(thLog.contains("- Crew List Fully Updated"));
    EXPECT_FALSE(ctx.vessel.won); // taken by the booty chest line
    EXPECT_EQ(record("Feisty Agatha").name, "");
}

TEST_F(VesselScenarioTest, AnAtlantisWinAddsToTheVesselList) {
    aboard({"Bob", "Zegelstein"});
    // Naming the Triketos marks the battle as an Atlantis one. This must come before the fixture,
    // whose result is then added to the list instead of replacing it: Bob, dropped in the test
    // above, stays.
    source.next = {"[19:09:00] The Triketos has engaged the Cheap Mako!"};
    tick();
    EXPECT_TRUE(ctx.vessel.atlantis);
    replay("won-battle.log");
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob", "Feisty Agatha", "Zegelstein"}));
    // Zegelstein was aboard before the battle and won it too: he shares in the victory.
    EXPECT_EQ(ctx.pillage.lastBattleRoster, QStringList({"Zegelstein", "Ann"}));
    // Ann was never seen boarding, so the battle made her record, with the rank Jobber where a
    // boarding stranger gets Unknown.
    EXPECT_EQ(record("Ann").rank, "Jobber");
}

TEST_F(VesselScenarioTest, ALostBattleKeepsThoseAtStationsWhoDidNotWin) {
    aboard({"Bob", "Zegelstein"});
    replay("lost-battle.log");
    // The list is rebuilt and not added to: both pirates brought aboard are gone, and Ann, whom
    // only the fixture brings in, is left.
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann"}));
    EXPECT_EQ(ctx.pillage.victories, 0);
    EXPECT_EQ(ctx.pillage.battles, 1);
    EXPECT_EQ(ctx.pillage.chest, 0);
}

TEST_F(VesselScenarioTest, ABattleResultOutOfBattleIsIgnored) {
    aboard({"Bob"});
    // No interception came before, so the vessel is not in battle. Had the line been taken, Bob
    // would have given way to the winners and one battle would have been counted.
    source.next = {"[19:10:05] Game over.  Winners: Zegelstein, Ann."};
    tick();
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob"}));
    EXPECT_EQ(ctx.pillage.battles, 0);
}

TEST_F(VesselScenarioTest, TheShipAnnouncementAsksAboutTheNewShip) {
    ctx.options.pillage.set(pillageoption::autoPlank, true);
    replay("ship-announcement.log");
    EXPECT_EQ(prompts.codes(), QStringList({"NewShip"}));
    EXPECT_EQ(ctx.vessel.lastShipName, "Cheap Mako");
    EXPECT_EQ(ctx.vessel.state, "sailing");
    // It was on before the replay, so handling the new ship has turned it off.
    EXPECT_FALSE(ctx.options.pillage[pillageoption::autoPlank]);
    // The codes add up over the whole test, so still finding one NewShip means that the second
    // replay asked nothing. The remembered ship name is what makes it the same ship.
    replay("ship-announcement.log"); // the same ship again: no question
    EXPECT_EQ(prompts.codes(), QStringList({"NewShip"}));
}

TEST_F(VesselScenarioTest, AHeartyLineCancelsTheShipAnnouncement) {
    replay("ship-announcement-cancelled.log");
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(ctx.vessel.lastShipName, "");
}

TEST_F(VesselScenarioTest, BootySharesAndTheEmptiedChest) {
    // Both wordings count, and the comma in the first sum is read as a thousands separator: 1250 +
    // 387 = 1637. The three lines share a tick but are worked through in order, so the prompt
    // already has the full sum.
    source.next = {"[19:02:07] You received 1,250 pieces of eight as your cut of the booty!",
                   "[19:03:09] Ye received 387 pieces of eight as your initial cut of the booty!",
                   "[19:04:05] The booty chest has been emptied."};
    tick();
    EXPECT_EQ(ctx.pillage.myPay, 1637);
    ASSERT_EQ(prompts.codes(), QStringList({"BootyClear"}));
    EXPECT_EQ(prompts.shown[0].message, "The booty chest has been emptied. You have made 1637 PoE "
                                        "this voyage. Do ye wish to reset any data?");
}

TEST_F(VesselScenarioTest, TheOutOfBattleNoticeIsSentOnce) {
    permissions::setPtb(ctx, prompts, true);
    // Set by hand, since no ship announcement is replayed here and the crew message names the
    // ship.
    ctx.vessel.lastShipName = "Cheap Mako";
    source.next = {"[19:00:01] Bob tells ye, \"can i come\""};
    tick();
    source.next = {"[19:10:00] You intercepted the Cheap Mako!"};
    tick();
    // Answers Bob, the last to ask, and promises him a message. That promise is what the first
    // disengagement redeems; the second, a moment later, must send nothing.
    permissions::inBattle(ctx);
    source.next = {"[19:10:20] Cheap Mako disengaged from the battle."};
    tick();
    source.next = {"[19:10:21] Cheap Mako disengaged from the battle."};
    for (int i = 0; i < 4; ++i) {
        tick();
    }
    EXPECT_EQ(typer.typed, QStringList({"/tell Bob We are in battle at the moment. I will send a "
                                        "message over crew chat when we are out.",
                                        "\r/crew The Cheap Mako is out of battle."}));
}

TEST_F(VesselScenarioTest, AlertsForListedPiratesAndCrews) {
    QStringList desktop;
    // The sink keeps a reference to the local list, so no tick may run once this test's body has
    // ended.
    ctx.desktopAlerts.sink = [&desktop](const QString& summary, const QString& body) {
        desktop << summary + " | " + body;
    };
    // The names are chosen to test the matching: "Bob the good" must match Bob in spite of the
    // added words, "Bobby (Plank)" must not, and "zed (Unknown)" must match Zed whatever the case.
    ctx.lists.goldList = {"Bob the good"};
    ctx.lists.blackList = {"Bobby (Plank)", "zed (Unknown)"};
    ctx.lists.crewBlackList = {"<<<Crew Black List>>>", "Salty Dogs"};
    source.next = {"[19:00:01] Bob has joined the table.", "[19:00:02] Zed has come aboard."};
    tick();
    // Two alerts in one tick are both kept: the newer becomes the current one and pushes the older
    // back to previous.
    EXPECT_EQ(ctx.boarding.previousAlert.text, "Bob");
    EXPECT_EQ(ctx.boarding.currentAlert.text, "Zed");
    EXPECT_EQ(ctx.boarding.currentAlert.colour, "red");
    EXPECT_EQ(ctx.boarding.currentAlert.countdown, 19);
    source.next = {"[19:00:03] Carl has accepted a jobbing position with 'salty dogs'."};
    tick();
    EXPECT_EQ(ctx.boarding.currentAlert.text, "BlackList Crew");
    // An alert has 19 left after the tick that raised it, as seen above, so twenty more outlast it
    // and both places are empty again.
    for (int i = 0; i < 20; ++i) {
        tick();
    }
    EXPECT_EQ(ctx.boarding.currentAlert.text, "");
    EXPECT_EQ(ctx.boarding.previousAlert.text, "");

    // Every alert also goes to the desktop, as does a request to board while PTB is on; a
    // "PTB" while it is off asks nothing of the officer.
    source.next = {"[19:00:30] Cid tells ye, \"PTB? I can carpenter.\""};
    tick();
    // Set directly and not through permissions::setPtb, which would also ask the prompter.
    ctx.boarding.ptbOn = true;
    source.next = {"[19:00:31] Cid tells ye, \"PTB? I can carpenter.\""};
    tick();
    EXPECT_EQ(desktop,
              QStringList({"Gold list: Bob | Bob is on your gold list.",
                           "Black list: Zed | Zed is on your black list.",
                           "Black list crew: salty dogs | A pirate of salty dogs, on your crew "
                           "black list, took a jobbing position.",
                           "Permission to board: Cid | Cid tells ye, \"PTB? I can carpenter.\""}));
}

} // namespace
