// The voyage as the main window and the replay drive it: the opening, the panels' buttons, the
// list menu and permission to board, each through the one call a click makes.
#include "FakeClock.h"
#include "FakeGameWindow.h"
#include "FakeInput.h"
#include "FakeWindows.h"
#include "FedLines.h"
#include "RecordingPrompter.h"
#include "RecordingSoundPlayer.h"
#include "RecordingTyper.h"
#include "SessionDesktop.h"
#include "StatsQueueEntries.h"
#include "TempFolder.h"
#include "core/OptionEntries.h"

#include "battle/DamageCounter.h"
#include "bridge/GameInput.h"
#include "core/Context.h"
#include "core/Names.h"
#include "core/TextFile.h"
#include "crew/ListFiles.h"
#include "database/PirateTable.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "session/ProgramSession.h"
#include "settings/ConfigReader.h"
#include "voyage/Voyage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace th;

namespace {

class RecordingView final : public VoyageView {
public:
    void shipSelected(const QString& shipType) override { ships << shipType; }
    void openCrewRoster() override { ++rosters; }
    void returnedToSignIn() override { ++signIns; }
    void viewSelected(ListView view) override { views << view; }
    void openChatLogWindow() override { chatLog << QStringLiteral("open"); }
    void moveChatLogWindow(const QPoint& corner) override {
        chatLog << QStringLiteral("move %1,%2").arg(corner.x()).arg(corner.y());
    }
    void raiseChatLogWindow() override { chatLog << QStringLiteral("raise"); }

    QList<ListView> views;
    // What was done to the chat log viewer, in order.
    QStringList chatLog;
    QStringList ships;
    int rosters = 0;
    int signIns = 0;
};

// Zegel of Emerald signed in on 6 January 2024, on a temporary program folder with an empty
// pirate table; the conversation handlers outlive each voyage as in the program.
class VoyageTest : public ::testing::Test, protected test::SessionDesktop {
protected:
    // `fedLines` false: the voyage reads the pirate's chat log file itself.
    explicit VoyageTest(bool fedLines = true)
        : session(dir.path(), clock,
                  {&typer, &sound, &gameInput, &windows, fedLines ? &lines : nullptr}) {
        clock.set(QDateTime(QDate(2024, 1, 6), QTime(19, 0)));
        ctx.todayStamp = todayStamp(clock.now().date());
        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        ctx.logs.yohohoFolder = QStringLiteral("not found");
        ctx.options.general.set(generaloption::easterEggs, true); // the yarns
        patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                      ctx.identity.name, ctx.identity.ocean);
        EXPECT_TRUE(tableOpened) << tableOpened.reason().toStdString();
        listfiles::load(ctx, *table);
    }

    // A new voyage opened as the main window's first showing does; the first of the test is the
    // first of the run.
    Voyage& open() {
        voyage = &session.startVoyage({panel, gameWindow, view});
        voyage->open(false);
        return *voyage;
    }
    void tick(const QStringList& chat = {}) {
        clock.advanceSeconds(1);
        lines.next = chat;
        voyage->tick();
    }
    // The list file as it stands once the background writer is done.
    QStringList storedList(const char* file) {
        ctx.files.waitUntilWritten();
        return textfile::readLines(QDir(listfiles::listFolder(ctx)).filePath(QLatin1String(file)))
            .value_or(QStringList{QStringLiteral("<missing>")});
    }

    test::RecordingSoundPlayer sound;
    ProgramSession session;
    Context& ctx = session.ctx;
    PatternTable& patterns = session.patterns;
    const Result<> tableOpened = session.openPirateTable(PirateTable::defaultKey(), true);
    PirateTable* table = &session.table();
    test::FakeGameWindow gameWindow;
    test::RecordingPrompter panel;
    RecordingView view;
    // The handlers that outlive a voyage prompt on the voyage that runs.
    ConversationEvents& talk = session.talk();
    Voyage* voyage = nullptr;
};

