#include "web/CrewDialogue.h"

#include "core/Context.h"
#include "database/PirateTable.h"
#include "database/ShownPirate.h"
#include "web/CrewDetection.h"
#include "web/CrewRoster.h"
#include "web/WebAddress.h"

namespace th {

namespace {

const QLatin1String laterMessage(
    "You can specify a crew later at anytime by pressing the Crew button on the main Tallyhand "
    "window.");
const QLatin1String notListedMessage(
    "Your pirate was not found on the roster. Your pirate has been unlinked from this crew.");

// The record fields behind the six pickers.
constexpr int PirateRecord::*pickerFields[CrewDialogue::pickerCount] = {
    &PirateRecord::bNav,  &PirateRecord::guns, &PirateRecord::navi,
    &PirateRecord::sails, &PirateRecord::carp, &PirateRecord::bilge};

} // namespace

QStringList CrewDialogue::pickerLabels() {
    return {QStringLiteral("BNav :"),  QStringLiteral("Guns :"), QStringLiteral("Navi :"),
            QStringLiteral("Sails :"), QStringLiteral("Carp :"), QStringLiteral("Bilge :")};
}

int CrewDialogue::pickerRating(const PirateRecord& record, int picker) {
    return picker >= 0 && picker < pickerCount ? record.*pickerFields[picker] : 0;
}

CrewDialogue::CrewDialogue(Context& ctx, PirateTable& table, CrewRoster& roster, ShownPirate& shown,
                           QStringList gameFolders)
    : ctx_(ctx), table_(table), roster_(roster), shownPirate_(shown),
      gameFolders_(std::move(gameFolders)) {
    connect(&shownPirate_, &ShownPirate::shown, this, &CrewDialogue::takeMember);
    connect(&roster_, &CrewRoster::coolDownEnded, this, [this] {
        showCoolDown();
        emit changed();
    });
}

void CrewDialogue::show(const QString& message, const QString& left, const QString& right,
                        bool linkRow) {
    view_.dialogueShown = true;
    view_.windowEnabled = false;
    view_.message = message;
    view_.leftCaption = left;
    view_.rightCaption = right;
    view_.linkRowShown = linkRow;
    emit changed();
}

void CrewDialogue::open() {
    if (ctx_.ownCrew.known()) {
        showLinked();
        view_.dialogueShown = false;
        view_.windowEnabled = true;
    } else {
        show(QStringLiteral("This pirate does not currently have a crew assigned to it. Would you "
                            "like to specify your crew now?"),
             QStringLiteral("Yes"), QStringLiteral("No"));
    }
    showCoolDown();
    showOwnRecord();
    emit rostersChanged();
    emit changed();
}

void CrewDialogue::showLinked() {
    view_.caption = QStringLiteral("Crew - ") + ctx_.ownCrew.name;
    view_.title = ctx_.ownCrew.name;
}

void CrewDialogue::showCoolDown() {
    const bool cooling = roster_.coolDown() != 0;
    view_.updateCaption = cooling ? QStringLiteral("Cooldown") : QStringLiteral("Update");
    view_.updateEnabled = !cooling;
}

void CrewDialogue::showOwnRecord() {
    showMember(ctx_.identity.name);
}

void CrewDialogue::showMember(const QString& name) {
    if (table_.find(ctx_.identity.ocean, name)) {
        shownPirate_.show(ctx_.identity.ocean, name);
    }
}

void CrewDialogue::takeMember(const QString& ocean, const QString& name) {
    memberOcean_ = ocean;
    memberName_ = name;
    emit memberChanged();
}

std::optional<PirateRecord> CrewDialogue::member() const {
    if (memberName_.isEmpty()) {
        return std::nullopt;
    }
    return table_.find(memberOcean_, memberName_);
}

void CrewDialogue::changeMember(const std::function<void(PirateRecord&)>& edit) {
    const std::optional<PirateRecord> shown = member();
    if (!shown) {
        return;
    }
    PirateRecord record = *shown;
    edit(record);
    if (record != *shown) {
        // A failed store is reported by the table itself; nothing more to do here.
        std::ignore = table_.update(shown->oceanName, record);
    }
}

void CrewDialogue::offerLater() {
    show(laterMessage, QString(), QStringLiteral("Close"));
}

void CrewDialogue::pressLeft() {
    if (view_.leftCaption == QLatin1String("Unlink")) {
        roster_.clearRosters();
        roster_.unlink();
        emit rostersChanged();
        offerLater();
        return;
    }
    // "Yes", "Back", "Retry", "Done": to the link row.
    ctx_.ownCrew.name.clear();
    ctx_.ownCrew.flagName.clear();
    show(QStringLiteral("You can link your crew by entering the crew number below, or you can "
                        "have TH try to detect it for you."),
         QString(), QString(), true);
}

void CrewDialogue::pressRight() {
    const QString caption = view_.rightCaption;
    if (caption == QLatin1String("No")) {
        offerLater();
        roster_.saveLink();
    } else if (caption == QLatin1String("Close")) {
        emit closeRequested();
    } else if (caption == QLatin1String("OK") || caption == QLatin1String("Cancel")) {
        view_.dialogueShown = false;
        view_.linkRowShown = false;
        view_.windowEnabled = true;
        emit changed();
    } else if (caption == QLatin1String("Yes")) {
        linkPending();
    } else if (caption == QLatin1String("Continue")) {
        detect();
    } else if (caption == QLatin1String("Abort")) {
        roster_.requestAbort();
        show(QStringLiteral("Process aborted."), QString(), QStringLiteral("Close"));
    }
}

void CrewDialogue::link(const QString& crewId) {
    if (crewId.isEmpty()) {
        return;
    }
    show(QStringLiteral("Attempting to locate crew.          Please wait..."), QString(),
         QStringLiteral("Abort"));
    roster_.clearAbort();
    readPage(crewId, [this, crewId] {
        offerPending(crewId, QStringLiteral("This ID number corresponds to the crew \""),
                     {QStringLiteral("Crew page could not be found. Please check your crew ID "
                                     "number and internet connection."),
                      QStringLiteral("Retry"), QStringLiteral("Close")});
    });
}

void CrewDialogue::offerPending(const QString& crewId, const QString& found,
                                const Notice& notFound) {
    if (!pending_) {
        show(notFound.message, notFound.left, notFound.right);
        return;
    }
    ctx_.ownCrew.name = pending_->crewName;
    ctx_.ownCrew.flagName = pending_->flagName;
    // The id goes with the crew found, so the link stores it.
    ctx_.ownCrew.crewId = crewId;
    show(found + pending_->crewName + QStringLiteral("\". Is this your crew?"),
         QStringLiteral("Back"), QStringLiteral("Yes"));
}

void CrewDialogue::readPage(const QString& crewId, std::function<void()> then) {
    pending_.reset();
    reading_ = true;
    roster_.read(crewId, [this, alive = std::weak_ptr<int>(alive_),
                          then = std::move(then)](const std::optional<CrewPage>& page) {
        if (alive.expired()) {
            return;
        }
        reading_ = false;
        // "Process aborted." stays; the page that came late is not offered.
        if (roster_.abortRequested()) {
            return;
        }
        pending_ = page;
        then();
    });
}

void CrewDialogue::autoDetect() {
    show(QStringLiteral("Please open your crew info page inside Puzzle Pirates. Continue when "
                        "done."),
         QStringLiteral("Back"), QStringLiteral("Continue"));
}

void CrewDialogue::detect() {
    show(QStringLiteral("Attempting to detect crew..."), QString(), QStringLiteral("Abort"));
    roster_.clearAbort();
    const QString crewId = crewIdFromLog(detectionLog(gameFolders_), webDomain(ctx_.webAddress));
    const auto detected = [this, crewId] {
        offerPending(crewId, QStringLiteral("Tallyhand has located the information for \""),
                     {QStringLiteral("Tallyhand was unable to detect your crew. Please enter your "
                                     "crew ID number manually."),
                      QStringLiteral("Done"), QString()});
    };
    if (crewId.isEmpty()) {
        pending_.reset();
        detected();
    } else {
        readPage(crewId, detected);
    }
}

void CrewDialogue::linkPending() {
    show(QStringLiteral("Loading crew list..."), QString(), QString());
    roster_.clearRosters();
    if (!takeRosters(std::exchange(pending_, std::nullopt))) {
        return;
    }
    showOwnRecord();
    show(QStringLiteral("Your crew list has been successfully updated."), QString(),
         QStringLiteral("OK"));
}

bool CrewDialogue::takeRosters(const std::optional<CrewPage>& page) {
    const bool listed = page && roster_.apply(*page);
    emit rostersChanged();
    if (!listed) {
        unlinkAfterMissing();
        return false;
    }
    roster_.saveLink();
    showLinked();
    return true;
}

void CrewDialogue::unlinkAfterMissing() {
    roster_.unlink();
    show(notListedMessage, QString(), QStringLiteral("Close"));
}

void CrewDialogue::update() {
    show(QStringLiteral("Attempting to update crew info..."), QString(), QStringLiteral("Abort"));
    if (roster_.coolDown() != 0) {
        return;
    }
    roster_.clearAbort();
    // An abort before the page came: nothing was reset yet, the crew's records stay as they were.
    readPage(ctx_.ownCrew.crewId, [this] { applyUpdate(); });
}

void CrewDialogue::applyUpdate() {
    const std::optional<CrewPage> page = std::exchange(pending_, std::nullopt);
    if (!page) {
        show(QStringLiteral("Tallyhand was unable to load your most recent crew list."), QString(),
             QStringLiteral("OK"));
        return;
    }
    roster_.clearRosters();
    roster_.resetCrewRecords();
    if (!takeRosters(page)) {
        return;
    }
    roster_.startCoolDown();
    showCoolDown();
    showOwnRecord();
    show(QStringLiteral("Your crew list has been fully updated."), QString(), QStringLiteral("OK"));
}

void CrewDialogue::leaveCrew() {
    show(QStringLiteral("Are you sure you wish to unlink your pirate from this crew?"),
         QStringLiteral("Unlink"), QStringLiteral("Cancel"));
}

void CrewDialogue::selectMember(const QString& name) {
    showMember(name);
}

void CrewDialogue::setRating(int picker, int rating) {
    if (picker < 0 || picker >= pickerCount || rating < 0 || rating > 9) {
        return;
    }
    changeMember([&](PirateRecord& record) { record.*pickerFields[picker] = rating; });
}

void CrewDialogue::setShips(const QString& text) {
    changeMember([&text](PirateRecord& record) { record.ships = text; });
}

void CrewDialogue::setNotes(const QString& text) {
    changeMember([&text](PirateRecord& record) { record.notes = text; });
}

} // namespace th
