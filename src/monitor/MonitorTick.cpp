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

MonitorTick::MonitorTick(Context& ctx, const PatternTable& patterns, MonitorParts parts)
    : ctx_(ctx), patterns_(patterns), parts_(parts), router_(ctx, patterns), linkCatcher_(ctx) {}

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
    dropfile::take(ctx_);
    parts_.clientLog.watch();
    parts_.vessel.boarding.countDownAlerts();
    parts_.sender.step(); // one message typed
    countDownMemories();
    paceStatsReader();
    finishTick();
}

void MonitorTick::findGameWindow() {
    gameWindowFound_ = parts_.gameWindow.locate(patterns_.gameWindowTitle());
    if (gameWindowFound_ || ctx_.ignoreMissingClient) {
        return;
    }
    parts_.prompter.show(
        {QStringLiteral("Relog"),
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
    const auto frame = parts_.gameWindow.frame();
    // A minimised window reports a far negative top; leave the docked windows where they are.
    constexpr int minimisedTop = -9999;
    if (!frame || frame->top < minimisedTop ||
        lastDocked_ == std::make_pair(frame->top, frame->left)) {
        return;
    }
    parts_.gameWindow.dockBeside(*frame);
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
    newLines_ = parts_.lines.readNewLines();
}

void MonitorTick::handleNewLines() {
    const bool holdTable = !newLines_.isEmpty();
    if (holdTable) {
        parts_.table.holdChanges(true);
    }
    // One pass even without a line, so the per-line pacing still moves on.
    qsizetype index = 0;
    do {
        handleLine(index < newLines_.size() ? newLines_[index] : QString());
        ++index;
    } while (index < newLines_.size());
    if (holdTable) {
        parts_.table.holdChanges(false);
    }
}

void MonitorTick::handleLine(const QString& raw) {
    VesselEvents& vessel = parts_.vessel;
    ConversationEvents& talk = parts_.talk;
    talk.pace(currentTime_, previousTickTime_); // sing-along and yarns
    // A stampless line is no game event and no command; the payment run still takes its step, as
    // for a tick without lines.
    if (!chatlinefilter::hasStamp(raw)) {
        talk.confirmPayments(ChatLine());
        return;
    }
    ChatLine line = ChatLine::fromRaw(raw);
    line.candidates = patterns_.candidates(line.body);
    vessel.boarding.sighting(line);       // pirateSighted
    vessel.crew.boarding(line);           // cameAboard
    vessel.battle.sinking(line);          // vesselSunk, boardingVessel, noLongerYourHearty
    vessel.battle.shipAnnouncement(line); // the ship's name
    vessel.crew.departure(line);          // leftVessel
    vessel.boarding.plankWitness(line);   // forcedToWalkPlank
    vessel.battle.stateLines(line);       // duty station, pursuit, battle and Atlantis lines
    vessel.battle.greedyHit(line);
    talk.trackHearties(line);            // hearties and crewmates coming and going
    vessel.battle.battleEnd(line);       // battle end and winners
    vessel.battle.bootyChest(line);      // booty chest lines
    talk.noteDoNotDisturb(line);         // doNotDisturb
    talk.confirmPayments(line);          // paymentMade, paymentRefused
    vessel.boarding.jobTaken(line);      // acceptedJob
    talk.trackCrewMembership(line);      // joining and leaving crews
    vessel.boarding.crewListAlert(line); // acceptedJobbingPosition
    vessel.battle.vesselCrew(line);      // aboardCrewVessel
    vessel.battle.bootyShare(line);      // the user's booty share lines
    talk.answerAutochatCommand(line);    // unknownCommand
    vessel.battle.forage(line);          // foundSome
    routeQuotedChat(line);               // the chat channels
    router_.postUnhandled(line);
    talk.alertOnKeywords(line);
}

void MonitorTick::routeQuotedChat(ChatLine& line) {
    if (!line.quoted()) {
        return;
    }
    router_.identifySpeaker(line);
    router_.postSpoken(line);
    parts_.talk.answerSpoken(line); // jobs, auto responses, sing-along and permission requests
    router_.postOfficers(line);
    router_.postTells(line);
    parts_.talk.answerTell(line);
    router_.postRoyaltyAndGreeters(line);
    linkCatcher_.catchLink(line);
    parts_.vessel.boarding.quotedLine(line); // the recent speakers
}

void MonitorTick::finishTick() {
    ctx_.files.handOver();
    ctx_.files.reportFailures();
    previousTickTime_ = currentTime_;
}

void MonitorTick::countDownMemories() {
    parts_.vessel.boarding.countDownMemories();
    if (stats_) {
        crewRoster_->countDown();
        stats_->countDown();
    }
}

// The readers of the game's web pages.
void MonitorTick::paceStatsReader() {
    if (stats_) {
        stats_->tick();
    }
}

} // namespace th