TEST_F(VoyageTest, OpeningPutsThePirateAboardAndShowsTheLoadNotice) {
    ctx.loadNotice = QStringLiteral("Your crew page could not be read.");
    open();
    EXPECT_EQ(ctx.lists.listView, ListView::Vessel);
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Zegel"}));
    ASSERT_EQ(panel.codes(), QStringList({"Close"}));
    EXPECT_EQ(panel.shown[0].message, "Your crew page could not be read.");
    // The notice is cleared once shown, so a later opening does not repeat it.
    EXPECT_TRUE(ctx.loadNotice.isEmpty());
}

class VoyageOnTheChatLogFile : public VoyageTest {
protected:
    VoyageOnTheChatLogFile() : VoyageTest(false) {}
};

// The chat log read from where it ended at the sign-in: a boarding written while the pirate
// loaded is seen at the first tick.
TEST_F(VoyageOnTheChatLogFile, TheFirstTickReadsWhatTheGameWroteSinceTheSignIn) {
    ctx.logs.chatLogFolder = dir.file("Chat") + "/";
    ctx.logs.chatLogSuffix = "_chat.log";
    dir.write("Chat/Zegel_Emerald_chat.log", "[18:59:00] Old has come aboard.\r\n");
    ctx.chatLogMark = FileMark::of(dir.file("Chat/Zegel_Emerald_chat.log"));
    QFile log(dir.file("Chat/Zegel_Emerald_chat.log"));
    ASSERT_TRUE(log.open(QIODevice::Append));
    log.write("[19:00:00] Bob has come aboard.\r\n");
    log.close();
    open();
    voyage->tick();
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Zegel"}));
}

// A later opening (the next pirate) starts the monitor afresh but keeps what the pirate change
// panel kept, and the queue's pause as the user left it.
TEST_F(VoyageTest, ALaterOpeningKeepsTheListsAndThePause) {
    open();
    voyage->addByName(QStringLiteral("bob"));
    ASSERT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Zegel"}));
    voyage->togglePause();
    session.changePirate({false, true, true, true});
    ASSERT_EQ(view.signIns, 1);
    ASSERT_TRUE(voyage->ended());
    th::test::queueStats(ctx.statsQueue, {QStringLiteral("+Ann")});

    open();
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Zegel"}));
    EXPECT_EQ(ctx.lists.iconCodeList.size(), 2);
    EXPECT_TRUE(ctx.chatQueue.paused());
    EXPECT_TRUE(ctx.statsQueue.isEmpty());
}

TEST_F(VoyageTest, OpeningForgetsWhoWasInvitedToAJob) {
    ctx.options.pillage.set(pillageoption::thirdPartyRequests,
                            true); // jobs asked for somebody else
    open();
    tick({"[19:00:01] Ann says, \"job Bob please\""});
    ASSERT_EQ(talk.jobs.invitedList(), QStringList({"Bob"}));
    open();
    EXPECT_TRUE(talk.jobs.invitedList().isEmpty());
}

TEST_F(VoyageTest, LoadStatsQueuesAtTheFrontAndKeepsTheCoolDown) {
    PirateRecord bob = PirateRecord::make("Emerald", "Bob");
    bob.lastUpdate = "24/01/03"; // three days before today
    ASSERT_TRUE(table->create(bob));
    open();
    th::test::queueStats(ctx.statsQueue, {QStringLiteral("+Ann")});
    voyage->runMenuItem(MenuItem::LoadStats, ListBox::Main, QStringLiteral("Cid"));
    // Cid was asked for later but stands first: a request from the menu goes ahead of what was
    // waiting.
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"+Cid", "+Ann"}));

    // Bob was updated on 3 January and today is the 6th. Three days have passed and four are left,
    // so the wait is seven days. He is refused with a message and the queue does not change.
    voyage->runMenuItem(MenuItem::LoadStats, ListBox::Main, QStringLiteral("Bob"));
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"+Cid", "+Ann"}));
    ASSERT_EQ(panel.showing, "Close");
    EXPECT_EQ(panel.shown.last().message,
              "This pirate may not be updated again for another 4 days.");

    th::test::fillStatsQueue(ctx.statsQueue);
    voyage->runMenuItem(MenuItem::LoadStats, ListBox::Main, QStringLiteral("Dan"));
    EXPECT_EQ(ctx.statsQueue.size(), 21);
}

