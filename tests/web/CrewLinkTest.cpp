/*
 * Checks how a pirate is tied to a crew by calling CrewRoster and CrewDialogue directly, with no
 * window. Crew pages come from the fixture's page server, so a step that asks for one is followed
 * by awaitPage or loadAtStartUp, which wait until the read has ended. Outcomes are then read from
 * the dialogue's view, the own crew and notice in ctx, the pirates' records in the table and the
 * saved CrewName.txt. Some tests replace the dialogue half-way, while the roster it was built on
 * lives on.
 */
#include "FetchPage.h"
#include "RecordsFixture.h"

#include "web/CrewDialogue.h"
#include "web/CrewRoster.h"
#include "web/WebAddress.h"

#include <QFile>

#include <QTimer>

using namespace th;
using th::test::spinUntil;
using namespace th::test;

namespace {

// CrewName.txt holds crew name, flag and crew id, each ended by CRLF; an unlinked pirate has all
// three lines, but empty.
const char* const emptyLink = "\r\n\r\n\r\n";

class CrewLinkTest : public RecordsFixture {
protected:
    // Only these two ids have a page here. Tests use other ids, such as 999 and 42, to get a
    // failed read.
    CrewLinkTest() {
        yoweb.crew("5000123", webFixture("crew-raiders.html"));
        yoweb.crew("5000777", webFixture("crew-gulls.html"));
    }

    // Sets the link in memory only. A test that compares CrewName.txt has to write the file itself
    // or go through a dialogue step that saves it.
    void linkTo(const char* crew, const char* flag, const char* id) {
        ctx.ownCrew.name = crew;
        ctx.ownCrew.flagName = flag;
        ctx.ownCrew.crewId = id;
    }
    // The flag is the same for each record. A failed ASSERT here leaves only this helper, and the
    // calling test runs on.
    void makeRecord(const char* name, const char* rank, const char* crew) {
        PirateRecord r = PirateRecord::make("Emerald", name);
        r.rank = rank;
        r.crew = crew;
        r.flag = "Salty Dogs";
        ASSERT_TRUE(table->create(r));
    }
    // The index follows the order of ranks: 0 is Captain, 3 Officer, 4 Pirate and 5 Cabin Person.
    const QStringList& roster(int rank) const { return ctx.ownCrew.rankRosters[rank]; }
    // How the game client's log writes the host: "127.0.0.1:<port>" here.
    QByteArray webDomainBytes() const { return webDomain(ctx.webAddress).toLatin1(); }

