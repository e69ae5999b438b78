/*
 * Runs a crew refresh against fake windows, input, clipboard and clock, and checks both the exact
 * actions sent to the game and what the answer does to the lists, the table and the prompts. The
 * refresh types /who, copies the chat history until a copy holds a vessel's answer or the attempts
 * run out, and puts the user's clipboard back. It waits on timers, which refresh() fires to the
 * end. A faked Control+C puts the next entry of answers on the clipboard, which is how a test
 * chooses the game's reply.
 */
#include "crew/CrewRefresh.h"

#include "bridge/GameInput.h"
#include "crew/IconCodes.h"

#include "CrewFixture.h"
#include "FakeClipboard.h"
#include "FakeInput.h"
#include "FakeWindows.h"
#include "StatsQueueEntries.h"

using namespace th;

namespace {

const QString title = QStringLiteral("Puzzle Pirates - Zegelstein on the Emerald ocean");
// Five names for four pirates: "bob" repeats "Bob" in another case and must not give a second
// entry.
const QString vesselAnswer =
    QStringLiteral("Cheap Mako: 4 pirates aboard\r\nTop deck: Zegelstein, Bob\r\n"
                   "Gun deck: Ann, Feisty Agatha, bob");
// Has no line naming a vessel, so it is turned down as an answer and the copy is tried again.
const QString islandAnswer = QStringLiteral("Outside: Zegelstein, Bob\r\nGreeters: Mary");
const QString failureNotice = QStringLiteral("Tallyhand has failed to refresh the crewlist.");
const QString forty(40, QLatin1Char('X'));

// The game window spans (100,50)-(900,650): the chat input is clicked at (300,635), the history
// at (800,410) and 10 pixels lower each further attempt. Each Control+C copies the next of
// `answers` (the last one again once they run out).
class CrewRefreshTest : public test::CrewFixture {
protected:
    void SetUp() override {
        ctx.reference.shipDecks = {"Top deck", "Gun deck", "Lower deck"};
        game = windows.add(title, {100, 50, 900, 650});
        clipboard.content = QStringLiteral("the user's own text");
        input.onKey = [this](Key key, bool down) {
            if (key == Key::C && down) {
                // With two answers the copies give index 0, 1, 1 and so on. The counter itself
                // runs on past the end, so it also tells how many attempts were made.
                clipboard.content = answers.at(std::min(copies++, answers.size() - 1));
            }
        };
    }

    // The refresh carried out to its end, its timers fired one after the other.
    bool refresh() {
        // An empty optional tells a callback that never came from one that reported failure. The
        // callback writes to this local, so the timers have to be fired before the return.
        std::optional<bool> refreshed;
        crewRefresh.start(windows.findByTitle(title), [&](bool r) { refreshed = r; });
        clock.fireAll();
        EXPECT_TRUE(refreshed.has_value());
        EXPECT_FALSE(crewRefresh.running());
        return refreshed.value_or(false);
    }
    QStringList prompted() const {
        QStringList out;
        for (const Prompt& p : prompts.shown) {
            out << p.actionCode + " | " + p.message + " | " + p.secondCaption;
        }
        return out;
    }
    static QStringList historyAttempt(int i) {
        // The first attempt, 0, clicks at y 410, the tenth at 410 + 90 = 500.
        const QString at = QStringLiteral("800,%1").arg(410 + 10 * i);
        return {"move " + at, "click " + at, "move 640,480", "ctrl+A", "ctrl+C"};
    }
    // One more click on the history clears the selection the copy left.
    static QStringList clearingSelection() {
        return {"move 800,410", "click 800,410", "move 640,480"};
    }
    static QStringList typingWho() {
        return {"not topmost 7", "activate 7", "move 300,635", "click 300,635",
                "move 640,480",  "paste /who", "key Enter"};
    }