TEST_F(VoyageTest, PermissionToBoardAnswersTheFirstRecentSpeakerAtOnce) {
    open();
    tick({"[19:00:01] Ann tells ye, \"can i come aboard\"", "[19:00:02] Bob tells ye, \"me too\""});
    ASSERT_FALSE(ctx.boarding.recentSpeakers.isEmpty());
    // The first speaker is taken from the context, so the test does not depend on which of the two
    // the list puts first.
    const QString first = ctx.boarding.recentSpeakers.first();

    voyage->setPermissionToBoard(true);
    EXPECT_EQ(panel.showing, "PTBOn");
    EXPECT_EQ(ctx.boarding.chosenSpeaker, first);
    voyage->grant();
    EXPECT_TRUE(ctx.boarding.permittedList.contains(">" + first + ">"));

    voyage->setPermissionToBoard(false);
    // Turning the permission off clears the chosen speaker as well, so the calls below have nobody
    // to answer.
    EXPECT_TRUE(ctx.boarding.chosenSpeaker.isEmpty());
    voyage->deny(); // under the cover: nothing
    EXPECT_FALSE(voyage->chooseSpeaker(first));
}

TEST_F(VoyageTest, AbortStopsTheYarnAtOnce) {
    open();
    // The shout has to contain the signed-in pirate's name, and the yarns are switched on in the
    // fixture.
    tick({"[19:00:01] Ann says, \"ZEGEL! Tell us a yarn mate\""});
    ASSERT_EQ(panel.showing, "YarnTell");
    voyage->pressSecond();
    // Forty seconds give a yarn that was still running time to type more lines. The list below
    // holds the opening and the closing line alone.
    for (int i = 0; i < 40; ++i) {
        tick();
    }
    EXPECT_EQ(typer.typed, QStringList({"\rAye mate, if ye like...",
                                        "\rArrr, I will finish this one another time mates."}));
    EXPECT_TRUE(panel.showing.isEmpty());
}

TEST_F(VoyageTest, TheBootyClearPanelTellsTheDividedBooty) {
    open();
    tick({"[19:04:05] The booty chest has been emptied."});
    ASSERT_EQ(panel.showing, "BootyClear");
    tick({"[19:04:07] You received 1,250 pieces of eight as your cut of the booty!"});
    EXPECT_EQ(panel.retexts, QStringList({"The booty has been divided. You have made 1250 PoE "
                                          "this voyage. Do ye wish to reset any data?"}));
    ASSERT_TRUE(voyage->panel().shown());
    EXPECT_EQ(voyage->panel().shown()->message, panel.retexts.last());

    // With the panel closed a share changes no prompt.
    voyage->pressSecond();
    tick({"[19:05:00] Ye received 387 pieces of eight as your initial cut of the booty!"});
    EXPECT_EQ(panel.retexts.size(), 1);
}

TEST_F(VoyageTest, PanelButtonsActOnThePendingCode) {
    open();
    voyage->pressFirst({}); // nothing pending
    panel.show({});
    // Shown through the voyage's own prompter, so that CrewUpdate becomes the pending code the
    // next press acts on.
    voyage->prompter().show({QStringLiteral("CrewUpdate"),
                             QStringLiteral("?"),
                             QStringLiteral("Yes"),
                             QStringLiteral("No"),
                             {}});
    voyage->pressFirst({});
    EXPECT_EQ(view.rosters, 1);
    EXPECT_FALSE(voyage->panel().isUp());

    // The crew refresh needs the game: it fails and the panel stays up.
    voyage->askToReloadCrew();
    voyage->pressFirst({});
    EXPECT_TRUE(voyage->panel().isUp());
}

