/*
 * Runs one pirate's voyage, joining the lists, the panel's actions, the booty, the vessel and the
 * chat monitor to the window through signals. open() resets the voyage's records, opens the chat
 * log and may start a one-second timer, whose tick runs the monitor. Between ticks the window's
 * handlers change the same context, many of them under a guard that emits recordsChanged() as they
 * return. Prompts go through panel_, whose pending action code decides what the panel's two
 * buttons do. stop() ends the ticking for good, and close() also saves the lists.
 */
#include "voyage/Voyage.h"

#include "battle/DamageCounter.h"
#include "booty/BattleLedger.h"
#include "booty/BootyManager.h"
#include "booty/PillageBackUp.h"
#include "booty/PillageState.h"
#include "bridge/GameInput.h"
#include "bridge/MenuCommands.h"
#include "core/Context.h"
#include "crew/CrewRefresh.h"
#include "crew/ListEntries.h"
#include "crew/ListFiles.h"
#include "crew/PanelPrompts.h"
#include "crew/Permissions.h"
#include "database/PirateTable.h"
#include "monitor/ConversationEvents.h"
#include "monitor/DropFile.h"
#include "monitor/PatternTable.h"
#include "platform/GameWindowLookup.h"
#include "settings/LogDiscovery.h"
#include "web/StatsReader.h"

#include <algorithm>
#include <iterator>

namespace th {

namespace {

// The order is the cycle stepVesselState() walks through.
const char* const vesselStates[] = {"onland", "sailing", "pursuit", "inbattle", "grappled"};

// Tells the records' change when the call it stands in ends, whichever way it returns.
class TellsChange {
public:
    explicit TellsChange(Voyage& voyage) : voyage_(voyage) {}
    ~TellsChange() { emit voyage_.recordsChanged(); }
    TellsChange(const TellsChange&) = delete;
    TellsChange& operator=(const TellsChange&) = delete;

private:
    Voyage& voyage_;
};

} // namespace

// The parts are given panel_ rather than ports.panel, so the prompts they raise are known to
// pressFirst() and pressSecond(). The monitor reads from ports.lines when that is given, and
// open() then leaves tail_ alone.
Voyage::Voyage(Context& ctx, VoyagePorts ports, bool firstInRun)
    : ctx_(ctx), ports_(ports), firstInRun_(firstInRun), panel_(ports.panel),
      lists_(ctx, ports.table, panel_), actions_(ctx, ports.table, panel_, *this), booty_(ctx),
      vessel_(ctx, ports.patterns, ports.table, ports.shown, booty_, panel_, ports.sound),
      sender_(ctx.chatQueue, ports.typer, [this] { emit chatLogToFront(); }),
      clientLog_(ctx, *this, panel_),
      monitor_(ctx, ports.patterns,
               {ports.lines ? *ports.lines : tail_, sender_, ports.gameWindow, panel_, ports.table,
                vessel_, ports.talk, clientLog_}) {
    // The counter takes part in the docking, so its closing makes the monitor place the windows
    // again.
    connect(&ports.damage, &DamageCounter::closed, this, [this] { monitor_.dockAgain(); });
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Voyage::tick);
}

Voyage::~Voyage() = default;

// Until this is called stats_ is null, which resetVoyage() and stop() allow for. Only the address
// is kept, so the reader must still exist when stop() cancels it.
void Voyage::attachWebReaders(StatsReader& stats, CrewRoster& crew) {
    stats_ = &stats;
    monitor_.attachWebReaders(stats, crew);
}

// The per-voyage records of the monitor; the lists stay as the loader or the pirate change
// left them.
void Voyage::resetVoyage() {
    VesselStatus& v = ctx_.vessel;
    v.state = QStringLiteral("onland");
    v.atlantis = false;
    v.battleRoster.fill({});
    v.grappleLeavers.fill({});
    v.vesselCrewName.clear();
    v.lastShipName.clear();
    v.shipType = QStringLiteral("Sloop");
    BoardingState& b = ctx_.boarding;
    b.ptbOn = false;
    b.recentSpeakers.clear();
    b.chosenSpeaker.clear();
    b.permittedList.clear();
    b.requestList.clear();
    b.autoPlankedList.clear();
    b.requestMemory = 0;
    b.highlight = 0;
    b.outOfBattleNotice = false;
    b.currentAlert = {};
    b.previousAlert = {};
    b.warningPicture.clear();
    b.plankMemory.fill({});
    b.recordOffences = true;
    b.unknownRosterTold = false;
    ctx_.statsQueue.clear();
    if (stats_) {
        stats_->setPacing(0);
    }
    ports_.talk.jobs.startVoyage();
    monitor_.prepareFirstTick();
}

