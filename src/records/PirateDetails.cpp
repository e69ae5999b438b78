/*
 * Holds the logic for viewing and editing one pirate's record. The current pirate is just an ocean
 * and a name, set by ShownPirate's signal, and the record is read afresh from the table for each
 * use. Edits pass through change(), which alters a copy and stores it only if it differs. The
 * black list total is stored as planks plus desertions plus unknown offences; the last has no
 * field of its own, so show() must work it out before setPlanks() or setDesertions() is used on a
 * newly chosen pirate.
 */
#include "records/PirateDetails.h"

#include "core/Context.h"
#include "core/Names.h"
#include "database/PirateTable.h"
#include "database/ShownPirate.h"
#include "web/Puzzles.h"

namespace th {

namespace {

const QString unknownText = QStringLiteral("Unknown");

QString orUnknown(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? unknownText : t;
}

// Keeps only ASCII digits, without leading zeros: "1,204 times" gives "1204", "-5" gives "5", and
// "000" or an empty text gives "0".
QString countText(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        // isDigit() alone also accepts the digits of other scripts.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
        }
    }
    while (digits.startsWith(QLatin1Char('0'))) {
        digits.remove(0, 1);
    }
    // Six digits are more offences than any pirate can gather; the cut keeps the sum in range.
    digits = digits.left(6);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// Blanks, digits and accented letters fail. An empty text passes, as it has no character to fail.
bool legalName(const QString& name) {
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))) {
            return false;
        }
    }
    return true;
}

// A crew (or flag) typed: a new one joins its pick list with the other box's text beside it; a
// known one takes the other box's text when that names something.
void remember(QStringList& keys, QStringList& others, const QString& key, const QString& other) {
    if (key == unknownText) {
        return;
    }
    // The two lists are parallel: the texts at the same index belong together, so both must grow
    // by one at the same time.
    const qsizetype at = keys.indexOf(key);
    if (at < 0) {
        keys << key;
        others << orUnknown(other);
    } else if (orUnknown(other) != unknownText) {
        others[at] = other.trimmed();
    }
}

QStringList itemsOf(const QStringList& picks) {
    // Sorted as a copy, since sorting the picks themselves would break the pairing of crews and
    // flags. Duplicates occur because several crews can stand beside the same flag.
    QStringList items = picks;
    items << unknownText;
    items.removeDuplicates();
    items.sort();
    return items;
}

} // namespace

// The position in this list is the index that show() returns and setRank() takes, while the record
// stores the text. A changed wording would no longer match the ranks already stored.
const QStringList& PirateDetails::ranks() {
    static const QStringList list{QStringLiteral("Unknown"),        QStringLiteral("Jobber"),
                                  QStringLiteral("Cabin Person"),   QStringLiteral("Pirate"),
                                  QStringLiteral("Officer"),        QStringLiteral("Fleet Officer"),
                                  QStringLiteral("Senior Officer"), QStringLiteral("Captain")};
    return list;
}

const QStringList& PirateDetails::ratingLabels() {
    static const QStringList list{
        QStringLiteral("BNav :"),  QStringLiteral("Guns :"),  QStringLiteral("Navi :"),
        QStringLiteral("Sails :"), QStringLiteral("Rigg :"),  QStringLiteral("Carp :"),
        QStringLiteral("Bilge :"), QStringLiteral("Sword :"), QStringLiteral("Rmble :")};
    return list;
}

PirateDetails::PirateDetails(Context& ctx, PirateTable& table, CrewFlagPicks& picks,
                             ShownPirate& shown)
    : ctx_(ctx), table_(table), picks_(picks), shownPirate_(shown) {
    connect(&shownPirate_, &ShownPirate::shown, this, &PirateDetails::setPirate);
}

bool PirateDetails::showPirate(const QString& ocean, const QString& name) {
    if (!table_.find(ocean, name)) {
        return false;
    }
    // The choice goes through ShownPirate, whose signal leads back to setPirate(), so that all who
    // listen to it follow the same pirate.
    shownPirate_.show(ocean, name);
    return true;
}