// A refresh that read the game's "/who" answer leaves no panel up, so the main window is usable
// again; one that read nothing leaves the failure notice with its "Close".
TEST_F(VoyageTest, TheCrewRefreshClosesThePanelWhenItSucceeds) {
    ctx.reference.shipDecks = {QStringLiteral("Top deck")};
    windows.add(patterns.gameWindowTitle(), {0, 0, 800, 600});
    QString answer = QStringLiteral("Cheap Mako: 2 pirates aboard\r\nTop deck: Zegel, Bob");
    input.onKey = [&](Key key, bool down) {
        if (key == Key::C && down) {
            clipboard.content = answer;
        }
    };
    open();

    voyage->askToReloadCrew();
    voyage->pressFirst({});
    clock.fireAll();
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Zegel"}));
    EXPECT_FALSE(voyage->panel().isUp());
    EXPECT_TRUE(panel.showing.isEmpty());

    answer = QStringLiteral("Outside: Zegel, Bob");
    voyage->askToReloadCrew();
    voyage->pressFirst({});
    clock.fireAll();
    ASSERT_TRUE(voyage->panel().isUp());
    EXPECT_EQ(voyage->panel().shown()->message,
              QStringLiteral("Tallyhand has failed to refresh the crewlist."));
    voyage->pressSecond();
    EXPECT_FALSE(voyage->panel().isUp());
}

// A pirate moved off the gold or black list is off it on disk too, and closing writes every list
// so nothing the user did is lost at the next start.
TEST_F(VoyageTest, ListChangesSurviveARestart) {
    open();
    voyage->selectView(ListView::Goldlist);
    ASSERT_TRUE(voyage->addByName(QStringLiteral("Bob")));
    // Adding a name in this view writes the list without waiting for the voyage to close.
    ASSERT_EQ(storedList("GoldList.txt"), QStringList({"Bob"}));
    voyage->selectView(ListView::Blacklist);
    ASSERT_TRUE(voyage->addAbove(QStringLiteral("Cid")));
    voyage->selectView(ListView::Vessel);
    // Both pirates are now aboard as well as on a list, so the menu item has to take each off the
    // gold or black list he is on.
    voyage->addByName(QStringLiteral("Bob"));
    voyage->addByName(QStringLiteral("Cid"));

    voyage->runMenuItem(MenuItem::PermBlackList, ListBox::Main, QStringLiteral("Bob"));
    voyage->runMenuItem(MenuItem::PermBlackList, ListBox::Main, QStringLiteral("Cid"));
    EXPECT_EQ(storedList("GoldList.txt"), QStringList());
    EXPECT_EQ(storedList("BlackList.txt"), QStringList());

    // Changed directly in memory, with no voyage call that would save it, so only close() can
    // bring it to disk.
    ctx.lists.crewGoldList << QStringLiteral("Changed Crew"); // changed by another window
    voyage->close();
    EXPECT_TRUE(storedList("CrewGoldList.txt").contains("Changed Crew"));
    // Loading again from the files stands for the next start of the program.
    listfiles::load(ctx, *table);
    EXPECT_TRUE(ctx.lists.goldList.isEmpty());
    EXPECT_TRUE(ctx.lists.permBlackList.contains("Bob"));
    EXPECT_TRUE(ctx.lists.permBlackList.contains("Cid"));
}

TEST_F(VoyageTest, TheStatePictureStepsRoundAndAtlantisKeepsAGrapple) {
    open();
    QStringList states;
    for (int i = 0; i < 5; ++i) {
        voyage->stepVesselState();
        states << ctx.vessel.state;
    }
    EXPECT_EQ(states, QStringList({"sailing", "pursuit", "inbattle", "grappled", "onland"}));
    // Set directly rather than by stepping, so the test does not depend on where the round above
    // ended.
    ctx.vessel.state = QStringLiteral("grappled");
    voyage->toggleAtlantis();
    EXPECT_TRUE(ctx.vessel.atlantis);
    EXPECT_EQ(ctx.vessel.state, "grappled");
}

TEST_F(VoyageTest, TheDamageCounterSailsTheShipTypeChosen) {
    const auto read = readReferenceData(QStringLiteral(TALLYHAND_SHARE_DIR "/Config.txt"));
    ASSERT_TRUE(read) << read.reason().toStdString();
    ctx.reference = *read;
    DamageCounter& counter = session.damageCounter();
    counter.chooseShipType(Side::Enemy, QStringLiteral("War Brig"));
    ASSERT_NE(counter.ship(Side::Enemy).slot, 0);

    open();
    EXPECT_EQ(counter.ship(Side::Home).slot, ctx.reference.shipSlot(QStringLiteral("Sloop")));
    EXPECT_EQ(counter.ship(Side::Enemy).slot, 0);
    voyage->pickShipType(QStringLiteral("War Brig"));
    EXPECT_EQ(ctx.vessel.shipType, "War Brig");
    EXPECT_EQ(counter.ship(Side::Home).slot, ctx.reference.shipSlot(QStringLiteral("War Brig")));
}

