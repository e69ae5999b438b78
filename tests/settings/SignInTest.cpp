/*
 * Runs the sign-in logic from prepare() through the choice of pirate and ocean to login() and
 * close(), without a window. The fixture gives it a program folder and a game home on disk, with
 * fakes for the clock, web, shell, windows and sound. Results are read from three places: the
 * SignIn object, the shared Context it fills, and the files it leaves under Users/. A second
 * SignIn over the same folders plays the part of the next run. prepare() comes first in the tests,
 * since the pirates, settings and log locations used later come from it.
 */
#include "settings/SignIn.h"
#include "settings/LogDiscovery.h"

#include "ActionLog.h"
#include "FakeClock.h"
#include "FakeWeb.h"
#include "FakeWindows.h"
#include "GameHome.h"
#include "Lines.h"
#include "RecordingShell.h"
#include "RecordingSoundPlayer.h"
#include "booty/PillageState.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace th;
using test::crlf;

namespace {

// A program folder with the shipped Config.txt, beside a game home whose chat logs are in logs/.
struct SignInFixture : ::testing::Test {
    // Sets up the normal case, in which everything can be discovered: the game preference points
    // into logs/, two pirates have an Emerald log there, and the game folder holds Yohoho.log.
    // Tests add to this or take from it before they call prepare().
    SignInFixture() {
        QFile config(QStringLiteral(TALLYHAND_SHARE_DIR "/Config.txt"));
        config.open(QIODevice::ReadOnly);
        program.write("Config.txt", config.readAll());
        game.setChatLogPreference(game.path("logs/chat.log"));
        game.touch("logs/Bob_emerald_chat.log");
        game.touch("logs/Ann_emerald_chat.log");
        game.touch("puzzlepirates/Yohoho.log");
    }

    // Can be called again within a test: the new SignIn shares ctx and the fakes with the first
    // one, so what it reads back comes from the files or from values left in ctx.
    SignIn makeSignIn() {
        return SignIn(ctx, {game.prefs, web, shell, windows, sound},
                      {"http://127.0.0.1:1", th::gameInstallFolders(game.home.path()), {}});
    }

    // The order of these members matters, as C++ initialises them from top to bottom: ctx is built
    // from program, clock and pillageState, and windows from log.
    test::TempFolder program;
    test::GameHome game;
    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(15, 30))};
    PillageState pillageState;
    Context ctx{ProgramFolder(program.path()), clock, pillageState};
    test::FakeWeb web;
    test::RecordingShell shell;
    test::ActionLog log;
    test::FakeWindows windows{log};
    test::RecordingSoundPlayer sound;
};

} // namespace

TEST_F(SignInFixture, PrepareChoosesTheLastPirateAndOceanAndStartsTheTheme) {
    game.touch("logs/Bobby_emerald_chat.log");
    // The file holds the last pirate and ocean on two lines. "Bobby" is long enough to be
    // accepted; a name of three characters would be ignored.
    program.write("Users/all.txt", crlf({"Bobby", "Emerald"}));
    SignIn signIn = makeSignIn();
    ASSERT_TRUE(signIn.prepare());

    // FakeWeb has no page set, which counts as a server that cannot be reached; prepare() succeeds
    // all the same.
    EXPECT_EQ(signIn.update().text, "Unable to Connect.");
    EXPECT_TRUE(signIn.discoveryMessage().isEmpty());
    EXPECT_EQ(signIn.pirates(), QStringList({"Ann", "Bob", "Bobby"}));
    EXPECT_EQ(signIn.chosenPirate(), "Bobby");
    EXPECT_EQ(signIn.chosenOcean(), "Emerald");
    EXPECT_EQ(sound.played, QStringList{program.file("Sounds/Theme.wav")});
    EXPECT_TRUE(program.exists("Users/Options.txt"));
    EXPECT_TRUE(program.exists("Users/Settings.txt"));
    EXPECT_EQ(ctx.logs.yohohoFolder, game.path("puzzlepirates"));
    // The stamp comes from the fake clock: 10 March 2024 gives 24/03/10.
    EXPECT_EQ(ctx.todayStamp, "24/03/10");
}

