/*
 * Runs the crew window's linking dialogue as a state machine: show() sets the step, and the two
 * buttons act on that step. Link and Auto Detect both fetch a crew page through readPage(), which
 * keeps it in pending_, and offerPending() asks whether it is the right crew before linkPending()
 * applies it. Update fetches its page the same way but applies it without a question. Both paths
 * end in takeRosters(), which saves the link or unlinks the pirate. Edits in the member panel go
 * through changeMember() to the pirate table.
 */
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

// The left and right captions of a step.
QStringList captions(CrewDialogue::Step step) {
    using Step = CrewDialogue::Step;
    const QString yes = QStringLiteral("Yes");
    const QString back = QStringLiteral("Back");
    const QString close = QStringLiteral("Close");
    switch (step) {
    case Step::OfferLink:
        return {yes, QStringLiteral("No")};
    case Step::Closing:
        return {{}, close};
    case Step::Working:
        return {{}, QStringLiteral("Abort")};
    case Step::NotFound:
        return {QStringLiteral("Retry"), close};
    case Step::NotFoundByDetect:
        return {QStringLiteral("Done"), {}};
    case Step::Confirm:
        return {back, yes};
    case Step::OpenCrewPage:
        return {back, QStringLiteral("Continue")};
    case Step::Done:
        return {{}, QStringLiteral("OK")};
    case Step::AskUnlink:
        return {QStringLiteral("Unlink"), QStringLiteral("Cancel")};
    // These steps get two empty captions, so no button is drawn. LinkRow is left through link() or
    // autoDetect(), and linkPending() itself replaces Loading.
    case Step::None:
    case Step::LinkRow:
    case Step::Loading:
        break;
    }
    return {{}, {}};
}

} // namespace

// The order must match pickerFields, since a picker's index selects both its label and its record
// field.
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
    // The member panel follows this signal alone, so a pirate shown from elsewhere reaches it the
    // same way as one chosen here.
    connect(&shownPirate_, &ShownPirate::shown, this, &CrewDialogue::takeMember);
    connect(&roster_, &CrewRoster::coolDownEnded, this, [this] {
        showCoolDown();
        emit changed();
    });
}

// Each call disables the window behind the dialogue and sets the link row afresh, so leaving
// LinkRow for another step hides it without further code.
void CrewDialogue::show(Step step, const QString& message) {
    view_.dialogueShown = true;
    view_.windowEnabled = false;
    view_.step = step;
    view_.dialogue = {message, captions(step)};
    view_.linkRowShown = step == Step::LinkRow;
    emit changed();
}