TEST_F(VoyageTest, ClosingTheDamageCounterDocksTheWindowsOnceMore) {
    const struct {
        const char* what;
        int dockOption; // 0: none
        bool gameFound;
        int dockedAgain;
    } cases[] = {
        {"chat log docked", generaloption::dockChatLogWindow, true, 1},
        {"damage counter docked", generaloption::dockDamageCounter, true, 1},
        {"nothing docked", 0, true, 0},
        {"no game window", generaloption::dockChatLogWindow, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int option : {generaloption::dockPillageWindow, generaloption::dockChatLogWindow,
                           generaloption::dockDamageCounter}) {
            ctx.options.general.set(option, option == c.dockOption);
        }
        gameWindow.present = c.gameFound;
        gameWindow.docked.clear();
        DamageCounter& counter = session.damageCounter();
        open();
        tick();
        tick(); // the game window has not moved: nothing is docked again
        const qsizetype before = gameWindow.docked.size();

        counter.open(QStringLiteral("Sloop"));
        EXPECT_TRUE(voyage->damageCounterOpen());
        counter.close();
        EXPECT_FALSE(voyage->damageCounterOpen());
        EXPECT_EQ(gameWindow.docked.size() - before, c.dockedAgain);
    }
}

TEST_F(VoyageTest, TheIconStripFollowsTheVesselListAndItsView) {
    open();
    EXPECT_EQ(voyage->iconStrip().rowTops.size(), 1);
    voyage->addByName(QStringLiteral("Bob"));
    EXPECT_EQ(voyage->iconStrip().rowTops.size(), 2);
    th::test::queueStats(ctx.statsQueue, {QStringLiteral("+Bob")});
    EXPECT_EQ(voyage->iconStrip().icons.size(), 3); // two ranks and Bob's waiting marker
    // The strip belongs to the vessel list; in another view it has no rows even though two pirates
    // are still aboard.
    voyage->selectView(ListView::Paycut);
    EXPECT_TRUE(voyage->iconStrip().rowTops.isEmpty());
}

TEST_F(VoyageTest, RelogChangesThePirateWithEveryBoxTicked) {
    open();
    voyage->addByName(QStringLiteral("Bob"));
    voyage->prompter().show({QStringLiteral("Relog"),
                             QStringLiteral("?"),
                             QStringLiteral("Relog"),
                             QStringLiteral("Ignore"),
                             {}});
    // Pressing the button ends in the same place as the pirate change panel: the voyage is over
    // and the window is told to return to sign-in. Bob is dropped without a new voyage being
    // opened.
    voyage->pressFirst({});
    EXPECT_EQ(view.signIns, 1);
    EXPECT_TRUE(voyage->ended());
    EXPECT_FALSE(voyage->panel().isUp());
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Zegel"}));
}

} // namespace

// The chat button opens a closed chat log viewer; an open one comes under the main window's
// corner, to the front.
TEST_F(VoyageTest, TheChatButtonOpensTheViewerOrPutsItUnderTheMainWindow) {
    open();
    voyage->pressChatButton(QPoint(300, 40), false);
    EXPECT_EQ(view.chatLog, QStringList({"open"}));
    view.chatLog.clear();
    voyage->pressChatButton(QPoint(300, 40), true);
    EXPECT_EQ(view.chatLog, QStringList({"move 320,540", "raise"}));
}

