#include "crew/ListOperations.h"

#include "core/Context.h"
#include "core/Names.h"
#include "core/Prompter.h"
#include "crew/BlackListing.h"
#include "crew/IconCodes.h"
#include "crew/ListEntries.h"
#include "crew/ListFiles.h"
#include "crew/SortedLists.h"
#include "database/PirateTable.h"

#include <algorithm>
#include <limits>

namespace th {

namespace {

bool takeable(const QString& entry) {
    return !entry.isEmpty() && !lists::isHeader(entry);
}

// Ignores letter case and accepts a text after the name, so a typed "bob" is found in "Bob
// (Unknown)".
bool shownIgnoringCase(const QStringList& shown, const QString& name) {
    return lists::anyNameMatch(shown, name, Qt::CaseInsensitive);
}

} // namespace

ListOperations::ListOperations(Context& ctx, PirateTable& table, Prompter& prompter)
    : ctx_(ctx), table_(table), prompter_(prompter) {}

// Captions must agree exactly, letter case included: "/who" gives Who, "/Who" gives nothing.
std::optional<MenuItem> ListOperations::menuItem(const QString& caption) {
    static const std::pair<const char*, MenuItem> captions[] = {
        {"Remove", MenuItem::Remove},
        {"Plank", MenuItem::Plank},
        {"Pay Cut", MenuItem::PayCut},
        {"Black List", MenuItem::BlackList},
        {"Perm. Black List", MenuItem::PermBlackList},
        {"Gold List", MenuItem::GoldList},
        {"Load Stats", MenuItem::LoadStats},
        {"/who", MenuItem::Who},
        {"/tell", MenuItem::Tell},
        {"Edit", MenuItem::Edit},
    };
    for (const auto& [text, item] : captions) {
        if (caption == QLatin1String(text)) {
            return item;
        }
    }
    return std::nullopt;
}

bool ListOperations::enabled(MenuItem item, ListView view, ListBox box) {
    switch (item) {
    case MenuItem::Remove:
        return true;
    case MenuItem::Who:
    case MenuItem::Edit:
        return view != ListView::Crews;
    case MenuItem::PermBlackList:
        // In the Blacklist view the item belongs to the upper box, which shows the black list; the
        // main box already shows the permanent one.
        return view == ListView::Vessel || (view == ListView::Blacklist && box == ListBox::Upper);
    // Covers Plank, PayCut, BlackList, GoldList, LoadStats and Tell, which need the bare names of
    // the Vessel view.
    default:
        return view == ListView::Vessel;
    }
}

// The main box has a list in each of the five views, which addByName relies on when it
// dereferences the result. The upper box gives null outside Blacklist and Crews. The pointer
// refers into `lists`, so changes through it reach the context's own lists.
QStringList* ListOperations::shownList(PirateLists& lists, ListBox box) {
    const bool upper = box == ListBox::Upper;
    switch (lists.listView) {
    case ListView::Vessel:
        return upper ? nullptr : &lists.vesselList;
    case ListView::Paycut:
        return upper ? nullptr : &lists.payCutList;
    case ListView::Blacklist:
        return upper ? &lists.blackList : &lists.permBlackList;
    case ListView::Goldlist:
        return upper ? nullptr : &lists.goldList;
    case ListView::Crews:
        return upper ? &lists.crewGoldList : &lists.crewBlackList;
    }
    return nullptr;
}

void ListOperations::post(const QString& text) {
    ctx_.channels.post(QStringLiteral("THLog"), text);
}

// A pirate moved to the permanent black list leaves the gold and black lists, on disk as well:
// otherwise he would be back on them at the next start.
void ListOperations::takeOffGoldAndBlackLists(const QString& name) {
    // Gold entries are bare names and can be removed by equality, whereas the black list needs its
    // reason forms tried. Both comparisons are exact in letter case. A file is rewritten only if
    // its list lost something.
    if (ctx_.lists.goldList.removeAll(name) > 0) {
        listfiles::save(ctx_, StoredList::Gold);
    }
    if (lists::removeReasonForms(ctx_.lists.blackList, name)) {
        listfiles::save(ctx_, StoredList::Black);
    }
}

void ListOperations::rebuildIcons() {
    icons::rebuildIconCodes(ctx_, table_);
}

// Removes the first entry equal to the whole text, reason included, from the list of the current
// view. The log line is posted whether or not the entry was still there. Icon codes are rebuilt
// for the vessel, black and gold lists, not for pay cuts or crews.
void ListOperations::remove(ListBox box, const QString& entry) {
    if (!takeable(entry)) {
        return;
    }
    PirateLists& lists = ctx_.lists;
    const bool upper = box == ListBox::Upper;
    switch (lists.listView) {
    case ListView::Vessel:
        // Goes through removeVesselEntry so that the icon line leaves with the name; a missing
        // entry gives -1, which is ignored there.
        lists::removeVesselEntry(lists, lists.vesselList.indexOf(entry));
        rebuildIcons();
        post(QStringLiteral("- Crew Rmv: ") + entry);
        break;
    case ListView::Paycut:
        // StoredList has no value for the pay cut list, so there is no file to save.
        lists.payCutList.removeOne(entry);
        post(QStringLiteral("- Pay Cut Rmv: ") + entry);
        break;
    case ListView::Blacklist:
        (upper ? lists.blackList : lists.permBlackList).removeOne(entry);
        rebuildIcons();
        post((upper ? QStringLiteral("- Black List Rmv: ")
                    : QStringLiteral("- Permanent Black List Rmv: ")) +
             entry);
        listfiles::save(ctx_, upper ? StoredList::Black : StoredList::PermBlack);
        break;
    case ListView::Goldlist:
        lists.goldList.removeOne(entry);
        rebuildIcons();
        post(QStringLiteral("- Gold List Rmv: ") + entry);
        listfiles::save(ctx_, StoredList::Gold);
        break;
    case ListView::Crews:
        (upper ? lists.crewGoldList : lists.crewBlackList).removeOne(entry);
        post((upper ? QStringLiteral("- Crew Gold List Rmv: ")
                    : QStringLiteral("- Crew Black List Rmv: ")) +
             entry);
        listfiles::save(ctx_, upper ? StoredList::CrewGold : StoredList::CrewBlack);
        break;
    }
}

void ListOperations::plank(const QString& entry) {
    if (takeable(entry)) {
        ctx_.chatQueue.enqueueDelayed(QStringLiteral("/plank ") + entry,
                                      QStringLiteral("List menu"));
    }
}

// Adds the name with the reason "Unknown" unless the list already has a match for it.
void ListOperations::payCut(const QString& name) {
    if (!takeable(name) ||
        lists::sorted::anyNameMatch(ctx_.lists.payCutList, name, Qt::CaseSensitive)) {
        return;
    }
    const QString entry = lists::withReason(name, QStringLiteral("Unknown"));
    ctx_.lists.payCutList << entry;
    // The order is restored right after the append, because the next lookup through lists::sorted
    // runs on this list.
    lists::sortList(ctx_.lists.payCutList);
    post(QStringLiteral("- Pay Cut: ") + entry);
}

// Unlike addAbove, this leaves the gold list and the pirate's record alone and counts no black
// listing. The icon codes are rebuilt even when the name was a header or already listed.
void ListOperations::blackList(const QString& name) {
    if (name.isEmpty()) {
        return;
    }
    if (!lists::isHeader(name) &&
        !lists::sorted::anyNameMatch(ctx_.lists.blackList, name, Qt::CaseSensitive)) {
        const QString entry = lists::withReason(name, QStringLiteral("Unknown"));
        ctx_.lists.blackList << entry;
        lists::sortList(ctx_.lists.blackList);
        post(QStringLiteral("- Black List Add: ") + entry);
        listfiles::save(ctx_, StoredList::Black);
    }
    rebuildIcons();
}

void ListOperations::goldList(const QString& name) {
    if (name.isEmpty()) {
        return;
    }
    if (!lists::isHeader(name) &&
        !lists::sorted::anyNameMatch(ctx_.lists.goldList, name, Qt::CaseSensitive)) {
        // Stored without a reason, since takeOffGoldAndBlackLists removes gold entries by the bare
        // name.
        ctx_.lists.goldList << name;
        lists::sortList(ctx_.lists.goldList);
        post(QStringLiteral("- Gold List Add: ") + name);
        listfiles::save(ctx_, StoredList::Gold);
    }
    rebuildIcons();
}

// Vessel entries serve as names as they are, while upper box entries lose their reason first: "Bob
// (Plank)" becomes "Bob". In any other view or box the name stays empty and the check below ends
// the operation.
void ListOperations::permBlackList(ListBox box, const QString& entry) {
    PirateLists& lists = ctx_.lists;
    QString name;
    if (lists.listView == ListView::Vessel) {
        name = entry;
    } else if (lists.listView == ListView::Blacklist && box == ListBox::Upper && takeable(entry)) {
        name = lists::nameBeforeReason(entry);
    }
    // Checked before the other lists are touched, so a pirate already on the permanent list keeps
    // his gold and black entries.
    if (!takeable(name) || lists::containsIgnoringCase(lists.permBlackList, name)) {
        return;
    }
    takeOffGoldAndBlackLists(name);
    lists.permBlackList << name;
    lists::sortList(lists.permBlackList);
    post(QStringLiteral("- Permanent Black List Add: ") + name);
    listfiles::save(ctx_, StoredList::PermBlack);
    rebuildIcons();
}

std::optional<QString> ListOperations::checkTypedName(const QString& text) {
    // A name typed by hand is one word of letters: it is normalised to one capital letter, which a
    // name with a hyphen ("Seajay-East") would not survive.
    if (!text.isEmpty() && (!isPlayerName(text) || text.contains(QLatin1Char('-')))) {
        prompter_.show({QStringLiteral("Close"),
                        QStringLiteral("This pirate name is illegal. Please enter a single "
                                       "name using only letters."),
                        {},
                        QStringLiteral("Close"),
                        {}});
        return std::nullopt;
    }
    return normaliseName(text);
}

int ListOperations::touchRecord(const QString& name, bool blackListing) {
    const QString& ocean = ctx_.identity.ocean;
    if (const std::optional<PirateRecord> found = table_.find(ocean, name)) {
        PirateRecord record = *found;
        record.lastOffence = ctx_.todayStamp;
        if (blackListing && record.blackLists < std::numeric_limits<int>::max()) {
            ++record.blackLists;
        }
        // A failed store is reported by the table itself; nothing more to do here.
        std::ignore = table_.update(found->oceanName, record);
        return record.blackLists;
    }
    PirateRecord record = PirateRecord::make(ocean, name);
    record.firstJob = ctx_.todayStamp;
    record.lastJob = ctx_.todayStamp;
    record.lastOffence = ctx_.todayStamp;
    record.jobTotal = blackListing ? 0 : 1;
    record.blackLists = blackListing ? 1 : 0;
    // A failed store is reported by the table itself; nothing more to do here.
    std::ignore = table_.create(record);
    return record.blackLists;
}

bool ListOperations::addByName(const QString& text) {
    PirateLists& lists = ctx_.lists;
    const ListView view = lists.listView;
    if (text.isEmpty()) {
        return false;
    }
    QString name = text;
    // Crew names skip the spelling check and the change of letter case, which are meant for
    // single-word pirate names.
    if (view != ListView::Crews) {
        const auto checked = checkTypedName(text);
        if (!checked) {
            return false;
        }
        name = *checked;
    }
    // A name already shown counts as handled: nothing changes, but the box is cleared.
    if (shownIgnoringCase(*shownList(lists, ListBox::Main), name)) {
        return true;
    }
    switch (view) {
    case ListView::Vessel:
        // Name and icon line are appended as a pair before sorting, so sortVesselList can move
        // them by the same index.
        lists.vesselList << name;
        lists.iconCodeList << lists::blankIconLine(name);
        lists::sortVesselList(lists);
        post(QStringLiteral("- Crew Add: ") + name);
        break;
    case ListView::Paycut:
        lists.payCutList << lists::withReason(name, QStringLiteral("Unknown"));
        lists::sortList(lists.payCutList);
        post(QStringLiteral("- Pay Cut: ") + lists::withReason(name, QStringLiteral("Unknown")));
        break;
    case ListView::Blacklist:
        // Done before the append, so the pirate does not stay on the gold or black list beside the
        // permanent one.
        takeOffGoldAndBlackLists(name);
        lists.permBlackList << name;
        lists::sortList(lists.permBlackList);
        // Passing false marks today as the last offence without raising the count of black
        // listings.
        touchRecord(name, false);
        post(QStringLiteral("- Permanent Black List Add: ") +
             lists::withReason(name, QStringLiteral("Unknown")));
        listfiles::save(ctx_, StoredList::PermBlack);
        break;
    case ListView::Goldlist:
        lists.goldList << name;
        lists::sortList(lists.goldList);
        touchRecord(name, false);
        post(QStringLiteral("- Gold List Add: ") + name);
        listfiles::save(ctx_, StoredList::Gold);
        break;
    case ListView::Crews:
        lists.crewBlackList << name;
        lists::sortList(lists.crewBlackList);
        post(QStringLiteral("- Crew Black List Add: ") + name);
        listfiles::save(ctx_, StoredList::CrewBlack);
        break;
    }
    rebuildIcons();
    return true;
}

// Crew names go to the crew gold list as typed, pirate names to the black list after the spelling
// check. Views without an upper box return false, which leaves the text where it is.
bool ListOperations::addAbove(const QString& text) {
    PirateLists& lists = ctx_.lists;
    if (text.isEmpty()) {
        return false;
    }
    if (lists.listView == ListView::Crews) {
        if (!lists::containsIgnoringCase(lists.crewGoldList, text)) {
            lists.crewGoldList << text;
            lists::sortList(lists.crewGoldList);
            post(QStringLiteral("- Crew Gold List Add: ") + text);
            listfiles::save(ctx_, StoredList::CrewGold);
        }
        return true;
    }
    if (lists.listView != ListView::Blacklist) {
        return false;
    }
    const auto checked = checkTypedName(text);
    if (!checked) {
        return false;
    }
    const QString& name = *checked;
    // The blank and bracket end the name, so "Bob (" finds "bob (Plank)" but not "Bobby (Plank)".
    const QString prefix = name + QStringLiteral(" (");
    const bool listed =
        std::any_of(lists.blackList.begin(), lists.blackList.end(), [&](const QString& entry) {
            return entry.startsWith(prefix, Qt::CaseInsensitive);
        });
    if (!listed) {
        // Only the gold list needs clearing, as the check above found no black list entry for the
        // name.
        if (lists.goldList.removeAll(name) > 0) {
            listfiles::save(ctx_, StoredList::Gold);
        }
        const QString entry = lists::withReason(name, QStringLiteral("Unknown"));
        lists.blackList << entry;
        // The record is updated before the promotion check, which needs the count including this
        // listing.
        const int blackLists = touchRecord(name, true);
        post(QStringLiteral("- Black List Add: ") + entry);
        listfiles::save(ctx_, StoredList::Black);
        // Sorted before anything looks the name up again (the icons of a promotion).
        lists::sortList(lists.blackList);
        blacklisting::promoteIfRepeated(ctx_, table_, name, blackLists);
        // Sorted after the promotion call, so an entry gained there would be in order before the
        // icons are rebuilt.
        lists::sortList(lists.permBlackList);
    }
    rebuildIcons();
    return true;
}

} // namespace th
