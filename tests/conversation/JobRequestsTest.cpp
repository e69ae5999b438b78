/*
 * Checks how the program answers chat: job requests by tell or on behalf of a friend, automatic
 * replies read from a file, and the keyword sound. Most tests set options in the context, run
 * lines through a Program and compare what the recording typer got. The switches in `talk->jobs`
 * do more than set an option, since they also forget earlier invitations, so the tests call them
 * where that matters and write the option directly where it does not. The file reader and the
 * keyword search are also tested without a Program.
 */
#include "core/OptionEntries.h"
#include "monitor/AutoResponses.h"
#include "monitor/KeywordAlert.h"

#include "Program.h"
#include "booty/PillageState.h"

#include <QDir>
#include <QFile>

using namespace th;
using th::test::Program;

namespace {

class JobRequestsTest : public ::testing::Test {
protected:
    JobRequestsTest() {
        p.ctx.options.pillage.set(pillageoption::autoJobbing, true);
        // The entry carries more than the name, yet a request for plain "Zed" is refused in the
        // third-party test.
        p.ctx.lists.blackList = {"Zed (Plank)"};
        // The first entry is a heading line, as the list holds it, and the pirates follow.
        p.ctx.lists.permBlackList = {"<<Permanent Black List>>", "Grim"};
    }

    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    Program p{"Tally", clock};
};

QString fixture(const char* name) {
    return QStringLiteral(TALLYHAND_TEST_DATA "/conversation/") + QLatin1String(name);
}

} // namespace

TEST_F(JobRequestsTest, JobMeTellsAreAnsweredUnlessTheTellerIsBlackListed) {
    p.replay("job-me.log");
    EXPECT_EQ(p.typer.typed,
              QStringList({"/job Bob", "/tell Bob Please turn DND off and try your jobbing "
                                       "request again."}));
    // The two are kept apart: Ann's later tell replaces the last teller but not the last jobbed
    // pirate, to whom a refusal is matched.
    EXPECT_EQ(p.talk->jobs.lastJobbed(), "Bob");
    EXPECT_EQ(p.talk->jobs.lastTeller(), "Ann");
    // The refusal line is a game event.
    EXPECT_TRUE(p.posts.contains("OtherLog\tBob has Do Not Disturb on and cannot be offered a "
                                 "job."));
}

TEST_F(JobRequestsTest, NothingIsAnsweredWithAutoJobbingOff) {
    p.ctx.options.pillage.set(pillageoption::autoJobbing, false);
    p.replay("job-me.log");
    EXPECT_TRUE(p.typer.typed.isEmpty());
    // With nobody noted as jobbed, the refusal line in the same log has no one to be told about
    // either.
    EXPECT_TRUE(p.talk->jobs.lastJobbed().isEmpty());
}

TEST_F(JobRequestsTest, AFriendIsJobbedOnceOnRequest) {
    p.ctx.options.pillage.set(pillageoption::thirdPartyRequests, true);
    p.replay("third-party.log");
    EXPECT_EQ(p.typer.typed,
              QStringList({"/job Bob",
                           "/tell Cid Sorry mate, but Bob has already been sent job invite. Please "
                           "ask them to apply in person by sending me a \"Job me\" /tell",
                           "/tell Ann Sorry mate, but Zed is currently on my blacklist."}));
    // This list is what turned Cid's request for Bob into an apology instead of a second "/job
    // Bob".
    EXPECT_EQ(p.talk->jobs.invitedList(), QStringList({"Bob"}));

    // Switching auto jobbing off forgets the invitations and third-party requests; switched
    // on again, a friend is jobbed once more when third-party requests are allowed again.
    p.talk->jobs.setAutoJobbing(false);
    EXPECT_FALSE(p.ctx.options.pillage[pillageoption::thirdPartyRequests]);
    EXPECT_TRUE(p.talk->jobs.invitedList().isEmpty());
    // Switching back on does not restore third-party requests; they need their own switch again.
    p.talk->jobs.setAutoJobbing(true);
    EXPECT_FALSE(p.ctx.options.pillage[pillageoption::thirdPartyRequests]);
    p.talk->jobs.setThirdPartyRequests(true);
    // Drops the commands checked above, so the next comparison sees only the new one.
    p.typer.typed.clear();
    // The name is given in lower case and typed as "Bob".
    p.run({"[19:01:00] Ann says, \"job bob\""});
    EXPECT_EQ(p.typer.typed, QStringList({"/job Bob"}));

    // Third-party requests alone switched off also forget them.
    p.talk->jobs.setThirdPartyRequests(false);
    EXPECT_TRUE(p.talk->jobs.invitedList().isEmpty());
}

// Praise and words for people in general name no pirate, nor does a word longer than a pirate's
// name may be, and a "job" inside the speaker's name is no request; a request in the same chat
// still is.
TEST_F(JobRequestsTest, OnlyAPirateNamedAfterJobIsJobbed) {
    p.ctx.options.pillage.set(pillageoption::thirdPartyRequests, true);
    // Cid and Dan ask with "job me" in open chat and get nothing, while Eve asks in a tell and is
    // jobbed. "good job Friend" counts because a name follows "job".
    p.run({"[19:00:01] Bob says, \"good job everyone\"", "[19:00:02] Ann says, \"great job all\"",
           "[19:00:03] Cid says, \"nice job guys, job me\"", "[19:00:04] Dan says, \"JOB ME\"",
           "[19:00:05] Bigjob says, \"hi there\"", "[19:00:06] Bigjob says, \"good job Friend\"",
           "[19:00:07] Eve tells ye, \"good job, now job me\"",
           "[19:00:08] Fay says, \"job mbbbbbbbbbbbbbbbbbbbbbbbbbbbbbe\""});
    // Empty runs let messages still waiting in the queue be typed, so an unwanted third command
    // would show up in the list.
    for (int i = 0; i < 4; ++i) {
        p.run();
    }
    EXPECT_EQ(p.typer.typed, QStringList({"/job Friend", "/job Eve"}));
}

