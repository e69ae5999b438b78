#include "monitor/MonitorTick.h"

#include "bridge/ChatSender.h"
#include "core/Context.h"
#include "core/OptionEntries.h"
#include "core/Prompter.h"
#include "crew/ClientLogWatch.h"
#include "database/PirateTable.h"
#include "monitor/ConversationEvents.h"
#include "monitor/DropFile.h"
#include "monitor/GameWindowPort.h"
#include "monitor/LineSource.h"
#include "monitor/PatternTable.h"
#include "monitor/VesselEvents.h"
#include "web/CrewRoster.h"
#include "web/StatsReader.h"

#include <QScopedValueRollback>

namespace th {

MonitorTick::MonitorTick(Context& ctx, const PatternTable& patterns, LineSource& lines,
                         ChatSender& sender, GameWindowPort& gameWindow, Prompter& prompter)
    : ctx_(ctx), patterns_(patterns), lines_(lines), sender_(sender), gameWindow_(gameWindow),
      prompter_(prompter), router_(ctx, patterns), linkCatcher_(ctx) {}

void MonitorTick::prepareFirstTick() {
    // Only the first opening of a run starts the queue running; later ones keep the pause.
    const bool paused = ctx_.chatQueue.paused();
    ctx_.chatQueue.clear();
    ctx_.chatQueue.setPaused(paused);
    ctx_.chatQueue.escapeFirst = false;
    ctx_.ignoreMissingClient = false;
    lastDocked_.reset();
}

void MonitorTick::run() {
    // Nothing in a tick waits in the event loop; should a handler ever let events run, a second
    // tick then would read the same lines in the middle of the first one.
    if (running_) {
        return;
    }
    const QScopedValueRollback<bool> running(running_, true);
    findGameWindow();
    dockBesideGameWindow();
    readClock();
    readNewLines();
    handleNewLines();
    takeDropFile();
    watchClientLog();
    countDownAlerts();
    sendOneMessage();
    countDownMemories();
    paceStatsReader();
    finishTick();
}

void MonitorTick::findGameWindow() {
    gameWindowFound_ = gameWindow_.locate(patterns_.gameWindowTitle());
    if (gameWindowFound_ || ctx_.ignoreMissingClient) {
        return;
    }
    prompter_.show({QStringLiteral("Relog"),
                    QStringLiteral("Unable to locate the game client for this pirate. Please "
                                   "ensure your Tallyhand pirate is the same as your current game "
                                   "pirate."),
                    QStringLiteral("Relog"),
                    QStringLiteral("Ignore"),
                    {}});
    ctx_.loadNotice.clear();
}

void MonitorTick::dockBesideGameWindow() {
    const auto& general = ctx_.options.general;
    if (!(general[generaloption::dockPillageWindow] || general[generaloption::dockChatLogWindow] ||
          general[generaloption::dockDamageCounter]) ||
        !gameWindowFound_) {
        return;
    }
    const auto frame = gameWindow_.frame();
    // A minimised window reports a far negative top; leave the docked windows where they are.
    constexpr int minimisedTop = -9999;
    if (!frame || frame->top < minimisedTop ||
        lastDocked_ == std::make_pair(frame->top, frame->left)) {
        return;
    }
    gameWindow_.dockBeside(*frame);
    lastDocked_ = std::make_pair(frame->top, frame->left);
}

void MonitorTick::dockAgain() {
    lastDocked_.reset();
    dockBesideGameWindow();
}

void MonitorTick::readClock() {
    const QDateTime now = ctx_.clock.now();
    currentTime_ = timeOfDay(now.time());
    // Checked only around midnight and noon; the whole minute keeps it fresh across the date.
    if (currentTime_.startsWith(QLatin1String("12:00")) ||
        currentTime_.startsWith(QLatin1String("00:00"))) {
        ctx_.todayStamp = todayStamp(now.date());
    }
}

void MonitorTick::readNewLines() {
    ctx_.channels.ownLine = false;
    newLines_ = lines_.readNewLines();
}

void MonitorTick::handleNewLines() {
    const bool holdTable = table_ != nullptr && !newLines_.isEmpty();
    if (holdTable) {
        table_->holdChanges(true);
    }
    // One pass even without a line, so the per-line pacing still moves on.
    qsizetype index = 0;
    do {
        handleLine(index < newLines_.size() ? newLines_[index] : QString());
        ++index;
    } while (index < newLines_.size());
    if (holdTable) {
        table_->holdChanges(false);
    }
}

void MonitorTick::handleLine(const QString& raw) {
    paceSingAlongAndYarns();
    // A stampless line is no game event and no command; the payment run still takes its step, as
    // for a tick without lines.
    if (!chatlinefilter::hasStamp(raw)) {
        ChatLine none;
        confirmPayments(none);
        return;
    }
    ChatLine line = ChatLine::fromRaw(raw);
    line.candidates = patterns_.candidates(line.body);
    alertOnSighting(line);                 // pirateSighted
    trackBoarding(line);                   // cameAboard
    watchSinkingAndShipName(line);         // vesselSunk, boardingVessel, noLongerYourHearty
    trackDeparture(line);                  // leftVessel
    witnessPlanking(line);                 // forcedToWalkPlank
    trackBattleRosterAndVesselState(line); // duty station, pursuit, battle and Atlantis lines
    trackHeartiesAndCrewmates(line);       // hearties and crewmates coming and going
    trackBattleResultAndBootyChest(line);  // battle end and winners, booty chest lines
    noteDoNotDisturb(line);                // doNotDisturb
    confirmPayments(line);                 // paymentMade, paymentRefused
    trackJobAcceptance(line);              // acceptedJob
    trackCrewMembership(line);             // joining and leaving crews
    alertOnCrewListsAndVesselCrew(line);   // acceptedJobbingPosition, aboardCrewVessel
    recordBootyShare(line);                // the user's booty share lines
    answerAutochatCommands(line);          // unknownCommand
    recordForage(line);                    // foundSome
    routeQuotedChat(line);                 // the chat channels
    postUnhandled(line);
    alertOnKeywords(line);
}

void MonitorTick::routeQuotedChat(ChatLine& line) {
    if (!line.quoted()) {
        return;
    }
    router_.identifySpeaker(line);
    router_.postSpoken(line);
    answerSpokenRequests(line);
    router_.postOfficers(line);
    router_.postTells(line);
    answerTellRequests(line);
    router_.postRoyaltyAndGreeters(line);
    linkCatcher_.catchLink(line);
    noteRecentSpeakers(line);
}

void MonitorTick::postUnhandled(ChatLine& line) {
    router_.postUnhandled(line);
}

void MonitorTick::takeDropFile() {
    dropfile::take(ctx_);
}

void MonitorTick::sendOneMessage() {
    sender_.step();
}

void MonitorTick::finishTick() {
    ctx_.files.handOver();
    ctx_.files.reportFailures();
    previousTickTime_ = currentTime_;
}

// What happens aboard: crew tracking, boarding control, battle events.
void MonitorTick::alertOnSighting(ChatLine& line) {
    if (vessel_) {
        vessel_->boarding.sighting(line);
    }
}

void MonitorTick::trackBoarding(ChatLine& line) {
    if (vessel_) {
        vessel_->crew.boarding(line);
    }
}

void MonitorTick::watchSinkingAndShipName(ChatLine& line) {
    if (vessel_) {
        vessel_->battle.sinking(line);
        vessel_->battle.shipAnnouncement(line);
    }
}

void MonitorTick::trackDeparture(ChatLine& line) {
    if (vessel_) {
        vessel_->crew.departure(line);
    }
}

void MonitorTick::witnessPlanking(ChatLine& line) {
    if (vessel_) {
        vessel_->boarding.plankWitness(line);
    }
}

void MonitorTick::trackBattleRosterAndVesselState(ChatLine& line) {
    if (vessel_) {
        vessel_->battle.stateLines(line);
        vessel_->battle.greedyHit(line);
    }
}

void MonitorTick::trackBattleResultAndBootyChest(ChatLine& line) {
    if (vessel_) {
        vessel_->battle.battleEnd(line);
        vessel_->battle.bootyChest(line);
    }
}

void MonitorTick::trackJobAcceptance(ChatLine& line) {
    if (vessel_) {
        vessel_->boarding.jobTaken(line);
    }
}

void MonitorTick::alertOnCrewListsAndVesselCrew(ChatLine& line) {
    if (vessel_) {
        vessel_->boarding.crewListAlert(line);
        vessel_->battle.vesselCrew(line);
    }
}

void MonitorTick::recordBootyShare(ChatLine& line) {
    if (vessel_) {
        vessel_->battle.bootyShare(line);
    }
}

void MonitorTick::recordForage(ChatLine& line) {
    if (vessel_) {
        vessel_->battle.forage(line);
    }
}

void MonitorTick::noteRecentSpeakers(ChatLine& line) {
    if (vessel_) {
        vessel_->boarding.quotedLine(line);
    }
}

void MonitorTick::countDownAlerts() {
    if (vessel_) {
        vessel_->boarding.countDownAlerts();
    }
}

void MonitorTick::countDownMemories() {
    if (vessel_) {
        vessel_->boarding.countDownMemories();
    }
    if (stats_) {
        crewRoster_->countDown();
        stats_->countDown();
    }
}

// What is said to and around the user.
void MonitorTick::paceSingAlongAndYarns() {
    if (talk_) {
        talk_->pace(currentTime_, previousTickTime_);
    }
}

void MonitorTick::trackHeartiesAndCrewmates(ChatLine& line) {
    if (talk_) {
        talk_->trackHearties(line);
    }
}

void MonitorTick::noteDoNotDisturb(ChatLine& line) {
    if (talk_) {
        talk_->noteDoNotDisturb(line);
    }
}

void MonitorTick::confirmPayments(ChatLine& line) {
    if (talk_) {
        talk_->confirmPayments(line);
    }
}

void MonitorTick::trackCrewMembership(ChatLine& line) {
    if (talk_) {
        talk_->trackCrewMembership(line);
    }
}

void MonitorTick::answerAutochatCommands(ChatLine& line) {
    if (talk_) {
        talk_->answerAutochatCommand(line);
    }
}

void MonitorTick::alertOnKeywords(ChatLine& line) {
    if (talk_) {
        talk_->alertOnKeywords(line);
    }
}

void MonitorTick::answerSpokenRequests(ChatLine& line) {
    if (talk_) {
        talk_->answerSpoken(line);
    }
}

void MonitorTick::answerTellRequests(ChatLine& line) {
    if (talk_) {
        talk_->answerTell(line);
    }
}

// The watch over the game client's own log.
void MonitorTick::watchClientLog() {
    if (clientLog_) {
        clientLog_->watch();
    }
}

// The readers of the game's web pages.
void MonitorTick::paceStatsReader() {
    if (stats_) {
        stats_->tick();
    }
}

} // namespace th