    // Has to stay above the dialogue: members are initialised in the order of declaration, and the
    // dialogue is built from this roster and from gameFolder.
    CrewRoster roster_{ctx, *table, web};
    QString gameFolder = folder.file("puzzlepirates");
    // Held by pointer so that a test can put a new dialogue in its place, as closing and reopening
    // the window would, while roster_ keeps its state.
    std::unique_ptr<CrewDialogue> dialogue =
        std::make_unique<CrewDialogue>(ctx, *table, roster_, shown, QStringList{gameFolder});
    const CrewDialogue::View& view() const { return dialogue->view(); }
    // The crew page the dialogue asked for has come (or the dialogue asked for none).
    void awaitPage() {
        // The condition looks at the current dialogue on each poll, so this also works after a
        // test has replaced it.
        ASSERT_TRUE(spinUntil([this] { return !dialogue->reading(); }));
    }
    // The start-up read of the own crew's page, to its end.
    void loadAtStartUp() {
        // The end of the load is reported through the callback, so the flag is what the wait can
        // watch.
        bool done = false;
        roster_.loadAtStartUp([&] { done = true; });
        ASSERT_TRUE(spinUntil([&] { return done; }));
    }
};

// Three records made beforehand meet three fates: Mo's is updated from the page, Old Hand's loses
// its crew, and Dave's stays as it was.
TEST_F(CrewLinkTest, StartUpWritesMembersAndRanksAndLeavesJobbersAlone) {
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    makeRecord("Dave", "Pirate", "Lone Gulls");
    // Claims the crew but is missing from the page, so the load must turn the rank to Jobber and
    // crew and flag to Unknown.
    makeRecord("Old Hand", "Officer", "Bob's Raiders"); // left the crew since
    makeRecord("Mo", "Pirate", "Bob's Raiders");

    loadAtStartUp();
    EXPECT_EQ(ctx.loadNotice, "");
    EXPECT_EQ(roster(0), QStringList({"Bob"}));
    EXPECT_EQ(roster(3), QStringList({"Zegelstein", "Mo"}));
    EXPECT_EQ(roster(4), QStringList({"Hal", "Gus", "Edda"}));
    EXPECT_EQ(roster(5), QStringList({"Tim"}));

    const PirateRecord mo = record("Mo");
    EXPECT_EQ(mo.rank, "Officer");
    EXPECT_EQ(mo.crew, "Bob's Raiders");
    // Tim had no record before; the load creates one with the rank from the page and the crew's
    // flag.
    EXPECT_EQ(record("Tim").rank, "Cabin Person");
    EXPECT_EQ(record("Tim").flag, "Salty Dogs");
    // Listed after the jobbing heading: not crew, the record keeps its rank.
    EXPECT_EQ(record("Dave").rank, "Pirate");
    EXPECT_EQ(record("Dave").crew, "Lone Gulls");
    // No record existed under this name, and the load must not make one.
    EXPECT_FALSE(table->find("Emerald", "Quill"));
    const PirateRecord oldHand = record("Old Hand");
    EXPECT_EQ(oldHand.rank, "Jobber");
    EXPECT_EQ(oldHand.crew, "Unknown");
    EXPECT_EQ(oldHand.flag, "Unknown");
}

TEST_F(CrewLinkTest, StartUpFailuresLeaveTheirNotices) {
    // No page is served for 999. A failed read says nothing about membership, so the link must
    // survive it.
    linkTo("Bob's Raiders", "Salty Dogs", "999");
    loadAtStartUp();
    EXPECT_EQ(ctx.loadNotice, "Tallyhand was unable to load your most recent crew list. Your "
                              "crew information may be out of date.");
    EXPECT_EQ(ctx.ownCrew.name, "Bob's Raiders");

    // A crew that does not list the pirate (any more) unlinks it.
    ctx.identity.name = "Nobody";
    // Cleared so that the notice checked below can only come from the second load.
    ctx.loadNotice.clear();
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    loadAtStartUp();
    EXPECT_EQ(ctx.loadNotice, "Your pirate is no longer in your nominated crew. Your crew has "
                              "been set to Unknown status.");
    EXPECT_FALSE(ctx.ownCrew.known());
    // The file is read straight from disk, so pending writes have to be finished first. Its folder
    // is named after pirate and ocean, here the changed name "Nobody".
    ctx.files.waitUntilWritten();
    EXPECT_EQ(folder.read("Users/Nobody_Emerald/CrewName.txt"), emptyLink);
}

TEST_F(CrewLinkTest, AMaintenancePageIsAFailedReadThatUnlinksNobody) {
    // Replaces the good page that the constructor set for the same id.
    yoweb.crew("5000123", webFixture("maintenance.html"));
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    makeRecord("Mo", "Pirate", "Bob's Raiders");
    // linkTo does not touch the file, so it is written here; otherwise the check below could not
    // tell a kept link from one never saved.
    folder.write("Users/Zegelstein_Emerald/CrewName.txt",
                 "Bob's Raiders\r\nSalty Dogs\r\n5000123\r\n");

    loadAtStartUp();
    EXPECT_EQ(ctx.loadNotice, "Tallyhand was unable to load your most recent crew list. Your "
                              "crew information may be out of date.");
    dialogue->open();
    dialogue->update();
    awaitPage();
    // The dialogue shows only the first sentence of the start-up notice.
    EXPECT_EQ(view().dialogue.message, "Tallyhand was unable to load your most recent crew list.");

    EXPECT_EQ(ctx.ownCrew.name, "Bob's Raiders");
    EXPECT_EQ(ctx.ownCrew.crewId, "5000123");
    EXPECT_EQ(crewNameFile(), "Bob's Raiders\r\nSalty Dogs\r\n5000123\r\n");
    // Had the page been taken for a crew with no members, Mo would have been set to Unknown like
    // Old Hand in the start-up test.
    EXPECT_EQ(record("Mo").crew, "Bob's Raiders");
}

TEST_F(CrewLinkTest, MembersNoPirateCanBeAreLeftOut) {
    QByteArray page = webFixture("crew-raiders.html");
    // Without this text in the fixture the replacement would change nothing, and the failure below
    // would point at the wrong cause.
    ASSERT_TRUE(page.contains("target=Tim\">Tim<"));
    page.replace("target=Tim\">Tim<", "target=T/im\">T/im<");
    yoweb.crew("5000123", page);
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    loadAtStartUp();
    // Tim is the only Cabin Person on the page, so leaving out the name with the slash empties
    // this rank.
    EXPECT_TRUE(roster(5).isEmpty());
    EXPECT_FALSE(table->find("Emerald", "T/im"));
}

TEST_F(CrewLinkTest, OpeningUnlinkedAsksAndNoKeepsItUnlinked) {
    dialogue->open();
    EXPECT_EQ(view().caption, "Crew - Unknown");
    EXPECT_EQ(view().title, "Unknown Crew");
    EXPECT_FALSE(view().windowEnabled);
    EXPECT_EQ(view().dialogue.message,
              "This pirate does not currently have a crew assigned to it. Would "
              "you like to specify your crew now?");
    EXPECT_EQ(view().dialogue.button(0), "Yes");
    EXPECT_EQ(view().dialogue.button(1), "No");

    // "No" is stored as an empty link, and the same right button then becomes "Close".
    dialogue->pressRight();
    EXPECT_EQ(view().dialogue.button(1), "Close");
    EXPECT_TRUE(view().dialogue.button(0).isEmpty());
    EXPECT_EQ(crewNameFile(), emptyLink);
    bool closed = false;
    QObject::connect(dialogue.get(), &CrewDialogue::closeRequested, [&] { closed = true; });
    dialogue->pressRight();
    EXPECT_TRUE(closed);
}

TEST_F(CrewLinkTest, LinkingByIdLoadsTheRoster) {
    dialogue->open();
    dialogue->pressLeft(); // "Yes"
    EXPECT_TRUE(view().linkRowShown);
    EXPECT_TRUE(view().dialogue.button(0).isEmpty());
    EXPECT_TRUE(view().dialogue.button(1).isEmpty());

    // The failed read must leave a way back: "Retry" returns to the link row, where another id can
    // be given.
    dialogue->link("42"); // no such crew

    awaitPage();
    EXPECT_EQ(view().dialogue.message,
              "Crew page could not be found. Please check your crew ID number "
              "and internet connection.");
    EXPECT_EQ(view().dialogue.button(0), "Retry");

    dialogue->pressLeft();
    dialogue->link("5000123");
    awaitPage();
    EXPECT_EQ(view().dialogue.message,
              "This ID number corresponds to the crew \"Bob's Raiders\". Is this your crew?");
    EXPECT_EQ(view().dialogue.button(0), "Back");
    EXPECT_EQ(view().dialogue.button(1), "Yes");

    // "Yes" is the right button here, though it was the left one in the opening question. Nothing
    // is awaited afterwards, because the page already read is used.
    dialogue->pressRight();
    EXPECT_EQ(view().dialogue.message, "Your crew list has been successfully updated.");
    EXPECT_EQ(view().caption, "Crew - Bob's Raiders");
    EXPECT_EQ(view().title, "Bob's Raiders");
    EXPECT_EQ(crewNameFile(), "Bob's Raiders\r\nSalty Dogs\r\n5000123\r\n");
    EXPECT_EQ(roster(0), QStringList({"Bob"}));
    // The member panel shows the user's own record as the roster left it.
    ASSERT_TRUE(dialogue->member());
    EXPECT_EQ(dialogue->member()->name, "Zegelstein");
    EXPECT_EQ(dialogue->member()->rank, "Officer");

    dialogue->pressRight(); // "OK"
    EXPECT_FALSE(view().dialogueShown);
    EXPECT_TRUE(view().windowEnabled);
}

TEST_F(CrewLinkTest, ACrewWithoutFlagStillKeepsItsId) {
    dialogue->open();
    dialogue->pressLeft();
    dialogue->link("5000777");
    awaitPage();
    dialogue->pressRight();
    // The missing flag leaves its line empty rather than dropping it, so the id stays on the third
    // line.
    EXPECT_EQ(crewNameFile(), "Lone Gulls\r\n\r\n5000777\r\n");
    EXPECT_EQ(record("Ros").rank, "Captain");
    // A crew without a flag gives an empty flag, not the "Unknown" of a pirate who has left.
    EXPECT_EQ(record("Ros").flag, "");
}

TEST_F(CrewLinkTest, UpdateCoolsDownAcrossCloseAndReopen) {
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    dialogue->open();
    EXPECT_EQ(view().caption, "Crew - Bob's Raiders");
    EXPECT_TRUE(view().windowEnabled);
    EXPECT_EQ(view().updateCaption, "Update");

    dialogue->update();

    awaitPage();
    EXPECT_EQ(view().dialogue.message, "Your crew list has been fully updated.");
    EXPECT_EQ(view().updateCaption, "Cooldown");
    EXPECT_FALSE(view().updateEnabled);

    // Closed and opened again: the cool-down is the roster's, not the window's.
    dialogue = std::make_unique<CrewDialogue>(ctx, *table, roster_, shown, QStringList{gameFolder});
    dialogue->open();
    EXPECT_EQ(view().updateCaption, "Cooldown");
    // Stops one tick short: with N ticks in all, N - 1 must still leave the button disabled, and
    // the single call after the loop must enable it.
    for (int tick = 0; tick < CrewRoster::updateCoolDownTicks - 1; ++tick) {
        roster_.countDown();
    }
    EXPECT_FALSE(view().updateEnabled);
    roster_.countDown();
    EXPECT_EQ(view().updateCaption, "Update");
    EXPECT_TRUE(view().updateEnabled);
}

TEST_F(CrewLinkTest, UpdateWithoutThePirateOnTheRosterUnlinks) {
    linkTo("Lone Gulls", "", "5000777");
    // The dialogue already exists when the name changes, so the roster is searched, and the file
    // saved, under the name held at the time of the update.
    ctx.identity.name = "Mo"; // on Bob's Raiders, not on the Gulls
    dialogue->open();
    dialogue->update();
    awaitPage();
    EXPECT_EQ(view().dialogue.message,
              "Your pirate was not found on the roster. Your pirate has been "
              "unlinked from this crew.");
    EXPECT_EQ(view().dialogue.button(1), "Close");
    ctx.files.waitUntilWritten();
    EXPECT_EQ(folder.read("Users/Mo_Emerald/CrewName.txt"), emptyLink);
    // An update that ends in unlinking starts no cool-down, unlike a successful one.
    EXPECT_EQ(roster_.coolDown(), 0);
}

TEST_F(CrewLinkTest, LeaveCrewUnlinks) {
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    // Filled by hand, since no page is read here; without a member the check for an emptied roster
    // would prove nothing.
    ctx.ownCrew.rankRosters[0] = {"Bob"};
    dialogue->open();
    dialogue->leaveCrew();
    EXPECT_EQ(view().dialogue.button(0), "Unlink");
    EXPECT_EQ(view().dialogue.button(1), "Cancel");
    dialogue->pressLeft();
    EXPECT_EQ(crewNameFile(), emptyLink);
    EXPECT_TRUE(roster(0).isEmpty());
    EXPECT_EQ(view().dialogue.button(1), "Close");
}

TEST_F(CrewLinkTest, AutoDetectFindsTheLastCrewPageInTheClientLog) {
    // An older log, and the newest one with the crew page near its end behind a long history.
    folder.write("puzzlepirates/Yohoho.log", "2019/03/01 10:00:00:000 INFO Opening http://" +
                                                 webDomainBytes() +
                                                 "/yoweb/crew/info.wm?crewid=111, popup\n");
    // 200 lines of 90 bytes each put 18,000 bytes of history before the crew links.
    QByteArray log;
    for (int i = 0; i < 200; ++i) {
        log += "2025/11/25 19:20:11:789 INFO Setting place view "
               "com.threerings.yohoho.client.YoScenePanel\n";
    }
    // An earlier visit to another crew, with the scheme in capitals. The id 777 has no page, so
    // picking this line instead of the later one would fail the test.
    log += "2025/11/25 19:21:02:101 INFO Showing URL HTTP://" + webDomainBytes() +
           "/yoweb/crew/info.wm?crewid=777, in browser\n";
    // Current clients ask for a page layout after the id.
    log += "2025/11/25 19:21:02:350 INFO Showing URL http://" + webDomainBytes() +
           "/yoweb/crew/info.wm?crewid=5000123&classic=false, in browser\n";
    // A later line without a link, so the search cannot rely on the crew page being the last
    // entry.
    log += "2025/11/25 19:21:05:002 INFO Entering game data.SwordObject\n";
    folder.write("puzzlepirates/yohoho_1764098400.log", log);
    QFile newest(folder.file("puzzlepirates/yohoho_1764098400.log"));
    ASSERT_TRUE(newest.open(QIODevice::ReadWrite));
    // Both logs are written within moments of each other; a time one minute ahead leaves no doubt
    // which is newer. QFile needs the file open to set it.
    newest.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    newest.close();

    dialogue->open();
    dialogue->pressLeft();
    dialogue->autoDetect();
    EXPECT_EQ(view().dialogue.button(1), "Continue");
    dialogue->pressRight();
    awaitPage();
    EXPECT_EQ(view().dialogue.message,
              "Tallyhand has located the information for \"Bob's Raiders\". Is this your crew?");
    dialogue->pressRight();
    EXPECT_EQ(crewNameFile(), "Bob's Raiders\r\nSalty Dogs\r\n5000123\r\n");
}

TEST_F(CrewLinkTest, DetectionWithoutALogAsksForTheId) {
    dialogue->open();
    dialogue->pressLeft();
    dialogue->autoDetect();
    // With no log there is no id and so no page to ask for; the answer stands as soon as
    // "Continue" is pressed.
    dialogue->pressRight();
    EXPECT_EQ(view().dialogue.message,
              "Tallyhand was unable to detect your crew. Please enter your crew "
              "ID number manually.");
    EXPECT_EQ(view().dialogue.button(0), "Done");
    EXPECT_TRUE(view().dialogue.button(1).isEmpty());
}

TEST_F(CrewLinkTest, AnAbortedDetectionLeavesUpdateWorking) {
    folder.write("puzzlepirates/yohoho_1.log",
                 "first\nINFO Showing URL http://" + webDomainBytes() +
                     "/yoweb/crew/info.wm?crewid=5000123, in browser\n");
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    dialogue->open();
    // Unlinks through the dialogue, so that the next one opens with the offer to link and the
    // empty link is already saved.
    dialogue->leaveCrew();
    dialogue->pressLeft(); // unlinked
    dialogue->pressRight();
    dialogue = std::make_unique<CrewDialogue>(ctx, *table, roster_, shown, QStringList{gameFolder});
    dialogue->open();
    dialogue->pressLeft();
    dialogue->autoDetect();

    // The page is slow; "Abort" is pressed while it is awaited.
    yoweb.delay(300);
    // Started before "Continue" because the wait comes after it. When the timer fires, the right
    // button has turned into "Abort".
    QTimer::singleShot(50, [this] { dialogue->pressRight(); });
    dialogue->pressRight(); // "Continue"
    awaitPage();
    EXPECT_EQ(view().dialogue.message, "Process aborted.");
    EXPECT_EQ(view().dialogue.button(1), "Close");
    // The page that was on its way must not link the pirate after the abort.
    EXPECT_FALSE(ctx.ownCrew.known());
    EXPECT_EQ(crewNameFile(), emptyLink);

    yoweb.delay(0);
    // The roster is the one whose read was aborted; a successful update now shows that nothing of
    // that read still blocks it.
    linkTo("Bob's Raiders", "Salty Dogs", "5000123");
    dialogue = std::make_unique<CrewDialogue>(ctx, *table, roster_, shown, QStringList{gameFolder});
    dialogue->open();
    dialogue->update();
    awaitPage();
    EXPECT_EQ(view().dialogue.message, "Your crew list has been fully updated.");
    EXPECT_EQ(roster(0), QStringList({"Bob"}));
    EXPECT_EQ(record("Edda").rank, "Pirate");
}

} // namespace