// Only the first voyage of a run comes here; open() saves the kept pillage table for a later one
// instead.
void Voyage::startVoyageRecords() {
    BootyManager(ctx_).startNewBackUp(ctx_.pillage.backUpNo);
    ctx_.chatQueue.setPaused(false);
    ctx_.chatQueue.updateBar();
    dropfile::discard(ctx_);
}

void Voyage::open(bool startTimer) {
    // Declared first and so destroyed last: recordsChanged() goes out once the whole opening is
    // done.
    const TellsChange told(*this);
    resetVoyage();
    if (firstInRun_) {
        startVoyageRecords();
    } else {
        // The sign-in took the next back-up slot: the table kept through the pirate change is
        // saved there at once, so that a Restore after a crash reads it and not an older one.
        pillage::saveAndShow(ctx_);
    }
    // The voyage's battles so far, of this pirate.
    BattleLedger(ctx_).open();
    if (!ports_.lines) {
        const QString path = chatLogPath(ctx_.logs, ctx_.identity.name, ctx_.identity.ocean);
        // The mark counts only when it names this pirate's log; after a change to a pirate with
        // another log, that log is opened by its path alone.
        if (ctx_.chatLogMark.path == path) {
            tail_.open(ctx_.chatLogMark);
        } else {
            tail_.open(path);
        }
    }
    // Cleared whether it was used or not, so that a mark serves one opening at most.
    ctx_.chatLogMark = {};
    clientLog_.restart();
    clientLog_.watch(true);
    if (!ctx_.vessel.fighting()) {
        ctx_.vessel.atlantis = false;
    }
    if (ctx_.vessel.state == QLatin1String("onland")) {
        ctx_.vessel.lastShipName.clear();
        ctx_.vessel.shipType = QStringLiteral("Sloop");
    }
    // Sent through setShipType() even when the type is unchanged, so that the damage counter's
    // home side gets it too.
    setShipType(ctx_.vessel.shipType);
    ports_.damage.resetShip(Side::Enemy);
    selectView(ListView::Vessel);
    lists_.addByName(ctx_.identity.name);
    // Without the timer nothing is sent at once either: queued messages then wait for a tick's
    // send step.
    if (startTimer) {
        timer_.start();
        // A message queued between ticks goes at once: after the handler that queued it, so
        // one queued inside a tick waits for the tick's own send step.
        sendAtOnce_ = connect(&ctx_.chatQueue, &ChatQueue::queued, this, [this] {
            // The zero timer fires when control is back in the event loop. The conditions are
            // tested then and not at queueing, because the voyage may have ended or a crew refresh
            // begun in between.
            QTimer::singleShot(0, this, [this] {
                if (!ended_ && !(refresh_ && refresh_->running())) {
                    sender_.sendNow();
                }
            });
        });
    }
    // Shown last, and cleared so that the next voyage does not show it again.
    if (!ctx_.loadNotice.isEmpty()) {
        panel_.show(panelprompts::notice(ctx_.loadNotice));
        ctx_.loadNotice.clear();
    }
}

void Voyage::tick() {
    // The monitor runs before the signals, so those who listen see what this tick read.
    monitor_.run();
    emit recordsChanged();
    emit ticked();
}

void Voyage::stop() {
    timer_.stop();
    disconnect(sendAtOnce_);
    // Nothing a page read of this voyage brings arrives after it.
    if (stats_) {
        stats_->cancel();
    }
    tail_.close();
    // A send already waiting in the event loop, or the end of a crew refresh, can still arrive
    // after this; both test the flag and then neither type nor restart the timer.
    ended_ = true;
}

// Unlike returnToSignIn(), which only stops the voyage, this also saves the lists and waits for
// the writer.
void Voyage::close() {
    stop();
    listfiles::saveAll(ctx_);
    // Nothing the user did may be lost when the program ends next.
    ctx_.files.waitUntilWritten();
}

// The strip is laid out again only when one of the gathered inputs differs from the last call's.
// Whatever else the layout comes to depend on must join them, or an old strip would be returned.
// The reference is to a member that a later call may overwrite.
const IconStripLayout& Voyage::iconStrip() {
    const PirateLists& lists = ctx_.lists;
    QList<QStringList> inputs{
        lists.vesselList,
        lists.iconCodeList,
        ctx_.statsQueue.entries(),
        {ctx_.vessel.vesselCrewName, ctx_.ownCrew.name, QString::number(int(lists.listView))}};
    if (inputs != iconInputs_) {
        iconInputs_ = std::move(inputs);
        iconStrip_ = layOutIconStrip(ctx_, ports_.table);
    }
    return iconStrip_;
}