TEST_F(SignInFixture, WithoutALastChoiceThePiratesOwnChatLogGivesTheOcean) {
    // Dated a minute ahead of the real clock, so that it is newer than Ann's Emerald log from the
    // constructor even where file times are coarse.
    game.touch("logs/Ann_cerulean_chat.log", QDateTime::currentDateTime().addSecs(60));
    program.write("Users/all.txt", crlf({"Bob", "Emerald"}));
    SignIn signIn = makeSignIn();
    ASSERT_TRUE(signIn.prepare());
    // "Bob" is three characters: no last pirate, and the ocean would be Midnight, where Ann has
    // no chat log; her newest is on Cerulean.
    EXPECT_EQ(signIn.chosenPirate(), "Ann");
    EXPECT_EQ(signIn.chosenOcean(), "Cerulean");
    EXPECT_EQ(signIn.oceanFor("Bob"), "Emerald");
}

TEST_F(SignInFixture, MissingConfigStopsTheSetUpWithTheFileError) {
    QFile::remove(program.file("Config.txt"));
    SignIn signIn = makeSignIn();
    const Result<> prepared = signIn.prepare();
    ASSERT_FALSE(prepared);
    EXPECT_TRUE(prepared.reason().contains("Config.txt"));
    // The set-up ends before the chat logs are listed, so there is nobody to choose, although the
    // log files exist.
    EXPECT_TRUE(signIn.pirates().isEmpty());
}

TEST_F(SignInFixture, LoginSetsTheNormalisedIdentityOnlyWhenTheLogIsFresh) {
    SignIn signIn = makeSignIn();
    ASSERT_TRUE(signIn.prepare());
    // 40 days are 960 hours, well past the limit of 750. The log is made after prepare(), so
    // login() has to look at the disk itself and cannot rely on the list of pirates found earlier.
    game.touch("logs/Zed_emerald_chat.log", clock.now().addDays(-40));

    EXPECT_EQ(signIn.login("Zed", "Emerald"), LoginCheck::OldLog);
    EXPECT_TRUE(ctx.identity.name.isEmpty());
    // proceed() takes the identity without regard to the log's age; it is the way on after the
    // officer has seen the OldLog answer.
    signIn.proceed("Zed", "Emerald");
    EXPECT_EQ(ctx.identity.name, "Zed");

    // The name is stored with a capital first letter and the rest in lower case, however it was
    // typed: "bOB" becomes "Bob".
    EXPECT_EQ(signIn.login("bOB", "Emerald"), LoginCheck::Ready);
    EXPECT_EQ(ctx.identity.name, "Bob");
    EXPECT_EQ(ctx.identity.ocean, "Emerald");
}

TEST_F(SignInFixture, ApplyTakesFolderAndSuffixFromAPickedChatLog) {
    SignIn signIn = makeSignIn();
    ASSERT_TRUE(signIn.prepare());
    game.touch("other/Cat_cerulean_talk_log.txt");
    game.touch("other/Dan_cerulean_talk_log.txt");
    game.touch("pp2/yohoho_17.log");

    // The values are the chat log with its edited mark, the Yohoho log with its edited mark, and
    // whether to remember them. The chat log's name is split at its first two underscores: Dan,
    // cerulean, and the suffix "_talk_log.txt", which has an underscore of its own.
    signIn.applyLogLocations({game.path("other/Dan_cerulean_talk_log.txt"), true,
                              game.path("pp2/yohoho_17.log"), true, true});
    EXPECT_EQ(ctx.logs.chatLogFolder, game.path("other") + "/");
    EXPECT_EQ(ctx.logs.chatLogSuffix, "_talk_log.txt");
    // A folder cut from a picked file keeps its closing slash, unlike the one prepare() discovers,
    // which has none.
    EXPECT_EQ(ctx.logs.yohohoFolder, game.path("pp2") + "/");
    // The list is built anew from the picked folder and suffix, so Ann and Bob from logs/ are
    // gone.
    EXPECT_EQ(signIn.pirates(), QStringList({"Cat", "Dan"}));
    // The picked log's pirate and ocean are chosen.
    EXPECT_EQ(signIn.chosenPirate(), "Dan");
    EXPECT_EQ(signIn.chosenOcean(), "Cerulean");
    EXPECT_EQ(program.read("Users/LogLoc.txt"),
              crlf({"Manual", game.path("other") + "/", "_talk_log.txt", game.path("pp2") + "/"}));

    // Fields not marked edited change nothing; not remembered is stored as automatic.
    signIn.applyLogLocations(
        {"/elsewhere/X_y_z.log", false, "/elsewhere/Yohoho.log", false, false});
    EXPECT_EQ(ctx.logs.chatLogFolder, game.path("other") + "/");
    // Eleven characters are the nine of "Automatic" and the line ending, so the whole first line
    // is compared.
    EXPECT_EQ(program.read("Users/LogLoc.txt").left(11), "Automatic\r\n");
}