// The two buttons act on the step the dialogue shows, whatever their captions read; before any
// dialogue and on the link row a press of a hidden right button does nothing.
TEST_F(CrewLinkTest, TheButtonsActOnTheDialoguesOwnStep) {
    using Step = CrewDialogue::Step;
    dialogue->pressRight();
    EXPECT_EQ(view().step, Step::None);
    EXPECT_FALSE(view().dialogueShown);
    // An empty string means nothing was saved; a declined offer would have left the three empty
    // lines of emptyLink.
    EXPECT_EQ(crewNameFile(), ""); // the link was not saved as declined

    // The rows run in order, and each starts from the step the row before left, so they cannot be
    // reordered or run alone.
    const struct {
        std::function<void()> act;
        Step step;
        bool linkRow;
    } steps[] = {
        {[&] { dialogue->open(); }, Step::OfferLink, false},
        {[&] { dialogue->pressLeft(); }, Step::LinkRow, true},
        {[&] { dialogue->pressRight(); }, Step::LinkRow, true},
        {[&] { dialogue->autoDetect(); }, Step::OpenCrewPage, false},
        {[&] { dialogue->pressLeft(); }, Step::LinkRow, true}, // "Back"
        {[&] { dialogue->leaveCrew(); }, Step::AskUnlink, false},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(view().step, s.step);
        EXPECT_TRUE(view().dialogueShown);
        EXPECT_EQ(view().linkRowShown, s.linkRow);
    }
    dialogue->pressRight(); // "Cancel"
    EXPECT_FALSE(view().dialogueShown);
    EXPECT_TRUE(view().windowEnabled);
}