void Voyage::selectView(ListView view) {
    const TellsChange told(*this);
    ctx_.lists.listView = view;
    emit viewSelected(view);
}

bool Voyage::addByName(const QString& text) {
    const TellsChange told(*this);
    return lists_.addByName(text);
}

bool Voyage::addAbove(const QString& text) {
    const TellsChange told(*this);
    return lists_.addAbove(text);
}

void Voyage::runMenuItem(MenuItem item, ListBox box, const QString& entry) {
    const TellsChange told(*this);
    // Headers and empty rows stand for no pirate, so no command gets them; the guard above still
    // tells a change.
    if (entry.isEmpty() || lists::isHeader(entry)) {
        return;
    }
    switch (item) {
    case MenuItem::Remove:
        lists_.remove(box, entry);
        break;
    case MenuItem::Plank:
        lists_.plank(entry);
        break;
    case MenuItem::PayCut:
        lists_.payCut(entry);
        break;
    case MenuItem::BlackList:
        lists_.blackList(entry);
        break;
    case MenuItem::PermBlackList:
        lists_.permBlackList(box, entry);
        break;
    case MenuItem::GoldList:
        lists_.goldList(entry);
        break;
    case MenuItem::LoadStats:
        // A request that is accepted says nothing here; only a refusal raises a notice.
        if (const Result<void, Refusal> asked = requestStats(ctx_, ports_.table, entry); !asked) {
            panel_.show(panelprompts::notice(asked.reason().text));
        }
        break;
    case MenuItem::Who:
        // The game input is optional; without it Who and Tell do nothing.
        if (ports_.gameInput) {
            whoCommand(ctx_.chatQueue, *ports_.gameInput, ports_.game.findGameWindow(), entry);
        }
        break;
    case MenuItem::Tell:
        if (ports_.gameInput) {
            tellCommand(*ports_.gameInput, ctx_.chatQueue, ports_.game.findGameWindow(), entry);
        }
        break;
    case MenuItem::Edit:
        pirateToEdit(entry);
        break;
    }
}

std::optional<QString> Voyage::pirateToEdit(const QString& entry) {
    if (entry.isEmpty() || lists::isHeader(entry)) {
        return std::nullopt;
    }
    // A list entry may carry more after the name, so only the part before the first space is
    // looked up.
    const QString name = entry.section(QLatin1Char(' '), 0, 0);
    if (!ports_.table.find(ctx_.identity.ocean, name)) {
        panel_.show(panelprompts::notice(
            QStringLiteral("The pirate \"") + name +
            QStringLiteral("\" was not found in your Tallyhand Pirate Database.")));
        return std::nullopt;
    }
    return name;
}

// Only raises the question; the answer comes back through pressFirst() or pressSecond() with the
// prompt's action code.
void Voyage::askToClearList() {
    panel_.show(panelprompts::clearList(ctx_.lists.listView));
}

void Voyage::askToReloadCrew() {
    panel_.show(panelprompts::crewReload());
}

void Voyage::setPermissionToBoard(bool on) {
    const TellsChange told(*this);
    permissions::setPtb(ctx_, panel_, on);
}

bool Voyage::chooseSpeaker(const QString& name) {
    const TellsChange told(*this);
    // With permission to board off, the test ends before permissions::chooseSpeaker() is called,
    // so the choice stays as it was.
    if (!ctx_.boarding.ptbOn || !permissions::chooseSpeaker(ctx_, name)) {
        return false;
    }
    // Raises the highlight but never lowers it: 3 becomes 5, while 7 stays 7.
    ctx_.boarding.highlight = std::max(ctx_.boarding.highlight, 5);
    return true;
}

// The three buttons lie under the cover while permission to board is off.
void Voyage::grant() {
    const TellsChange told(*this);
    if (ctx_.boarding.ptbOn) {
        permissions::grant(ctx_);
    }
}

void Voyage::deny() {
    const TellsChange told(*this);
    if (ctx_.boarding.ptbOn) {
        permissions::deny(ctx_);
    }
}

void Voyage::inBattle() {
    const TellsChange told(*this);
    if (ctx_.boarding.ptbOn) {
        permissions::inBattle(ctx_);
    }
}

void Voyage::stepVesselState() {
    const TellsChange told(*this);
    // The search gives the state's index, and the next one wraps round: "grappled" is 4, and 5 % 5
    // leads to "onland". A state not in the table gives 5, and 6 % 5 leads to "sailing".
    const auto at = std::find(std::begin(vesselStates), std::end(vesselStates), ctx_.vessel.state) -
                    std::begin(vesselStates);
    ctx_.vessel.state = QLatin1String(vesselStates[std::size_t(at + 1) % std::size(vesselStates)]);
}

