/*
 * Checks the decisions made around a sign-in: whether a pirate's chat log is present and recent
 * enough, whether a newer release is offered, and whether the game client has to be started. The
 * web, the desktop windows and the shell are fakes, so a test sets up what they answer and then
 * looks at the result and at what was requested or started. Chat logs are real files in a
 * temporary game home, because their modification times matter.
 */
#include "settings/GameClient.h"
#include "settings/LoginCheck.h"
#include "settings/UpdateCheck.h"

#include "ActionLog.h"
#include "FakeClock.h"
#include "FakeWeb.h"
#include "FakeWindows.h"
#include "GameHome.h"
#include "RecordingShell.h"

#include <gtest/gtest.h>

using namespace th;
using test::GameHome;

TEST(LoginCheck, ChatLogMustExistAndBeWrittenWithin750HoursOfTodaysStart) {
    const QDateTime now(QDate(2024, 3, 10), QTime(15, 30));
    // The age limit counts back from the start of the day, not from the time of the sign-in. 750
    // hours are 31 days and 6 hours, so with no clock change between, the oldest log accepted on
    // 10 March 2024 dates from 18:00 on 7 February; one hour older is OldLog.
    const QDateTime midnight = now.date().startOfDay();
    const struct {
        const char* pirate;
        const char* ocean;
        QDateTime written; // invalid: no file
        LoginCheck expected;
    } cases[] = {
        {"Bob", "Emerald", midnight.addSecs(-750 * 3600), LoginCheck::Ready},
        {"Bob", "Emerald", midnight.addSecs(-751 * 3600), LoginCheck::OldLog},
        {"Bob", "Emerald", now, LoginCheck::Ready},
        {"bob", "Emerald", now, LoginCheck::Ready},
        {"Ann", "Emerald", {}, LoginCheck::MissingLog},
        {"", "Emerald", now, LoginCheck::MissingLog},
        {"Bob", "", now, LoginCheck::MissingLog},
    };
    for (const auto& c : cases) {
        GameHome game;
        // The file is Bob's log in the rows with an empty pirate or ocean too, so those give
        // MissingLog because of the empty name and not because the folder is empty. Its name has
        // "emerald" in lower case while the rows pass "Emerald", so finding it depends on a match
        // that ignores case, as does the row with "bob".
        if (c.written.isValid()) {
            game.touch("logs/Bob_emerald_chat.log", c.written);
        }
        LogLocations logs;
        logs.chatLogFolder = game.path("logs") + "/";
        logs.chatLogSuffix = "_chat.log";
        SCOPED_TRACE(QString("%1 %2").arg(c.pirate, c.written.toString()).toStdString());
        EXPECT_EQ(checkLogin(logs, c.pirate, c.ocean, now), c.expected);
    }
}

TEST(LoginCheck, AMissingLogsHintNamesTheFileLookedFor) {
    LogLocations logs;
    logs.chatLogFolder = "/home/bob/logs/";
    logs.chatLogSuffix = "_chat.log";
    EXPECT_TRUE(
        missingLogHint(logs, "Ann", "Emerald").contains("/home/bob/logs/Ann_Emerald_chat.log"));
    // Without a pirate the hint still names the folder; without an ocean it opens by asking for
    // the choice.
    EXPECT_TRUE(missingLogHint(logs, "", "Emerald").contains("/home/bob/logs/"));
    EXPECT_TRUE(missingLogHint(logs, "Ann", "").startsWith("Choose a pirate and an ocean"));
}