void PirateDetails::setPirate(const QString& ocean, const QString& name) {
    ocean_ = ocean;
    name_ = name;
    emit pirateChanged();
}

// Empty when no pirate is chosen or when the table no longer has him, so callers must check it
// each time.
std::optional<PirateRecord> PirateDetails::record() const {
    if (name_.isEmpty()) {
        return std::nullopt;
    }
    return table_.find(ocean_, name_);
}

// Gives the values to display and also sets the state that later edits rely on: the unknown
// offences and the copy that showsLatest() compares with.
std::optional<PirateDetails::Shown> PirateDetails::show(bool justOpened) {
    const std::optional<PirateRecord> stored = record();
    if (!stored) {
        shown_.reset();
        return std::nullopt;
    }
    PirateRecord values = *stored;
    const int explained = values.planks + values.desertions;
    // The total may not be less than its known parts. With 3 planks and 2 desertions, a total of 4
    // is raised to 5 and leaves 0 unknown, while a total of 7 stays and leaves 2 unknown.
    if (values.blackLists < explained) {
        values.blackLists = explained;
        // A failed store is reported by the table itself; nothing more to do here.
        std::ignore = table_.update(stored->oceanName, values);
    }
    // Taken after the correction, so that storing the raised total does not make the display look
    // outdated.
    shown_ = values;
    unknown_ = values.blackLists - explained;
    Shown shown;
    shown.rank = values.rank.isEmpty() ? 0 : int(ranks().indexOf(values.rank));
    // A stored rank that is not in ranks() gives -1. That is handed on only when just opened;
    // later it becomes 0, "Unknown".
    if (shown.rank < 0 && !justOpened) {
        shown.rank = 0;
    }
    shown.crew = orUnknown(values.crew);
    shown.flag = orUnknown(values.flag);
    shown.unknownOffences = unknown_;
    return shown;
}

// Compares whole records, so an edit made through change() also counts as news until show() runs
// again. Without a stored record it is true only if nothing is shown.
bool PirateDetails::showsLatest() const {
    const std::optional<PirateRecord> stored = record();
    return stored ? shown_ == stored : !shown_;
}

// Returns true when the edit changes nothing, without writing; false means there is no such pirate
// or the store failed.
bool PirateDetails::change(const std::function<void(PirateRecord&)>& edit) {
    const std::optional<PirateRecord> stored = record();
    if (!stored) {
        return false;
    }
    PirateRecord values = *stored;
    edit(values);
    return values == *stored || table_.update(stored->oceanName, values);
}

void PirateDetails::setRank(int index) {
    if (index >= 0 && index < ranks().size()) {
        change([index](PirateRecord& r) { r.rank = ranks()[index]; });
    }
}

void PirateDetails::setRating(int picker, int rating) {
    if (picker >= 0 && picker < int(puzzles().size()) && rating >= 0 && rating <= 9) {
        // Each puzzle names its field by a pointer to member, so one setter serves all the
        // ratings.
        change([&](PirateRecord& r) { r.*(puzzles()[std::size_t(picker)].rating) = rating; });
    }
}

// Like the count setters, returns the cleaned text that was used, for the caller to put back in
// the box.
QString PirateDetails::setJobTotal(const QString& text) {
    const QString kept = countText(text);
    change([&kept](PirateRecord& r) { r.jobTotal = kept.toInt(); });
    return kept;
}

void PirateDetails::setLastOffence(const QString& text) {
    change([&text](PirateRecord& r) { r.lastOffence = text; });
}

void PirateDetails::setShips(const QString& text) {
    change([&text](PirateRecord& r) { r.ships = text; });
}

void PirateDetails::setNotes(const QString& text) {
    change([&text](PirateRecord& r) { r.notes = text; });
}

QString PirateDetails::setCount(int PirateRecord::*count, const QString& text) {
    const QString kept = countText(text);
    change([&](PirateRecord& r) {
        r.*count = kept.toInt();
        // The unknown share stays as it was: with 2 desertions and 2 unknown, raising planks from
        // 3 to 4 takes the total from 7 to 8.
        r.blackLists = r.planks + r.desertions + unknown_;
    });
    return kept;
}

