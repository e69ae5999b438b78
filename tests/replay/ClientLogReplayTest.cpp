// The game client's own log replayed beside the chat log: the watch sees each line at the tick of
// its stamp and drives the vessel state, the ship and the new-ship prompt.
#include "ReplayFixture.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

class ClientLogReplayTest : public test::ReplayFixture {
protected:
    // Exit status and the events that tell the client log's effects apart from the chat's: the
    // vessel state, the ship, prompts and who came aboard, in order.
    std::pair<int, std::string> replay(const QString& chatLog, const QString& clientLog) {
        const auto [status, output] =
            runReplay(standardArguments(chatLog, {"--client-log", clientLog}));
        std::string kept;
        for (const QByteArray& line : output.split('\n')) {
            for (const char* prefix :
                 {"state\t", "ship\t", "prompt\t", "post\tTHLog\t- Crew Add"}) {
                if (line.startsWith(prefix)) {
                    kept += line.toStdString() + '\n';
                }
            }
        }
        return {status, kept};
    }
};

QString data(const char* relative) {
    return QStringLiteral(TALLYHAND_TEST_DATA "/replay/clientlog/") + QLatin1String(relative);
}

} // namespace

TEST_F(ClientLogReplayTest, TheWatchFollowsTheClientLogTickByTick) {
    const auto [status, events] = replay(data("chat.log"), data("yohoho_1704563890.log"));
    EXPECT_EQ(status, 0);
    // The history before the first tick is read at the opening, without prompt or ship; then
    // each line takes effect in the tick of its second, after that tick's chat lines. Atlantis
    // keeps the battle through the vessel scene; the second vessel asks once, the third finds
    // the panel still up.
    EXPECT_EQ(events, "post\tTHLog\t- Crew Add: Me\n"
                      "state\tsailing\toff\n"
                      "post\tTHLog\t- Crew Add: Bob\n"
                      "state\tinbattle\toff\n"
                      "state\tgrappled\toff\n"
                      "state\tonland\toff\n"
                      "state\tsailing\toff\n"
                      "state\tinbattle\ton\n"
                      "state\tonland\toff\n"
                      "ship\tSloop\tCheap Mako\n"
                      "post\tTHLog\t- Crew Add: Ann\n"
                      "prompt\tNewShip\tYou are boarding a new ship. Would you like to...\n"
                      "ship\tWar Brig\tMean Shad\n"
                      "ship\tCutter\tFickle Eel\n"
                      "state\tonland\toff\n");
}

TEST_F(ClientLogReplayTest, ALineOfTheNextDayWaitsForItsTick) {
    folder.write("chat.log", "[23:59:59] Bob has come aboard.\r\n"
                             "[00:00:02] Ann has come aboard.\r\n");
    folder.write("yohoho.log",
                 "2024/01/06 23:59:58:100 INFO yohoho: Setting playing mode "
                 "com.threerings.yohoho.sea.client.SailingMode\n"
                 "2024/01/07 00:00:01:500 INFO yohoho.sea.skirmish: Skirmish started against "
                 "Shifty Shiner\n");
    const auto [status, events] = replay(folder.file("chat.log"), folder.file("yohoho.log"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(events, "post\tTHLog\t- Crew Add: Me\n"
                      "state\tsailing\toff\n"
                      "post\tTHLog\t- Crew Add: Bob\n"
                      "state\tinbattle\toff\n"
                      "post\tTHLog\t- Crew Add: Ann\n"
                      "state\tinbattle\toff\n");
}

TEST_F(ClientLogReplayTest, AClientLogThatCannotBeReadIsRefused) {
    folder.write("chat.log", "[19:00:00] Ahoy.\r\n");
    EXPECT_EQ(replay(folder.file("chat.log"), folder.file("missing.log")).first, 2);
}