void CrewDialogue::open() {
    if (ctx_.ownCrew.known()) {
        showLinked();
        view_.dialogueShown = false;
        view_.windowEnabled = true;
    } else {
        show(Step::OfferLink,
             QStringLiteral("This pirate does not currently have a crew assigned to it. Would you "
                            "like to specify your crew now?"));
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

// Changes only the view; the caller emits changed() afterwards, directly or through show().
void CrewDialogue::showCoolDown() {
    const bool cooling = roster_.coolDown() != 0;
    view_.updateCaption = cooling ? QStringLiteral("Cooldown") : QStringLiteral("Update");
    view_.updateEnabled = !cooling;
}

void CrewDialogue::showOwnRecord() {
    showMember(ctx_.identity.name);
}

void CrewDialogue::showMember(const QString& name) {
    // A name without a record leaves the pirate shown before in place.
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
    // Looked up again on each call rather than kept, so changes made to the record elsewhere are
    // seen here.
    return table_.find(memberOcean_, memberName_);
}

// The edit is made on a copy and compared with the record just read, so choosing the value already
// held writes nothing to the table.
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
    show(Step::Closing, laterMessage);
}

void CrewDialogue::pressLeft() {
    // Unlink is the one left button that does not lead to the link row. The emptied rosters are
    // announced before the closing message appears.
    if (view_.step == Step::AskUnlink) {
        roster_.clearRosters();
        roster_.unlink();
        emit rostersChanged();
        offerLater();
        return;
    }
    // "Yes", "Back", "Retry", "Done": to the link row.
    ctx_.ownCrew.name.clear();
    ctx_.ownCrew.flagName.clear();
    show(Step::LinkRow, QStringLiteral("You can link your crew by entering the crew number below, "
                                       "or you can have TH try to detect it for you."));
}

void CrewDialogue::pressRight() {
    switch (view_.step) {
    case Step::OfferLink:
        offerLater();
        roster_.saveLink();
        break;
    case Step::Closing:
    case Step::NotFound:
        emit closeRequested();
        break;
    case Step::Done:
    case Step::AskUnlink:
        // The step itself stays as it was; the dialogue is only hidden and the window enabled
        // again. For AskUnlink this is "Cancel", so the link is untouched.
        view_.dialogueShown = false;
        view_.linkRowShown = false;
        view_.windowEnabled = true;
        emit changed();
        break;
    case Step::Confirm:
        linkPending();
        break;
    case Step::OpenCrewPage:
        detect();
        break;
    case Step::Working:
        // Makes the callback in readPage() drop the page if it still comes. Until that callback
        // runs, reading() stays true although the dialogue already says the process was aborted.
        roster_.requestAbort();
        show(Step::Closing, QStringLiteral("Process aborted."));
        break;
    case Step::None:
    case Step::LinkRow:
    case Step::NotFoundByDetect:
    case Step::Loading:
        break;
    }
}

void CrewDialogue::link(const QString& crewId) {
    if (crewId.isEmpty()) {
        return;
    }
    show(Step::Working, QStringLiteral("Attempting to locate crew.          Please wait..."));
    // An abort of an earlier read would otherwise still be set, and readPage() would discard the
    // new page without a word.
    roster_.clearAbort();
    readPage(crewId, [this, crewId] {
        offerPending(crewId, QStringLiteral("This ID number corresponds to the crew \""),
                     QStringLiteral("Crew page could not be found. Please check your crew ID "
                                    "number and internet connection."),
                     Step::NotFound);
    });
}

void CrewDialogue::offerPending(const QString& crewId, const QString& found,
                                const QString& notFound, Step notFoundStep) {
    // No pending page means that the read failed or that detect() found no id. Otherwise the page
    // stays in pending_ until "Yes" hands it to linkPending().
    if (!pending_) {
        show(notFoundStep, notFound);
        return;
    }
    ctx_.ownCrew.name = pending_->crewName;
    ctx_.ownCrew.flagName = pending_->flagName;
    // The id goes with the crew found, so the link stores it.
    ctx_.ownCrew.crewId = crewId;
    show(Step::Confirm, found + pending_->crewName + QStringLiteral("\". Is this your crew?"));
}

// Emptying pending_ first keeps a page from an earlier read from being offered under the new id.
// `then` runs on success and on failure alike, and tells them apart by pending_; it does not run
// after an abort.
void CrewDialogue::readPage(const QString& crewId, std::function<void()> then) {
    pending_.reset();
    reading_ = true;
    roster_.read(crewId, [this, alive = std::weak_ptr<int>(alive_),
                          then = std::move(then)](const std::optional<CrewPage>& page) {
        // Must come before any member is touched: the callback holds only a weak pointer to
        // alive_, which expires with the dialogue, and `this` is then no longer valid.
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
    show(Step::OpenCrewPage, QStringLiteral("Please open your crew info page inside Puzzle "
                                            "Pirates. Continue when done."));
}

void CrewDialogue::detect() {
    show(Step::Working, QStringLiteral("Attempting to detect crew..."));
    roster_.clearAbort();
    const QString crewId = crewIdFromLog(detectionLog(gameFolders_), webDomain(ctx_.webAddress));
    // Captures the id by value because the page may come after detect() has returned.
    const auto detected = [this, crewId] {
        offerPending(crewId, QStringLiteral("Tallyhand has located the information for \""),
                     QStringLiteral("Tallyhand was unable to detect your crew. Please enter your "
                                    "crew ID number manually."),
                     Step::NotFoundByDetect);
    };
    if (crewId.isEmpty()) {
        // Without an id there is nothing to read. The emptied pending_ sends offerPending() to its
        // "unable to detect" message.
        pending_.reset();
        detected();
    } else {
        readPage(crewId, detected);
    }
}

void CrewDialogue::linkPending() {
    show(Step::Loading, QStringLiteral("Loading crew list..."));
    roster_.clearRosters();
    // The exchange takes the page out of pending_, so one confirmation applies it once. On failure
    // takeRosters() has already shown its own message, which must not be replaced by the success
    // text.
    if (!takeRosters(std::exchange(pending_, std::nullopt))) {
        return;
    }
    showOwnRecord();
    show(Step::Done, QStringLiteral("Your crew list has been successfully updated."));
}

bool CrewDialogue::takeRosters(const std::optional<CrewPage>& page) {
    const bool listed = page && roster_.apply(*page);
    // Emitted for both outcomes, because the callers have emptied the rosters beforehand and the
    // tree must be redrawn even when the pirate is not listed.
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
    show(Step::Closing, notListedMessage);
}

void CrewDialogue::update() {
    show(Step::Working, QStringLiteral("Attempting to update crew info..."));
    if (roster_.coolDown() != 0) {
        return;
    }
    roster_.clearAbort();
    // An abort before the page came: nothing was reset yet, the crew's records stay as they were.
    readPage(ctx_.ownCrew.crewId, [this] { applyUpdate(); });
}

void CrewDialogue::applyUpdate() {
    const std::optional<CrewPage> page = std::exchange(pending_, std::nullopt);
    // Checked before anything is cleared, so a failed read leaves the rosters, the crew's records
    // and the link as they were.
    if (!page) {
        show(Step::Done,
             QStringLiteral("Tallyhand was unable to load your most recent crew list."));
        return;
    }
    roster_.clearRosters();
    roster_.resetCrewRecords();
    if (!takeRosters(page)) {
        return;
    }
    // Reached only after a successful update, so a failed one can be tried again at once. The view
    // takes the cool-down before show() emits changed().
    roster_.startCoolDown();
    showCoolDown();
    showOwnRecord();
    show(Step::Done, QStringLiteral("Your crew list has been fully updated."));
}

void CrewDialogue::leaveCrew() {
    show(Step::AskUnlink,
         QStringLiteral("Are you sure you wish to unlink your pirate from this crew?"));
}

void CrewDialogue::selectMember(const QString& name) {
    showMember(name);
}

void CrewDialogue::setRating(int picker, int rating) {
    // Anything out of range is ignored, not clamped. Picker 2 with rating 7 sets `navi` to 7;
    // picker 6 or rating 10 changes nothing.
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