QString PirateDetails::setPlanks(const QString& text) {
    return setCount(&PirateRecord::planks, text);
}

QString PirateDetails::setDesertions(const QString& text) {
    return setCount(&PirateRecord::desertions, text);
}

QString PirateDetails::setUnknown(const QString& text) {
    const QString kept = countText(text);
    // Set before change(), whose edit reads it to build the new total.
    unknown_ = kept.toInt();
    change([this](PirateRecord& r) { r.blackLists = r.planks + r.desertions + unknown_; });
    return kept;
}

QString PirateDetails::leaveCrew(const QString& crew, const QString& flag) {
    const QString kept = orUnknown(crew);
    // The picks and rosters are touched only once the crew is stored, so a failed store leaves
    // them as they were.
    if (!change([&kept](PirateRecord& r) { r.crew = kept; })) {
        return kept;
    }
    remember(picks_.crews, picks_.flags, kept, flag);
    // Read again because the roster needs the name and rank along with the crew just stored.
    if (const std::optional<PirateRecord> stored = record()) {
        placeInRoster(*stored);
    }
    return kept;
}

QString PirateDetails::leaveFlag(const QString& flag, const QString& crew) {
    const QString kept = orUnknown(flag);
    if (change([&kept](PirateRecord& r) { r.flag = kept; })) {
        remember(picks_.flags, picks_.crews, kept, crew);
    }
    return kept;
}

// Empty when the crew is not among the picks, which differs from a known crew whose flag is
// "Unknown".
std::optional<QString> PirateDetails::flagOf(const QString& crew) const {
    const qsizetype at = picks_.crews.indexOf(crew);
    if (at < 0 || at >= picks_.flags.size()) {
        return std::nullopt;
    }
    return picks_.flags[at];
}

QStringList PirateDetails::crewItems() const {
    return itemsOf(picks_.crews);
}

QStringList PirateDetails::flagItems() const {
    return itemsOf(picks_.flags);
}

void PirateDetails::placeInRoster(const PirateRecord& record) {
    // Taken out of every roster first, so that a change of crew or rank leaves the pirate in one
    // at most.
    for (QStringList& roster : ctx_.ownCrew.rankRosters) {
        roster.removeAll(record.name);
    }
    if (record.crew != ctx_.ownCrew.name || record.rank.isEmpty()) {
        return;
    }
    const qsizetype k = ctx_.reference.crewRanks.indexOf(record.rank);
    // A rank that is not among the crew ranks, or lies beyond the rosters kept, puts the pirate in
    // none.
    if (k >= 0 && k < OwnCrew::rosterCount) {
        ctx_.ownCrew.rankRosters[std::size_t(k)] << record.name;
    }
}

Result<void, Refusal> PirateDetails::findPirate(QString& name, const QString& ocean) {
    if (name.isEmpty()) {
        return {};
    }
    // Written back into the caller's text, which then holds the name as it was looked up, even
    // when the search is refused.
    name = normaliseName(name);
    if (!showPirate(ocean, name)) {
        return refuse(
            QStringLiteral("There is no pirate in your database under this name and ocean."));
    }
    return {};
}

Result<void, Refusal> PirateDetails::newPirate(QString& name, const QString& ocean) {
    if (name.isEmpty()) {
        return {};
    }
    name = normaliseName(name);
    // The lookup comes before the check of the letters, so a name already stored gets the notice
    // that it exists, even if it would not be legal as a new one.
    if (table_.find(ocean, name)) {
        return refuse(
            QStringLiteral("A pirate by this name and ocean already exists in your database."));
    }
    if (!legalName(name)) {
        return refuse(QStringLiteral(
            "This pirate name is illegal. Please enter a single name using only letters."));
    }
    // A failed store is reported by the table itself; the pirate shown then stays.
    if (table_.create(PirateRecord::make(ocean, name))) {
        shownPirate_.show(ocean, name);
    }
    return {};
}

} // namespace th