void Voyage::toggleAtlantis() {
    const TellsChange told(*this);
    ctx_.vessel.toggleAtlantis();
}

bool Voyage::damageCounterOpen() const {
    return ports_.damage.isOpen();
}

void Voyage::togglePause() {
    const TellsChange told(*this);
    ctx_.chatQueue.togglePause();
}

void Voyage::pickShipType(const QString& shipType) {
    setShipType(shipType);
}

// Sets the record and the damage counter's home side together; open(), pickShipType() and
// shipSelected() all come through here so that the two agree.
void Voyage::setShipType(const QString& shipType) {
    ctx_.vessel.shipType = shipType;
    ports_.damage.chooseShipType(Side::Home, shipType);
}

void Voyage::pressFirst(const QList<bool>& ticks) {
    const TellsChange told(*this);
    if (!panel_.shown()) {
        return;
    }
    // Copied, because the action may replace or hide the prompt it came from.
    const QString code = panel_.shown()->actionCode;
    // The count is compared rather than the code, since a new prompt may carry the same code. With
    // 4 before and 5 after the action, the new prompt stays up; with 4 both times, the old one is
    // hidden if the action is done.
    const int showings = panel_.showings();
    const bool done = actions_.first(code, ticks);
    // An action that raised a prompt of its own leaves that one up.
    if (done && panel_.showings() == showings && panel_.isUp()) {
        panel_.hide();
    }
}

void Voyage::pressSecond() {
    const TellsChange told(*this);
    if (!panel_.shown()) {
        return;
    }
    // The code is taken before hiding, which leaves no prompt to read it from. Hiding comes before
    // the action here, so a prompt the action raises stays up without the count pressFirst()
    // needs.
    const QString code = panel_.shown()->actionCode;
    panel_.hide();
    // The sing-along and the yarn stop at once, nothing more of them is typed.
    if (ports_.talk.abort(code)) {
        emit singAlongEnded();
        return;
    }
    actions_.second(code);
}

void Voyage::pressChatButton(const QPoint& mainCorner, bool chatLogOpen) {
    if (!chatLogOpen) {
        emit chatLogOpenWanted();
        return;
    }
    // The place is relative to the main window: a corner at (100, 50) puts the viewer at (120,
    // 550). A closed viewer is only asked to open, not moved.
    emit chatLogMoveWanted(mainCorner + QPoint(20, 500));
    emit chatLogToFront();
}

void Voyage::proceed(const PirateChangeChoice& choice) {
    const TellsChange told(*this);
    actions_.proceed(choice);
}

// The battle ledger starts afresh along with the table, so no battles remain from the booty just
// cleared.
void Voyage::clearPillageTable() {
    BootyManager(ctx_).clearEverything();
    BattleLedger(ctx_).startNewVoyage();
}

void Voyage::refreshCrew() {
    // A second request during a refresh must stop here, because the assignment below would destroy
    // the one still running.
    if (!ports_.gameInput || (refresh_ && refresh_->running())) {
        return;
    }
    // The refresh drives the game window and its clipboard for a few seconds: no tick, and so no
    // queued message, may type meanwhile.
    const bool wasTicking = timer_.isActive();
    timer_.stop();
    refresh_ = std::make_unique<CrewRefresh>(ctx_, ports_.table, *ports_.gameInput, panel_);
    refresh_->start(ports_.game.findGameWindow(), [this, wasTicking](bool refreshed) {
        // The panel is hidden only after success; otherwise whatever it shows stays up to be read.
        if (refreshed) {
            panel_.hide();
        }
        // The voyage may have been stopped during the refresh, and its timer must not start again
        // then.
        if (wasTicking && !ended_) {
            timer_.start();
        }
    });
}

void Voyage::openCrewRoster() {
    emit crewRosterWanted();
}

void Voyage::returnToSignIn() {
    stop();
    emit returnedToSignIn();
}

// Does what pickShipType() does and also emits shipChosen(), so that listeners learn of the
// choice.
void Voyage::shipSelected(const QString& shipType) {
    setShipType(shipType);
    emit shipChosen(shipType);
}

void Voyage::vesselCrewNamed(const QString& crew) {
    emit otherCrewNamed(crew);
}

// The signal goes out for each reading, whether the state changed or not.
void Voyage::showVesselState(bool /*stateChanged*/) {
    emit vesselStateRead();
}

} // namespace th
