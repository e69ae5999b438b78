/*
 * Checks how the chat logs and the game's client log are located, and how pirates and oceans are
 * read from chat log names. Each test that needs files builds its own GameHome, so the search
 * stays inside a temporary folder and never meets a real installation. The search tests go from
 * the game's preferences and install folders to a LogDiscovery, and from there to the stored
 * LogLoc.txt. The later tests skip the search and fill in a LogLocations by hand, giving the
 * folder with its closing slash as the search itself does.
 */
#include "settings/LogDiscovery.h"
#include "settings/LogLocFile.h"

#include "GameHome.h"
#include "Lines.h"

#include <gtest/gtest.h>

using namespace th;
using test::crlf;
using test::GameHome;

namespace {

// The message texts are compared whole, and the table below also uses them to tell which of the
// two searches failed.
const QString chatLogsMissing =
    "Unable to locate your chat logs. Please specify the location manually.";
const QString clientLogMissing =
    "Unable to locate your Yohoho log file. Please enter the location manually.";
const QString bothMissing =
    "Unable to locate your chat logs or Yohoho log. Please specify both manually.";

} // namespace

TEST(LogDiscovery, FindsChatLogsFromGamePreferencesAndClientLogInInstallFolders) {
    enum Prefs { None, ExistingFolder, MissingFolder };
    // The preference names a file, logs/chat.log, which yields both the folder "logs" and the
    // suffix "_chat.log". The client log may carry a number, as in yohoho_1764098411.log, but
    // Yohoho.txt is not accepted. The two searches are independent, so one can succeed while the
    // other fails.
    const struct {
        Prefs prefs;
        const char* clientLog; // relative to the home folder; null: none
        const char* folder;
        const char* suffix;
        const char* yohoho; // relative to the home folder, or "not found"
        QString message;
    } cases[] = {
        {ExistingFolder, "puzzlepirates/Yohoho.log", "logs", "_chat.log", "puzzlepirates", {}},
        {ExistingFolder,
         "games/puzzlepirates/yohoho_1764098411.log",
         "logs",
         "_chat.log",
         "games/puzzlepirates",
         {}},
        {ExistingFolder, "puzzlepirates/Yohoho.txt", "logs", "_chat.log", "not found",
         clientLogMissing},
        {None, ".local/share/puzzlepirates/Yohoho.log", "", "", ".local/share/puzzlepirates",
         chatLogsMissing},
        {MissingFolder, nullptr, "", "", "not found", bothMissing},
    };
    for (const auto& c : cases) {
        GameHome game;
        // A chat log exists in every case, even without preferences: the None case shows that it
        // is not found by looking around the home folder.
        game.touch("logs/Bob_emerald_chat.log");
        if (c.prefs == ExistingFolder) {
            game.setChatLogPreference(game.path("logs/chat.log"));
        } else if (c.prefs == MissingFolder) {
            game.setChatLogPreference(game.path("gone/chat.log"));
        }
        if (c.clientLog != nullptr) {
            game.touch(c.clientLog);
        }
        const LogDiscovery found =
            discoverLogLocations(game.prefs, gameInstallFolders(game.home.path()));
        SCOPED_TRACE(c.clientLog ? c.clientLog : "no client log");
        EXPECT_EQ(found.logs.mode, "Automatic");
        // An empty folder in the table means nothing was found. A chat log folder that was found
        // ends with a slash, whereas the client log folder below has none.
        EXPECT_EQ(found.logs.chatLogFolder, *c.folder ? game.path(c.folder) + "/" : QString());
        EXPECT_EQ(found.logs.chatLogSuffix, c.suffix);
        EXPECT_EQ(found.logs.yohohoFolder,
                  QString(c.yohoho) == "not found" ? QString(c.yohoho) : game.path(c.yohoho));
        EXPECT_EQ(found.message, c.message);
        // What was not found is named with the place it was looked for.
        const QString prefsFile = game.prefs.gameChatLogSource();
        // Both directions are checked: the preferences file is named when the chat logs are
        // missing and left out when they were found.
        EXPECT_EQ(found.lookedFor.contains(prefsFile),
                  c.message == chatLogsMissing || c.message == bothMissing);
        // In the same way, an install folder is listed only when no client log turned up in any of
        // them.
        EXPECT_EQ(found.lookedFor.contains(game.path("puzzlepirates")),
                  c.message == clientLogMissing || c.message == bothMissing);
        if (c.prefs == MissingFolder) {
            EXPECT_TRUE(found.lookedFor.contains(game.path("gone/chat.log")));
        }
    }
}

TEST(LogDiscovery, ManualLogLocIsTakenWithoutLookingAnywhere) {
    GameHome game;
    // Usable preferences and a chat log are present, so an automatic search would succeed and give
    // other values. The manual folders do not exist, yet they must come back as written.
    game.setChatLogPreference(game.path("logs/chat.log"));
    game.touch("logs/Bob_emerald_chat.log");
    const QStringList manual{"Manual", "/gone/logs/", "_talk.log", "/gone/pp/"};
    game.home.write("Users/LogLoc.txt", crlf(manual));

    const LogDiscovery found = findLogLocations(game.path("Users/LogLoc.txt"), game.prefs,
                                                gameInstallFolders(game.home.path()));
    EXPECT_EQ(found.logs.mode, "Manual");
    EXPECT_EQ(found.logs.chatLogFolder, "/gone/logs/");
    EXPECT_EQ(found.logs.chatLogSuffix, "_talk.log");
    EXPECT_EQ(found.logs.yohohoFolder, "/gone/pp/");
    EXPECT_TRUE(found.message.isEmpty());
    // The stored file must keep its exact bytes; a manual choice is not rewritten.
    EXPECT_EQ(game.home.read("Users/LogLoc.txt"), crlf(manual));
}