// The member panel edits the member it shows, whichever pirates other handlers find meanwhile; a
// name without a record leaves the member shown.
TEST_F(CrewLinkTest, TheMemberPanelEditsTheMemberItShows) {
    makeRecord("Ann", "Officer", "Bob's Raiders");
    makeRecord("Bob", "Pirate", "Bob's Raiders");
    // Taken before the edits, to compare Bob's whole record with it at the end.
    const std::optional<PirateRecord> bobBefore = table->find("Emerald", "Bob");
    int changes = 0;
    QObject::connect(dialogue.get(), &CrewDialogue::memberChanged, [&changes] { ++changes; });
    EXPECT_FALSE(dialogue->member());
    dialogue->selectMember("Ann");
    dialogue->selectMember("Nobody");
    // Only "Ann" counts: a name without a record changes nothing and sends no signal.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(dialogue->member());
    EXPECT_EQ(dialogue->member()->name, "Ann");

    // Looks Bob up between choosing Ann and editing, so an edit that went to the record last found
    // would land on him.
    ASSERT_TRUE(table->find("Emerald", "Bob"));
    dialogue->setRating(1, 5);
    dialogue->setShips("Sloop");
    dialogue->setNotes("Steady gunner");
    const PirateRecord ann = table->find("Emerald", "Ann").value();
    // Read back with the same index that setRating was given.
    EXPECT_EQ(CrewDialogue::pickerRating(ann, 1), 5);
    EXPECT_EQ(ann.ships, "Sloop");
    EXPECT_EQ(ann.notes, "Steady gunner");
    EXPECT_EQ(table->find("Emerald", "Bob"), bobBefore) << "another pirate was edited";
}
