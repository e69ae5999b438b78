/*
 * Runs the sign-in load as a list of steps that can pause and go on: load() keeps the options and
 * the callback, and runSteps() walks the list from next_. A step that needs a web page sets
 * waiting_, which makes the loop return; the page's callback then calls resume() to go on with the
 * step after it. The steps hand results to each other through the context and the two folder
 * members, so their order in steps() is part of how they work. Steps that need a window or another
 * optional port do nothing when it is null.
 */
#include "loader/PirateLoader.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/OptionEntries.h"
#include "crew/ListFiles.h"
#include "database/PirateTable.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "platform/GameWindowLookup.h"
#include "settings/BackUpNoFile.h"
#include "settings/ConfigReader.h"
#include "settings/LastPirateFile.h"
#include "settings/LogDiscovery.h"
#include "web/CrewNameFile.h"
#include "web/CrewRoster.h"
#include "web/StatsReader.h"

#include <QDir>
#include <QFileInfo>

namespace th {

namespace {

// Both ends are included: 'A' to 'T' gives twenty lines, "A=" to "T=", each with nothing after the
// sign.
QStringList chatButtonLines(char first, char last) {
    QStringList lines;
    for (char c = first; c <= last; ++c) {
        lines << QString(QLatin1Char(c)) + QLatin1Char('=');
    }
    return lines;
}

// A new list or profile folder starts with the four editable lists empty and the two default
// chat button tables; an existing folder is left exactly as it is. The files are written before
// this returns: the lists and tables are read from them next.
void makeStarterFolder(FileWriter& files, const QString& folder) {
    if (QFileInfo(folder).isDir()) {
        return;
    }
    QDir().mkpath(folder);
    for (const char* name :
         {"GoldList.txt", "BlackList.txt", "CrewGoldList.txt", "CrewBlackList.txt"}) {
        files.writeLines(folder + QLatin1Char('/') + QLatin1String(name), {});
    }
    files.writeLines(folder + QStringLiteral("/ChatBtns.txt"), chatButtonLines('A', 'T'));
    files.writeLines(folder + QStringLiteral("/ChatBtns2.txt"), chatButtonLines('1', '4'));
    files.waitUntilWritten();
}

} // namespace

// Keeps references and the pointers in `ports`, so whatever they name has to outlive the loader.
PirateLoader::PirateLoader(Context& ctx, PirateTable& table, PatternTable& patterns,
                           LoaderPorts ports)
    : ctx_(ctx), table_(table), patterns_(patterns), ports_(ports) {}

// Built at the first call and shared by every loader, since an entry holds a member pointer and no
// object. A step must stand after those that fill what it reads: decideFolders comes before the
// two folder steps and loadChatButtons, and emptyRosters before the crew page.
const QList<PirateLoader::Step>& PirateLoader::steps() {
    static const QList<Step> steps{
        {"chat log marked", &PirateLoader::markChatLog},
        {"loading pirate", &PirateLoader::showLoadingPirate},
        {"language and chat patterns", &PirateLoader::loadChatPatterns},
        {"windows created", &PirateLoader::createWindows},
        {"list and profile folders", &PirateLoader::decideFolders},
        {"own record", &PirateLoader::findOwnRecord},
        {"list folder", &PirateLoader::makeListFolder},
        {"profile folder", &PirateLoader::makeProfileFolder},
        {"client log parsing", &PirateLoader::dropClientLog},
        {"notice and own crew cleared", &PirateLoader::clearNoticeAndOwnCrew},
        {"CrewName.txt", &PirateLoader::readCrewName},
        {"own stats page", &PirateLoader::readOwnStats},
        {"rosters emptied", &PirateLoader::emptyRosters},
        {"loading crew", &PirateLoader::showLoadingCrew},
        {"own crew page", &PirateLoader::readOwnCrew},
        {"rosters", &PirateLoader::fillRosters},
        {"rosters sorted", &PirateLoader::sortRosters},
        {"all.txt", &PirateLoader::rememberPirate},
        {"lists and expiry", &PirateLoader::loadLists},
        {"pirate labels", &PirateLoader::showPirate},
        {"auto responses", &PirateLoader::loadAutoResponses},
        {"chat buttons", &PirateLoader::loadChatButtons},
        {"back-up slot", &PirateLoader::takeBackUpSlot},
        {"welcome lines", &PirateLoader::welcome},
        {"voyage planner", &PirateLoader::resetVoyagePlanner},
        {"windows shown", &PirateLoader::showWindows},
        {"game window", &PirateLoader::findGameWindow},
        {"sign-in window away", &PirateLoader::finish},
    };
    return steps;
}

void PirateLoader::load(const LoadOptions& options, std::function<void()> done) {
    // A refused call leaves no trace: its `done` is neither kept nor run, and the options of a
    // load under way stay as they are.
    if (ctx_.identity.name.isEmpty() || ctx_.identity.ocean.isEmpty() || loading()) {
        return;
    }
    options_ = options;
    done_ = std::move(done);
    // The pirate before may have files still on their way to the disk; they are read from here on.
    ctx_.files.waitUntilWritten();
    next_ = 0;
    runSteps();
}

void PirateLoader::runSteps() {
    const QList<Step>& all = steps();
    running_ = true;
    while (next_ < all.size()) {
        // Both the flag and next_ are settled before the step runs. A step that waits therefore
        // leaves next_ at its successor, which is where resume() starts again, and loading() stays
        // true meanwhile.
        waiting_ = false;
        (this->*all[next_++].run)();
        if (waiting_) {
            running_ = false;
            return;
        }
    }
    // The loader is idle again before `done` runs, and done_ is emptied by the exchange, so the
    // callback may start another load without its new callback being overwritten.
    running_ = false;
    next_ = 0;
    if (std::function<void()> done = std::exchange(done_, {})) {
        done();
    }
}

// A page answered at once comes back inside its step: the loop above goes on by itself then.
void PirateLoader::resume() {
    // While running_ is set the answer came inside the step, and a second runSteps() here would
    // nest the loop. Otherwise the loop has returned and must be started again.
    waiting_ = false;
    if (!running_) {
        runSteps();
    }
}

void PirateLoader::markChatLog() {
    // Before anything that may wait (the web reads): what the game writes from now on is read at
    // the voyage's first tick.
    ctx_.chatLogMark =
        FileMark::of(chatLogPath(ctx_.logs, ctx_.identity.name, ctx_.identity.ocean));
}

void PirateLoader::showLoadingPirate() {
    if (ports_.windows != nullptr) {
        ports_.windows->showProgress(QStringLiteral("Loading pirate..."));
    }
}

void PirateLoader::loadChatPatterns() {
    ctx_.language = oceanLanguage(ctx_.folder, ctx_.identity.ocean);
    patterns_.load(
        ctx_.folder.path(QStringLiteral("Languages/") + ctx_.language + QStringLiteral(".txt")),
        ctx_.identity.name, ctx_.identity.ocean);
}

void PirateLoader::createWindows() {
    if (ports_.windows != nullptr) {
        ports_.windows->createWindows();
    }
}

void PirateLoader::decideFolders() {
    profileFolder_ = ctx_.folder.profileFolder(ctx_.identity.name, ctx_.identity.ocean);
    listFolder_ = listfiles::listFolder(ctx_);
}

void PirateLoader::findOwnRecord() {
    const PirateIdentity& id = ctx_.identity;
    // Only a pirate the table does not have gets a new record, with the rank "Jobber"; a record
    // already there keeps its rank.
    if (!table_.find(id.ocean, id.name)) {
        PirateRecord record = PirateRecord::make(id.ocean, id.name);
        record.rank = QStringLiteral("Jobber");
        // A failed store is reported by the table itself; nothing more to do here.
        std::ignore = table_.create(record);
    }
}

void PirateLoader::makeListFolder() {
    makeStarterFolder(ctx_.files, listFolder_);
}

// If both folders are the same path, the step before has dealt with it and the directory check
// ends this one.
void PirateLoader::makeProfileFolder() {
    makeStarterFolder(ctx_.files, profileFolder_);
}

void PirateLoader::dropClientLog() {
    if (options_.disableClientLog) {
        ctx_.logs.yohohoFolder = notFound();
    }
}

// Has to run before the crew name and the stats page are read. readOwnCrew takes an empty notice
// to mean that the stats read did not fail, so a notice left from the pirate before would keep
// this one's crew page from being read.
void PirateLoader::clearNoticeAndOwnCrew() {
    ctx_.loadNotice.clear();
    ctx_.ownCrew.name.clear();
    ctx_.ownCrew.flagName.clear();
    ctx_.ownCrew.crewId.clear();
}

void PirateLoader::readCrewName() {
    // The th:: is needed because the member of the same name hides the free function. When nothing
    // could be read, the file is written from ctx_.ownCrew as it then stands.
    if (!th::readCrewName(ctx_, ctx_.ownCrew)) {
        writeCrewName(ctx_, ctx_.ownCrew);
    }
}

void PirateLoader::readOwnStats() {
    if (!ctx_.options.general[generaloption::loadPirateOnStartUp] || ports_.stats == nullptr) {
        return;
    }
    // Emptied first, so that the request for the own pirate is the one readNext() finds.
    ctx_.statsQueue.clear();
    ctx_.statsQueue.requestLast(ctx_.identity.name, StatsQueue::Read::Silent);
    // A read of the voyage before brings nothing for this pirate.
    ports_.stats->cancel();
    // Set before readNext(), because the answer may come before that call returns. Set afterwards,
    // it would undo what resume() cleared, and the loop would stop with nobody left to start it
    // again.
    waiting_ = true;
    ports_.stats->readNext([this](bool read) {
        ports_.stats->setPacing(0);
        // A failed read does not end the load: it leaves the notice and the steps go on. The
        // callback holds `this`, so the loader must still exist when the page comes.
        if (!read) {
            ctx_.loadNotice = QStringLiteral("Tallyhand was unable to connect to the yoweb. Your "
                                             "pirate and crew information could not be updated.");
        }
        resume();
    });
}

void PirateLoader::emptyRosters() {
    for (QStringList& roster : ctx_.ownCrew.rankRosters) {
        roster.clear();
    }
}

void PirateLoader::showLoadingCrew() {
    if (ports_.windows != nullptr) {
        ports_.windows->showProgress(QStringLiteral("Loading crew..."));
    }
}

void PirateLoader::readOwnCrew() {
    // A failed stats read already says the web host is out of reach: the crew page is not tried.
    if (ctx_.options.general[generaloption::loadCrewOnStartUp] && ctx_.loadNotice.isEmpty() &&
        ctx_.ownCrew.known() && ports_.crew != nullptr) {
        // Set before the call for the same reason as in readOwnStats: the crew page may be
        // answered at once.
        waiting_ = true;
        ports_.crew->loadAtStartUp([this] { resume(); });
    }
}

void PirateLoader::fillRosters() {
    // The crew page read just before already listed its members; the table holds them too.
    emptyRosters();
    if (!ctx_.ownCrew.known()) {
        return;
    }
    const QStringList& ranks = ctx_.reference.crewRanks;
    // The smaller of the two counts, so a rank list longer than the roster array cannot index past
    // its end.
    const auto count = std::min<qsizetype>(ranks.size(), OwnCrew::rosterCount);
    for (const PirateRecord& member : table_.crewMembers(ctx_.ownCrew.name)) {
        // A member whose rank is not in the list lands in no roster. The loop has no break, so a
        // rank listed twice would put him in both rosters.
        for (qsizetype i = 0; i < count; ++i) {
            if (member.rank == ranks.at(i)) {
                ctx_.ownCrew.rankRosters[i] << member.name;
            }
        }
    }
}

void PirateLoader::sortRosters() {
    for (QStringList& roster : ctx_.ownCrew.rankRosters) {
        // Letter case is ignored so that "anna", "Bob", "carl" stay in this order; a plain sort
        // would put "Bob" first.
        roster.sort(Qt::CaseInsensitive);
    }
}

void PirateLoader::rememberPirate() {
    if (!options_.rememberSignIn) {
        return;
    }
    const QString path = ctx_.folder.path(QStringLiteral("Users/all.txt"));
    // Written directly rather than through ctx_.files, so a failure has to be reported here; the
    // load goes on either way.
    if (!writeLastPirate(
            path, {options_.pickedPirate.isEmpty() ? ctx_.identity.name : options_.pickedPirate,
                   ctx_.identity.ocean})) {
        ctx_.files.reportFailure(path);
    }
}

void PirateLoader::loadLists() {
    listfiles::load(ctx_, table_);
    ctx_.heartyList.sort(Qt::CaseInsensitive);
}

void PirateLoader::showPirate() {
    if (ports_.windows != nullptr) {
        ports_.windows->showPirate(ctx_.identity);
    }
}

void PirateLoader::loadAutoResponses() {
    if (ports_.talk != nullptr) {
        ports_.talk->jobs.loadAutoResponses();
    }
}

void PirateLoader::loadChatButtons() {
    const QString second = listFolder_ + QStringLiteral("/ChatBtns2.txt");
    // makeStarterFolder leaves an existing folder alone, so one without the second table gets it
    // here. The wait makes sure the file is on the disk before autoChat reads the folder below.
    if (!QFileInfo::exists(second)) {
        ctx_.files.writeLines(second, chatButtonLines('1', '4'));
        ctx_.files.waitUntilWritten();
    }
    if (ports_.talk != nullptr) {
        ports_.talk->autoChat.load(listFolder_);
    }
}

void PirateLoader::takeBackUpSlot() {
    const QString path = ctx_.folder.path(QStringLiteral("Users/BackUpNo.txt"));
    const BackUpSlot taken = th::takeBackUpSlot(path, ctx_.clock.now());
    // The notice and the failed store are looked at separately, so both can be reported. The slot
    // is used for this run even when it could not be stored.
    if (!taken.notice.isEmpty()) {
        ctx_.channels.post(QStringLiteral("THLog"), taken.notice);
    }
    if (!taken.stored) {
        ctx_.files.reportFailure(path);
    }
    ctx_.pillage.backUpNo = taken.slot;
}

void PirateLoader::welcome() {
    if (options_.firstLoad) {
        ctx_.channels.welcome(options_.displayVersion);
    }
}

void PirateLoader::resetVoyagePlanner() {
    if (ports_.windows != nullptr) {
        ports_.windows->resetVoyagePlanner();
    }
}

// The windows were made hidden near the start; by now the pirate's labels and the planner's inputs
// are set.
void PirateLoader::showWindows() {
    if (ports_.windows != nullptr) {
        ports_.windows->showWindows();
    }
}

void PirateLoader::findGameWindow() {
    if (ports_.desktop == nullptr || ports_.game == nullptr) {
        return;
    }
    WindowSystem& desktop = *ports_.desktop;
    gameWindow_ = ports_.game->findGameWindow();
    // The look-up for the pirate goes first, and the bare title is tried only when it finds
    // nothing. If both give 0, no window is moved and gameWindow() answers 0.
    if (gameWindow_ == 0) {
        gameWindow_ = desktop.findByTitle(QStringLiteral("Puzzle Pirates"));
    }
    if (gameWindow_ != 0) {
        desktop.move(gameWindow_, 218, 0);
        desktop.setNotTopmost(gameWindow_);
    }
}

void PirateLoader::finish() {
    if (ports_.windows != nullptr) {
        ports_.windows->finish();
    }
}

} // namespace th