// The list menu's Edit names the pirate to show only when the table knows him; otherwise the panel
// says so.
TEST_F(VoyageTest, EditNamesAKnownPirateOrSaysHeIsNotFound) {
    open();
    // Drops whatever the opening has shown, so the counts below start from zero.
    panel.shown.clear();
    // The row text carries a rank in brackets. It is cut off before the lookup, so the message
    // speaks of "Bob" alone.
    EXPECT_EQ(voyage->pirateToEdit(QStringLiteral("Bob (Plank)")), std::nullopt);
    ASSERT_EQ(panel.shown.size(), 1);
    EXPECT_EQ(panel.shown[0].message,
              "The pirate \"Bob\" was not found in your Tallyhand Pirate Database.");
    // The record is made for the ocean the user is signed in on, and the same row text now finds
    // him.
    ASSERT_TRUE(table->create(PirateRecord::make(ctx.identity.ocean, QStringLiteral("Bob"))));
    EXPECT_EQ(voyage->pirateToEdit(QStringLiteral("Bob (Plank)")), QStringLiteral("Bob"));
    // With no name given there is nothing to look up and nothing to report: no pirate comes back,
    // and the number of prompts stays at 1.
    EXPECT_EQ(voyage->pirateToEdit(QString()), std::nullopt);
    EXPECT_EQ(panel.shown.size(), 1);
}

// "Apply" on the new-ship prompt shown over another view brings the vessel list back through the
// view selection, so the window dresses it as the vessel list.
TEST_F(VoyageTest, ANewShipShowsTheVesselViewWhateverViewWasShown) {
    open();
    voyage->selectView(ListView::Goldlist);
    voyage->prompter().show({QStringLiteral("NewShip"),
                             QStringLiteral("You are boarding a new ship. Would you like to..."),
                             QStringLiteral("Apply"),
                             QStringLiteral("Cancel"),
                             {}});
    voyage->pressFirst({true, true, true});
    EXPECT_EQ(ctx.lists.listView, ListView::Vessel);
    ASSERT_FALSE(view.views.isEmpty());
    EXPECT_EQ(view.views.last(), ListView::Vessel);
}

// "Clear" with neither list ticked clears nothing: the question stays up and says why, and a
// tick then clears.
TEST_F(VoyageTest, ClearingWithNoListTickedKeepsTheQuestion) {
    open();
    ctx.lists.crewGoldList = {QStringLiteral("<<<Crew Gold List>>>"), QStringLiteral("Raiders")};
    voyage->selectView(ListView::Crews);
    voyage->askToClearList();
    voyage->pressFirst({false, false});
    ASSERT_TRUE(voyage->panel().isUp());
    EXPECT_EQ(voyage->panel().shown()->actionCode, "CrewListsClear");
    EXPECT_EQ(voyage->panel().shown()->message,
              "No list is ticked, Captain. Please tick the lists to be cleared.");
    EXPECT_EQ(ctx.lists.crewGoldList.size(), 2);

    voyage->pressFirst({true, false});
    EXPECT_FALSE(voyage->panel().isUp());
    EXPECT_EQ(ctx.lists.crewGoldList, QStringList({"<<<Crew Gold List>>>"}));
}

namespace {

// The crew refresh from the game's "/who" answer, typed into a desktop of fakes while the voyage
// goes on: the tick stays stopped meanwhile, and the panel hides once the vessel list is rebuilt.
TEST_F(VoyageTest, ACrewRefreshRunsWithoutTheTickAndHidesThePanelWhenDone) {
    windows.add(patterns.gameWindowTitle(), {100, 50, 900, 650});
    ctx.reference.shipDecks = {"Top deck"};
    input.onKey = [&](Key key, bool down) {
        if (key == Key::C && down) {
            clipboard.content = "Cheap Mako: 2 pirates aboard\r\nTop deck: Zegel, Bob";
        }
    };
    voyage = &session.startVoyage({panel, gameWindow, view});
    voyage->open(true);
    ASSERT_TRUE(voyage->ticking());

    voyage->askToReloadCrew();
    voyage->pressFirst({});
    EXPECT_FALSE(voyage->ticking());
    EXPECT_TRUE(voyage->panel().isUp());
    clock.fireAll();
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Zegel"}));
    EXPECT_FALSE(voyage->panel().isUp());
    EXPECT_TRUE(voyage->ticking());
    voyage->close();
}

} // namespace