// The Universal Pirate switch, flipped at the sign-in, is what the next run starts with.
TEST_F(SignInFixture, TheUniversalPirateSwitchIsKeptForTheNextRun) {
    SignIn signIn = makeSignIn();
    ASSERT_TRUE(signIn.prepare());
    const bool before = ctx.settings.universalPirate;
    signIn.toggleUniversalPirate();
    ASSERT_NE(ctx.settings.universalPirate, before);
    EXPECT_TRUE(signIn.close(false).isEmpty());

    // Both runs share ctx, so the old value is put back first; the flipped one can then come only
    // from the file that close() wrote.
    ctx.settings.universalPirate = before;
    SignIn next = makeSignIn();
    ASSERT_TRUE(next.prepare());
    EXPECT_NE(ctx.settings.universalPirate, before);
}

TEST_F(SignInFixture, MusicToggleFlipsNoMusicAndCloseSavesTheFiles) {
    SignIn signIn = makeSignIn();
    ASSERT_TRUE(signIn.prepare());
    // Marks the theme as still playing, so that switching the music off has something to stop.
    sound.busy = true;
    signIn.toggleMusic();
    EXPECT_FALSE(signIn.musicOn());
    EXPECT_FALSE(sound.busy);
    signIn.toggleMusic();
    EXPECT_TRUE(signIn.musicOn());
    // One play came from prepare() and one from switching the music back on.
    EXPECT_EQ(sound.played.size(), 2);

    signIn.toggleMusic();
    program.write("DCData.txt", "1\r\n");
    // Removed so that finding the file again afterwards shows that close() wrote it.
    QFile::remove(program.file("Users/Options.txt"));
    EXPECT_TRUE(signIn.close(false).isEmpty());
    EXPECT_FALSE(program.exists("DCData.txt"));
    EXPECT_TRUE(program.read("Users/Options.txt").size() > 0);

    // The next run reads "No Music" back and stays quiet.
    SignIn next = makeSignIn();
    ASSERT_TRUE(next.prepare());
    EXPECT_FALSE(next.musicOn());
    EXPECT_EQ(sound.played.size(), 2);
}

TEST_F(SignInFixture, CloseNamesEveryFileItCouldNotWrite) {
    SignIn signIn = makeSignIn();
    ASSERT_TRUE(signIn.prepare());
    // A folder where the file should be cannot be replaced by the file.
    QFile::remove(program.file("Users/Options.txt"));
    ASSERT_TRUE(QDir().mkpath(program.file("Users/Options.txt/x")));
    const QStringList problems = signIn.close(false);
    // One problem and no more: the failure on the options file is reported without spreading to
    // the other files.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(
        problems[0].startsWith(program.file("Users/Options.txt") + " could not be written: "))
        << problems[0].toStdString();
    EXPECT_GT(problems[0].size(),
              (program.file("Users/Options.txt") + " could not be written: ").size());
}