    // The base class has built the table and ctx by now. Below, the fakes, gameInput and
    // crewRefresh take references to objects declared before them, so the order has to stay;
    // crewRefresh is destroyed before everything it uses.
    test::ActionLog log;
    test::FakeWindows windows{log};
    test::FakeClipboard clipboard;
    test::FakeInput input{log, &clipboard};
    GameInput gameInput{windows, input, clipboard, clock};
    CrewRefresh crewRefresh{ctx, *table, gameInput, prompts};
    WindowId game = 0;
    QStringList answers{vesselAnswer};
    qsizetype copies = 0;
};

TEST_F(CrewRefreshTest, CleanAnswerRebuildsTheVesselList) {
    ctx.lists.vesselList = {"Gone"};
    ctx.lists.iconCodeList = {"Gone" + forty};
    PirateRecord ann = PirateRecord::make("Emerald", "Ann");
    ann.rank = "Pirate";
    ann.guns = 9;
    ann.sails = 8;
    addRecord(ann);
    addRecord(PirateRecord::make("Emerald", "Zegelstein"));

    ASSERT_TRUE(refresh());

    EXPECT_EQ(log.actions(), typingWho() + historyAttempt(0) + clearingSelection());
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob", "Feisty Agatha", "Zegelstein"}));
    ASSERT_EQ(ctx.lists.iconCodeList.size(), 4);
    // The expected code is computed from the stored record, so this checks that the refresh looked
    // Ann up, not what her icons are.
    EXPECT_EQ(ctx.lists.iconCodeList[0], "Ann" + icons::iconCode(ctx, record("Ann")));
    EXPECT_EQ(ctx.lists.iconCodeList[1], "Bob" + forty);
    EXPECT_EQ(ctx.lists.iconCodeList[2], "Feisty Agatha" + forty);
    EXPECT_TRUE(ctx.lists.iconCodeList[3].startsWith("Zegelstein"));
    EXPECT_EQ(ctx.vessel.lastShipName, "Cheap Mako");
    EXPECT_EQ(thLog().last(), "- Crew List Fully Updated");
    EXPECT_EQ(clipboard.content, "the user's own text");
    EXPECT_EQ(prompted(),
              QStringList({"CrewReload | Attempting crew refresh...      (Dont Move) | "}));

    // Newcomers are recorded as jobbers; known pirates and two-word names are left alone.
    const PirateRecord bob = record("Bob");
    EXPECT_EQ(bob.rank, "Jobber");
    EXPECT_EQ(bob.crew, "Unknown");
    EXPECT_EQ(bob.firstJob, "24/03/10");
    EXPECT_EQ(bob.lastJob, "24/03/10");
    EXPECT_EQ(bob.jobTotal, 1);
    EXPECT_EQ(bob.lastUpdate, "00/00/00");
    EXPECT_EQ(record("Ann"), ann);
    EXPECT_FALSE(table->find("Emerald", "Feisty Agatha").has_value());
    EXPECT_EQ(record("Zegelstein"), PirateRecord::make("Emerald", "Zegelstein"));
}

TEST_F(CrewRefreshTest, RejectedAnswerIsRetriedTenPixelsLower) {
    answers = {islandAnswer, vesselAnswer};
    ASSERT_TRUE(refresh());
    // The selection is cleared at the first height again, not where the last attempt clicked.
    EXPECT_EQ(log.actions(),
              typingWho() + historyAttempt(0) + historyAttempt(1) + clearingSelection());
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob", "Feisty Agatha", "Zegelstein"}));
}

// Only an answer that is not for a vessel is worth another copy, up to ten. The other two are for
// the vessel but lack a known deck or the pirate, and end the refresh after one copy. The old
// lists have to survive in each case.
TEST_F(CrewRefreshTest, FailureLeavesTheVesselListAndRestoresTheClipboard) {
    const struct {
        const char* why;
        QString answer;
        int attempts;
    } cases[] = {
        {"never an answer for the vessel", islandAnswer, 10},
        {"an answer without a deck line", "Cheap Mako: 1 aboard\r\nPoop deck: Zegelstein", 1},
        {"an answer without the pirate, named only in chat",
         "Cheap Mako: 1 pirates aboard\r\nTop deck: Bob\r\nAnn says, \"hi Zegelstein\"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        log.clear();
        prompts.shown.clear();
        copies = 0;
        answers = {c.answer};
        ctx.lists.vesselList = {"Old"};
        ctx.lists.iconCodeList = {"Old" + forty};
        clipboard.content = QStringLiteral("the user's own text");

        EXPECT_FALSE(refresh());

        EXPECT_EQ(copies, c.attempts);
        // The clearing click comes only after an accepted copy: one attempt gives 1 + 1 = 2 clicks
        // on the history, ten rejected ones give 10 + 0.
        EXPECT_EQ(log.actions().filter("click 800,").size(), c.attempts + (c.attempts < 10));
        EXPECT_EQ(log.actions().last(), c.attempts < 10 ? "move 640,480" : "ctrl+C");
        EXPECT_EQ(ctx.lists.vesselList, QStringList({"Old"}));
        EXPECT_EQ(ctx.lists.iconCodeList, QStringList({"Old" + forty}));
        EXPECT_EQ(clipboard.content, "the user's own text");
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(prompted().last(), "CrewReload | " + failureNotice + " | Close");
        EXPECT_TRUE(prompts.shown.last().firstCaption.isEmpty());
        EXPECT_FALSE(thLog().contains("- Crew List Fully Updated"));
    }
}

TEST_F(CrewRefreshTest, WithoutAMouseOnlyKeysAreSent) {
    input.mouse = false;
    clipboard.content.reset();
    ASSERT_TRUE(refresh());
    EXPECT_EQ(log.actions(), QStringList({"not topmost 7", "activate 7", "paste /who", "key Enter",
                                          "ctrl+A", "ctrl+C"}));
    // Nothing was on the clipboard before, so nothing is put back.
    EXPECT_EQ(clipboard.content, vesselAnswer);
}

TEST_F(CrewRefreshTest, FocusTakenAfterThePasteTypesNothingMore) {
    const WindowId other = windows.add("Terminal", {0, 0, 800, 600});
    // Replaces the copying hook: the focus goes to another window as the V of the paste is let go,
    // so an Enter sent now would land there.
    input.onKey = [&](Key key, bool down) {
        if (key == Key::V && !down) {
            windows.focused = other;
        }
    };
    ctx.lists.vesselList = {"Old"};
    EXPECT_FALSE(refresh());
    QStringList upToThePaste = typingWho();
    upToThePaste.removeLast();
    EXPECT_EQ(log.actions(), upToThePaste);
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Old"}));
    EXPECT_EQ(clipboard.content, "the user's own text");
    EXPECT_EQ(prompted().last(), "CrewReload | " + failureNotice + " | Close");
}

TEST_F(CrewRefreshTest, WithTheGameWindowMissingNothingIsTyped) {
    windows.remove(game);
    ctx.lists.vesselList = {"Old"};
    EXPECT_FALSE(refresh());
    EXPECT_TRUE(log.actions().isEmpty());
    // The clipboard is not even borrowed when there is no window to type into.
    EXPECT_EQ(clipboard.writes, 0);
    EXPECT_EQ(prompted().last(), "CrewReload | " + failureNotice + " | Close");
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Old"}));
}

// Today is 24/03/10: Ann's 24/03/03 is seven days old and gets queued, Fresh's 24/03/04 is six and
// does not. Bob had no record before and is queued too. Queued is in the queue already, Stranger
// is on no roster and Zegelstein is the user's own pirate, so none of them is added.
TEST_F(CrewRefreshTest, StaleCrewmatesAreQueuedForASilentStatsRead) {
    ctx.ownCrew.rankRosters[2] = {"Zegelstein", "Ann", "Bob"};
    ctx.ownCrew.rankRosters[5] = {"Fresh", "Queued"};
    PirateRecord ann = PirateRecord::make("Emerald", "Ann");
    ann.lastUpdate = "24/03/03"; // a week ago
    addRecord(ann);
    PirateRecord fresh = PirateRecord::make("Emerald", "Fresh");
    fresh.lastUpdate = "24/03/04";
    addRecord(fresh);
    th::test::queueStats(ctx.statsQueue, {"+Queued"});
    answers = {"Mako: 6 aboard\nTop deck: Zegelstein, Ann, Bob, Fresh, Queued, Stranger"};

    ASSERT_TRUE(refresh());
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"+Queued", "-Ann", "-Bob"}));
}

