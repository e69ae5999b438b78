#pragma once

#include "monitor/ChannelRouter.h"
#include "monitor/ChatLine.h"
#include "monitor/ChatLineFilter.h"
#include "monitor/LinkCatcher.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace th {

class ChatSender;
class ClientLogWatch;
class ConversationEvents;
class CrewRoster;
class GameWindowPort;
class LineSource;
class PatternTable;
class PirateTable;
class Prompter;
class StatsReader;
struct Context;
struct VesselEvents;

// What a tick reads, hands its lines to and does its once-a-tick work with: the voyage that owns
// the tick, and the session that owns the voyage, own these, so each outlives the tick.
struct MonitorParts {
    LineSource& lines;
    ChatSender& sender;
    // The game window found, and the windows docked beside it.
    GameWindowPort& gameWindow;
    Prompter& prompter;
    // The pirate table the line handlers look up and store into: the lines of a tick share one
    // transaction of it.
    PirateTable& table;
    // What happens aboard: crew, boarding control, battles.
    VesselEvents& vessel;
    // What is said to and around the user: jobs, hearties, crew, autochat, sing-along and
    // yarns, payments, keywords.
    ConversationEvents& talk;
    // The watch over the game client's own log.
    ClientLogWatch& clientLog;
};

// The program's only loop, run once a second: finds the game window, docks beside it, reads the
// new chat lines and hands each to the line handlers in their fixed order, then does the
// once-a-tick work (drop file, client log watch, countdowns, one message typed, stats pacing).
class MonitorTick {
public:
    MonitorTick(Context& ctx, const PatternTable& patterns, MonitorParts parts);

    // The state the main window's opening leaves for the first tick: an empty chat queue, the
    // missing-client notice allowed again, nothing docked yet.
    void prepareFirstTick();
    // The readers of the game's web pages: the stats reader's paced reads and the crew window's
    // update cool-down. The program always reads the web; a replay without a web host reads no
    // page, and then the tick leaves both alone.
    void attachWebReaders(StatsReader& stats, CrewRoster& crew) {
        stats_ = &stats;
        crewRoster_ = &crew;
    }
    // One tick. A tick that starts while an earlier one waits inside the event loop (typing into
    // the game, a web read) returns at once.
    void run();
    // Places the docked windows beside the game window of the last tick once more, though it has
    // not moved: a docked window closed and the others take its place back.
    void dockAgain();

    // "HH:MM:SS" of this tick and of the one before.
    const QString& currentTime() const { return currentTime_; }
    const QString& previousTickTime() const { return previousTickTime_; }

private:
    // The once-a-tick steps, in their order.
    void findGameWindow();
    void dockBesideGameWindow();
    void readClock();
    void readNewLines();
    void handleNewLines();
    void countDownMemories();
    void paceStatsReader();
    void finishTick();

    // The line handlers, in their order.
    void handleLine(const QString& raw);
    void routeQuotedChat(ChatLine& line);

    Context& ctx_;
    const PatternTable& patterns_;
    MonitorParts parts_;
    ChannelRouter router_;
    LinkCatcher linkCatcher_;
    StatsReader* stats_ = nullptr;
    CrewRoster* crewRoster_ = nullptr;

    bool running_ = false;
    bool gameWindowFound_ = false;
    std::optional<std::pair<int, int>> lastDocked_; // top, left
    QString currentTime_;
    QString previousTickTime_;
    QStringList newLines_;
};

} // namespace th