TEST_F(JobRequestsTest, SwitchingAutoJobbingForgetsTheLastJobbedPirate) {
    p.replay("job-me.log");
    ASSERT_EQ(p.talk->jobs.lastJobbed(), "Bob");
    // Auto jobbing was on already; the call forgets the last jobbed pirate even when the value
    // does not change.
    p.talk->jobs.setAutoJobbing(true);
    EXPECT_TRUE(p.talk->jobs.lastJobbed().isEmpty());
    // A DND refusal then has nobody to tell.
    p.typer.typed.clear();
    p.run({"[19:02:00] Bob has Do Not Disturb on and cannot be offered a job."});
    EXPECT_TRUE(p.typer.typed.isEmpty());
}

TEST(AutoResponsesFile, TakesOnlyWellFormedRecordsBetweenBeginAndEnd) {
    const auto records = readAutoResponses(fixture("AutoResponses.txt"));
    // The flag says how the text is matched: false needs the whole tell to equal it, true finds it
    // anywhere in the tell. The tells in the next test show both.
    EXPECT_EQ(records, QList<AutoResponse>(
                           {{"Rates?", false, "Our rates are on the board, <PIRATENAME>."},
                            {"rates", true, "<PIRATENAME>, ask the purser. Aye, <PIRATENAME>!"}}));
    EXPECT_TRUE(readAutoResponses(fixture("missing.txt")).isEmpty());
    EXPECT_TRUE(readAutoResponses(fixture("job-me.log")).isEmpty()); // no <<BEGIN>>
}

TEST_F(JobRequestsTest, TellsAreAnsweredByEveryMatchingRecordInFileOrder) {
    p.ctx.options.pillage.set(pillageoption::autoJobbing, false);
    p.ctx.options.general.set(generaloption::autoResponses, true);
    // QFile::copy creates no folders, so the target folder has to exist first.
    QDir().mkpath(p.dir.file("Users"));
    QFile::copy(fixture("AutoResponses.txt"), p.dir.file("Users/AutoResponses.txt"));
    // The records are read on this call, so the copy must already be in place.
    p.talk->jobs.loadAutoResponses();

    // "RATES?" equals "Rates?" apart from case and also contains "rates", so Bob gets both
    // replies. Ann's longer tell only contains "rates" and gets the second. The line "Ye told Ann"
    // is the user's own and gets none.
    p.run({"[19:00:01] Bob tells ye, \"RATES?\""});
    p.run({"[19:00:02] Ann tells ye, \"what are yer rates? \"quoted\" \""});
    p.run({"[19:00:03] Ye told Ann, \"rates?\""});
    p.run();
    EXPECT_EQ(p.typer.typed,
              QStringList({"Our rates are on the board, Bob.", "Bob, ask the purser. Aye, Bob!",
                           "Ann, ask the purser. Aye, Ann!"}));
}

TEST(KeywordAlert, FindsKeywordsInOtherPiratesLines) {
    test::TempFolder dir;
    test::FakeClock clock;
    PillageState pillageState;
    Context ctx(ProgramFolder(dir.path()), clock, pillageState);
    ctx.identity = {"Tally", "Emerald"};
    // Spaces around a keyword ask for a whole word: " bob " is found in "ask Bob." and "Bob,Ann",
    // where punctuation counts as a space, but not in "ask Bobby". The blank keyword must match
    // nothing, or "nothing here" would raise the alert.
    ctx.options.alertKeywords = {"kraken", " bob ", " "};
    const struct {
        const char* raw;
        bool alert;
    } cases[] = {
        {"[19:00:01] Ann says, \"a KRAKEN off the bow\"", true},
        {"[19:00:02] Ann says, \"ask Bob.\"", true},
        {"[19:00:03] Ann says, \"bob?\"", true},
        {"[19:00:04] Ann says, \"Bob,Ann\"", true},
        {"[19:00:05] Ann says, \"ask Bobby\"", false},
        {"[19:00:06] Tally says, \"a kraken!\"", false},
        {"[19:00:07] You have found a kraken.", false},
        {"[19:00:08] Ann says, \"nothing here\"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keywordInLine(ctx, QLatin1String(c.raw)), c.alert) << c.raw;
    }
}

TEST_F(JobRequestsTest, AKeywordSoundsOnlyWhenTheAlertIsOnAndNothingPlays) {
    p.ctx.options.alertKeywords = {"kraken"};
    p.run({"[19:00:01] Ann says, \"kraken!\""});
    EXPECT_TRUE(p.sound.played.isEmpty());
    p.ctx.options.sounds.set(soundoption::keywordAlert, true);
    p.sound.busy = true;
    p.run({"[19:00:02] Ann says, \"kraken!\""});
    EXPECT_TRUE(p.sound.played.isEmpty());
    p.sound.busy = false;
    // One sound in all: the alert that came while another sound played is dropped, not played
    // later.
    p.run({"[19:00:03] Ann says, \"kraken!\""});
    EXPECT_EQ(p.sound.played, QStringList({p.dir.file("Sounds/Keyword.wav")}));
}