TEST_F(CrewRefreshTest, ChatAroundTheAnswerPutsNobodyAboardOrPermitsAnybody) {
    ctx.boarding.ptbOn = true;
    // Only the deck lines of the answer itself count. Deck names quoted in chat before or after
    // it, a line whose heading is no deck, and a name with a slash in it add nobody, either to the
    // vessel list or to the permissions.
    answers = {"Evil says, \"Top deck: Hacker\"\r\n"
               "Evil: Hacker, Other\r\n"
               "Cheap Mako: 3 pirates aboard\r\n"
               "Top deck: Zegelstein, Bob\r\n"
               "Gun deck: Ann, Evil/who\r\n"
               "Evil says, \"Gun deck: Hacker\""};
    ASSERT_TRUE(refresh());
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob", "Zegelstein"}));
    EXPECT_EQ(ctx.boarding.permittedList, ">Ann>>Bob>>Zegelstein>");
    EXPECT_FALSE(table->find("Emerald", "Hacker").has_value());
    EXPECT_FALSE(table->find("Emerald", "Evil/who").has_value());
}

TEST_F(CrewRefreshTest, UnderPermissionToBoardEveryoneAboardIsPermitted) {
    ctx.boarding.ptbOn = true;
    ctx.boarding.permittedList = ">Ann>";
    ctx.boarding.outOfBattleNotice = true;
    ASSERT_TRUE(refresh());
    // Each name stands between its own pair of > signs; Ann was permitted already and is not added
    // twice.
    EXPECT_EQ(ctx.boarding.permittedList, ">Ann>>Bob>>Feisty Agatha>>Zegelstein>");
    EXPECT_EQ(ctx.chatQueue.slot(1), "\r/crew The Cheap Mako is out of battle.");
    // The notice is given once: the flag is down again after the message is queued.
    EXPECT_FALSE(ctx.boarding.outOfBattleNotice);
}

} // namespace

namespace {

TEST_F(CrewRefreshTest, ARefreshEndedHalfWayTypesNothingMoreAndGivesTheClipboardBack) {
    // A refresh of its own rather than the fixture's, so that the test can destroy it half way;
    // the name hides the refresh() helper.
    auto refresh = std::make_unique<CrewRefresh>(ctx, *table, gameInput, prompts);
    bool ended = false;
    refresh->start(windows.findByTitle(title), [&](bool) { ended = true; });
    // Into the first copy of the chat history, then the voyage closes.
    while (!log.actions().contains("ctrl+A")) {
        ASSERT_TRUE(clock.fireNext());
    }
    refresh.reset();
    // Timers still pending must not reach the destroyed object or call its callback.
    clock.fireAll();
    EXPECT_FALSE(ended);
    EXPECT_EQ(log.actions().filter("ctrl+").size(), 2); // the copy under way ends
    EXPECT_EQ(clipboard.content, "the user's own text");
}

} // namespace