TEST(UpdateCheck, OnlyTheExactReleaseVersionIsUpToDate) {
    const struct {
        std::optional<QString> answer; // nothing: the server cannot be reached
        const char* text;
        const char* colour;
        bool available;
    } cases[] = {
        {"2.4a", "No Updates.", "lime", false},
        {"2.4a\n", "Update Available.", "red", true},
        {"2.5", "Update Available.", "red", true},
        {std::nullopt, "Unable to Connect.", "white", false},
        {"<html>Not found</html>", "Unable to Connect.", "white", false},
    };
    // The answer is compared as it stands: "2.4a" followed by a line break already counts as a
    // different version. A web page in place of a version is treated like no connection, so a
    // server's error page does not announce an update.
    for (const auto& c : cases) {
        test::FakeWeb web;
        if (c.answer) {
            web.pages["http://127.0.0.1:8080/THVersion.txt"] = *c.answer;
        }
        // The status is looked at straight after the call, so this test needs FakeWeb to run the
        // callback before checkForUpdate() returns.
        UpdateStatus status;
        checkForUpdate(web, "http://127.0.0.1:8080/", "2.4a",
                       [&](const UpdateStatus& s) { status = s; });
        // The file name is added directly to the base address, which therefore ends in a slash,
        // and one request is made even when it fails.
        EXPECT_EQ(web.requested, QStringList{"http://127.0.0.1:8080/THVersion.txt"});
        EXPECT_EQ(status.text, c.text);
        EXPECT_EQ(status.colour, c.colour);
        EXPECT_EQ(status.updateAvailable, c.available);
    }
}

TEST(GameClient, LaunchesTheClientOnlyWhenAskedAndNotRunning) {
    GameHome game;
    const QString folder = game.path("puzzlepirates");
    game.touch("puzzlepirates/getdown-dop.jar");
    test::ActionLog log;
    test::FakeWindows windows(log);
    windows.add("Terminal", {}, "xterm");
    test::RecordingShell shell;

    // Each of these three calls lacks one condition: the wish to launch, a known game folder, a
    // Java program. "not found" is the text that stands for an unknown folder.
    EXPECT_FALSE(launchGameIfAsked(false, windows, shell, folder, "/usr/bin/java"));
    EXPECT_FALSE(launchGameIfAsked(true, windows, shell, "not found", "/usr/bin/java"));
    EXPECT_FALSE(launchGameIfAsked(true, windows, shell, folder, ""));
    EXPECT_TRUE(shell.started.isEmpty());

    EXPECT_TRUE(launchGameIfAsked(true, windows, shell, folder, "/usr/bin/java"));
    // The jar is named without its path, so the command has to go with the game folder, which the
    // shell records last.
    EXPECT_EQ(shell.started, QStringList{"/usr/bin/java | -jar getdown-dop.jar . | " + folder});

    // The client window lies below a terminal here, so the check for a running game has to look
    // past the topmost window. The count of started programs staying at 1 shows that nothing was
    // launched a second time.
    windows.add("Puzzle Pirates - Bob on the Emerald ocean", {}, "sun-awt-X11-XFramePeer");
    windows.add("Terminal", {}, "xterm");
    EXPECT_FALSE(launchGameIfAsked(true, windows, shell, folder, "/usr/bin/java"));
    EXPECT_EQ(shell.started.size(), 1);
}

TEST(GameClient, ClientWindowIsTheLastJavaFrameWithTheGameInItsTitle) {
    test::ActionLog log;
    test::FakeWindows windows(log);
    const WindowId older =
        windows.add("Puzzle Pirates - Ann", {}, "com.threerings.media.ManagedJFrame");
    const WindowId browser = windows.add("puzzle pirates wiki", {}, "firefox");
    // The browser is on top and has the game's name in its title, but its class is not a Java
    // frame, so the older client window is found beneath it.
    EXPECT_EQ(findGameClientWindow(windows), older);
    // Topmost window: only the client's own frame class counts there.
    const WindowId top = windows.add("Puzzle Pirates - Bob", {}, "SunAwtFrame");
    EXPECT_EQ(findGameClientWindow(windows), older);
    windows.remove(top);
    windows.remove(browser);
    // With the other two removed, this window is the topmost. Its class has hyphens where the
    // client's own has dots, so it is passed over in favour of the older one.
    windows.add("Puzzle Pirates - Bob", {}, "com-threerings-media-ManagedJFrame");
    EXPECT_EQ(findGameClientWindow(windows), older);
}
