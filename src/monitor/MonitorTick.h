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

// The program's only loop, run once a second: finds the game window, docks beside it, reads the
// new chat lines and hands each to the line handlers in their fixed order, then does the
// once-a-tick work (drop file, client log watch, countdowns, one message typed, stats pacing).
class MonitorTick {
public:
    MonitorTick(Context& ctx, const PatternTable& patterns, LineSource& lines, ChatSender& sender,
                GameWindowPort& gameWindow, Prompter& prompter);

    // The state the main window's opening leaves for the first tick: an empty chat queue, the
    // missing-client notice allowed again, nothing docked yet.
    void prepareFirstTick();
    // The handlers of what happens aboard (crew, boarding control, battles); without them the
    // tick leaves those lines alone.
    void attachVessel(VesselEvents& vessel) { vessel_ = &vessel; }
    // The watch over the game client's own log; without it the tick leaves that log alone.
    void attachClientLog(ClientLogWatch& watch) { clientLog_ = &watch; }
    // The handlers of what is said to and around the user (jobs, hearties, crew, autochat,
    // sing-along and yarns, payments, keywords); without them the tick leaves those lines alone.
    void attachConversations(ConversationEvents& talk) { talk_ = &talk; }
    // The readers of the game's web pages: the stats reader's paced reads and the crew window's
    // update cool-down; without them the tick reads no page.
    void attachWebReaders(StatsReader& stats, CrewRoster& crew) {
        stats_ = &stats;
        crewRoster_ = &crew;
    }
    // The pirate table the line handlers look up and store into: the lines of a tick share one
    // transaction of it.
    void attachTable(PirateTable& table) { table_ = &table; }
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
    void takeDropFile();
    void watchClientLog();
    void countDownAlerts();
    void sendOneMessage();
    void countDownMemories();
    void paceStatsReader();
    void finishTick();

    // The line handlers, in their order.
    void handleLine(const QString& raw);
    void paceSingAlongAndYarns();
    void alertOnSighting(ChatLine& line);
    void trackBoarding(ChatLine& line);
    void watchSinkingAndShipName(ChatLine& line);
    void trackDeparture(ChatLine& line);
    void witnessPlanking(ChatLine& line);
    void trackBattleRosterAndVesselState(ChatLine& line);
    void trackHeartiesAndCrewmates(ChatLine& line);
    void trackBattleResultAndBootyChest(ChatLine& line);
    void noteDoNotDisturb(ChatLine& line);
    void confirmPayments(ChatLine& line);
    void trackJobAcceptance(ChatLine& line);
    void trackCrewMembership(ChatLine& line);
    void alertOnCrewListsAndVesselCrew(ChatLine& line);
    void recordBootyShare(ChatLine& line);
    void answerAutochatCommands(ChatLine& line);
    void recordForage(ChatLine& line);
    void routeQuotedChat(ChatLine& line);
    void postUnhandled(ChatLine& line);
    void alertOnKeywords(ChatLine& line);

    // The parts of quoted chat that the job, auto response, sing-along and permission features
    // fill in.
    void answerSpokenRequests(ChatLine& line);
    void answerTellRequests(ChatLine& line);
    void noteRecentSpeakers(ChatLine& line);

    Context& ctx_;
    const PatternTable& patterns_;
    LineSource& lines_;
    ChatSender& sender_;
    GameWindowPort& gameWindow_;
    Prompter& prompter_;
    ChannelRouter router_;
    LinkCatcher linkCatcher_;
    VesselEvents* vessel_ = nullptr;
    ClientLogWatch* clientLog_ = nullptr;
    ConversationEvents* talk_ = nullptr;
    StatsReader* stats_ = nullptr;
    CrewRoster* crewRoster_ = nullptr;
    PirateTable* table_ = nullptr;

    bool running_ = false;
    bool gameWindowFound_ = false;
    std::optional<std::pair<int, int>> lastDocked_; // top, left
    QString currentTime_;
    QString previousTickTime_;
    QStringList newLines_;
};

} // namespace th