TEST(LogDiscovery, AutomaticResultIsStoredWithEmptyLinesForWhatWasNotFound) {
    GameHome game;
    game.setChatLogPreference(game.path("logs/chat.log"));
    game.touch("logs/Bob_emerald_chat.log");
    // "Manual" with only one further line is incomplete, so the search runs and its result
    // replaces the file.
    game.home.write("Users/LogLoc.txt", crlf({"Manual", "/old/"}));

    const LogDiscovery found = findLogLocations(game.path("Users/LogLoc.txt"), game.prefs, {});
    // In memory a missing client log folder reads "not found", but LogLoc.txt gets an empty fourth
    // line. The list of install folders is empty here, so nothing can be found.
    EXPECT_EQ(found.logs.yohohoFolder, "not found");
    EXPECT_EQ(game.home.read("Users/LogLoc.txt"),
              crlf({"Automatic", game.path("logs") + "/", "_chat.log", ""}));
}

TEST(LogDiscovery, PirateListHoldsEachPirateOnceWhateverTheCase) {
    GameHome game;
    // Bob and bob are one pirate and appear once. Zed's log has another suffix and notes.txt is no
    // chat log, so neither adds a name.
    for (const char* file :
         {"logs/Bob_midnight_chat.log", "logs/bob_cerulean_chat.log", "logs/Ann_emerald_chat.log",
          "logs/Zed_emerald_other.log", "logs/notes.txt"}) {
        game.touch(file);
    }
    LogLocations logs;
    logs.chatLogFolder = game.path("logs") + "/";
    logs.chatLogSuffix = "_chat.log";
    EXPECT_EQ(piratesWithChatLogs(logs), QStringList({"Ann", "Bob"}));

    // A failed search leaves the folder empty, and that must give no pirates.
    logs.chatLogFolder.clear();
    EXPECT_TRUE(piratesWithChatLogs(logs).isEmpty());
}

TEST(LogDiscovery, ChatLogPathFindsTheGamesLowerCaseOcean) {
    GameHome game;
    game.touch("logs/Bob_emerald_chat.log");
    LogLocations logs;
    logs.chatLogFolder = game.path("logs") + "/";
    logs.chatLogSuffix = "_chat.log";
    EXPECT_EQ(chatLogPath(logs, "Bob", "Emerald"), game.path("logs/Bob_emerald_chat.log"));
    // With no log on disk the path is still built, keeping the ocean as it was passed in:
    // "Emerald", not "emerald".
    EXPECT_EQ(chatLogPath(logs, "Ann", "Emerald"), game.path("logs/Ann_Emerald_chat.log"));
}

TEST(LogDiscovery, OceanComesFromTheChatLogsName) {
    const QStringList oceans{"Cerulean", "Emerald", "Midnight"};
    // The suffix is cut off first, because it may hold underscores itself:
    // "bob_CERULEAN_talk_log.txt" leaves "bob_CERULEAN". The ocean is matched without regard to
    // case and returned as the list spells it. "Bob_chat.log" leaves no ocean part.
    const struct {
        const char* file;
        const char* suffix;
        const char* ocean;
    } cases[] = {
        {"Bob_emerald_chat.log", "_chat.log", "Emerald"},
        {"bob_CERULEAN_talk_log.txt", "_talk_log.txt", "Cerulean"},
        {"Bob_emerald_chat.log", "_talk.log", ""},  // another suffix: not one of these logs
        {"Bob_atlantis_chat.log", "_chat.log", ""}, // no such ocean
        {"Bob_chat.log", "_chat.log", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(oceanOfChatLog(c.file, c.suffix, oceans), c.ocean);
    }
}

TEST(LogDiscovery, APiratesOceanIsThatOfHisNewestChatLog) {
    GameHome game;
    const QDateTime now = QDateTime::currentDateTime();
    // Times are set explicitly, since files made in one run would be too close together to order.
    // The answer is the lower-case bob log, one day old against three.
    game.touch("logs/Bob_midnight_chat.log", now.addDays(-3));
    game.touch("logs/bob_cerulean_chat.log", now.addDays(-1));
    game.touch("logs/Bob_atlantis_chat.log", now); // not an ocean of the list
    // Newer than Bob's logs, but another pirate's: the whole name must match, not just its
    // beginning.
    game.touch("logs/Bobby_emerald_chat.log", now);
    LogLocations logs;
    logs.chatLogFolder = game.path("logs") + "/";
    logs.chatLogSuffix = "_chat.log";
    const QStringList oceans{"Cerulean", "Emerald", "Midnight"};
    EXPECT_EQ(latestOceanOf(logs, "Bob", oceans), "Cerulean");
    EXPECT_EQ(latestOceanOf(logs, "Ann", oceans), "");
}
