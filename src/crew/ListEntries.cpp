#include "crew/ListEntries.h"

#include "core/StableSort.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace th::lists {

namespace {
constexpr int iconCodeLength = 40;
}

bool nameMatches(const QString& entry, const QString& name, Qt::CaseSensitivity cs) {
    if (entry.compare(name, cs) == 0) {
        return true;
    }
    // The size test comes first so that at() stays inside the entry. For "Bob" it looks at index
    // 3: a blank in "Bob (Plank)", but "b" in "Bobby", which is refused.
    return entry.size() > name.size() && entry.at(name.size()) == QLatin1Char(' ') &&
           entry.startsWith(name, cs);
}

bool anyNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs) {
    return lastNameMatch(list, name, cs) >= 0;
}

qsizetype lastNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs) {
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (nameMatches(list[i], name, cs)) {
            return i;
        }
    }
    return -1;
}

bool containsIgnoringCase(const QStringList& list, const QString& text) {
    return list.contains(text, Qt::CaseInsensitive);
}

std::optional<QString> entryTextOnView(ListView view, const QString& shown,
                                       const QString& vesselCrewName) {
    if (view == ListView::Blacklist) {
        return QString();
    }
    if (view == ListView::Crews) {
        return vesselCrewName;
    }
    // The crew name the Crews view put there is no pirate name for the other lists.
    if (!vesselCrewName.isEmpty() && shown == vesselCrewName) {
        return QString();
    }
    return std::nullopt;
}

bool isHeader(const QString& entry) {
    return entry.startsWith(QLatin1Char('<'));
}

namespace {
// The order behind the sorts here. Headers need their own test because "<" comes after digits and
// an empty string in plain comparison. Names that differ in letter case alone count as equal, so
// their order is left to the stability of the sort.
bool sortsBefore(const QString& a, const QString& b) {
    const bool headerA = isHeader(a);
    const bool headerB = isHeader(b);
    if (headerA != headerB) {
        return headerA;
    }
    return a.compare(b, Qt::CaseInsensitive) < 0;
}
} // namespace

void sortList(QStringList& list) {
    // Lists are sorted after each entry added at the end: sort from the first entry out of order.
    stableSortFrom(list.begin(), std::is_sorted_until(list.begin(), list.end(), sortsBefore),
                   list.end(), sortsBefore);
}

void insertSorted(QStringList& list, const QString& entry) {
    list.insert(std::upper_bound(list.cbegin(), list.cend(), entry, sortsBefore) - list.cbegin(),
                entry);
}

QString withReason(const QString& name, const QString& reason) {
    return name + QStringLiteral(" (") + reason + QLatin1Char(')');
}

namespace {
const QLatin1String reasons[] = {QLatin1String("Plank"), QLatin1String("Deserter"),
                                 QLatin1String("Unknown")};
} // namespace

QStringList reasonForms(const QString& name) {
    QStringList forms;
    for (const QLatin1String reason : reasons) {
        forms << withReason(name, reason);
    }
    return forms;
}

bool isReasonForm(const QString& entry, const QString& name) {
    if (!entry.startsWith(name)) {
        return false;
    }
    const QStringView rest = QStringView(entry).mid(name.size());
    // The 3 is the blank and the two brackets. For "Bob (Plank)" the rest is " (Plank)", 8
    // characters against 5 + 3, and mid(2, 5) gives "Plank". Letter case must agree.
    return std::any_of(std::begin(reasons), std::end(reasons), [&](QLatin1String reason) {
        return rest.size() == reason.size() + 3 && rest.startsWith(u" (") && rest.endsWith(u')') &&
               rest.mid(2, reason.size()) == reason;
    });
}

bool removeReasonForms(QStringList& list, const QString& name) {
    bool removed = false;
    for (const QString& form : reasonForms(name)) {
        // removeAll stands left of || so that it runs for each form; the other way round, the
        // first hit would leave the remaining forms in the list.
        removed = list.removeAll(form) > 0 || removed;
    }
    return removed;
}

QString nameBeforeReason(const QString& entry) {
    const qsizetype bracket = entry.indexOf(QLatin1Char('('));
    // In "Bob (Plank)" the bracket is at index 4, so left(3) drops the blank too. A bracket at
    // index 0 has no name before it and gives an empty string.
    return bracket > 0 ? entry.left(bracket - 1) : QString();
}

void sortVesselList(PirateLists& lists) {
    QStringList& names = lists.vesselList;
    QStringList& icons = lists.iconCodeList;
    const qsizetype ordered =
        std::is_sorted_until(names.cbegin(), names.cend(), sortsBefore) - names.cbegin();
    // A few entries added at the end (a boarding) each move into place with their icon lines, just
    // where the stable sort below puts them (see stableSortFrom).
    constexpr qsizetype insertLimit = 16;
    // Equal sizes are required because both lists are moved by the same index. Entries before i
    // are already in order, so the binary search is valid: with Ann, Cat, Bob, ordered is 2 and
    // Bob moves from 2 to 1, as does his icon line.
    if (icons.size() == names.size() && names.size() - ordered <= insertLimit) {
        for (qsizetype i = ordered; i < names.size(); ++i) {
            const qsizetype place =
                std::upper_bound(names.cbegin(), names.cbegin() + i, names.at(i), sortsBefore) -
                names.cbegin();
            names.move(i, place);
            icons.move(i, place);
        }
        return;
    }
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& entry = names.at(i);
        // Entries beyond the end of the icon list get a blank line and surplus icon lines are
        // dropped, so both lists leave here with the same length.
        rows.emplace_back(entry, i < icons.size() ? icons.at(i) : blankIconLine(entry));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return sortsBefore(a.first, b.first); });
    names.clear();
    icons.clear();
    for (auto& [entry, line] : rows) {
        names << entry;
        icons << line;
    }
}

void removeVesselEntry(PirateLists& lists, qsizetype index) {
    // A failed indexOf can be passed straight in: -1 changes nothing.
    if (index < 0 || index >= lists.vesselList.size()) {
        return;
    }
    lists.vesselList.removeAt(index);
    // The icon list may be shorter than the vessel list, so its own bound is checked.
    if (index < lists.iconCodeList.size()) {
        lists.iconCodeList.removeAt(index);
    }
}

QString blankIconLine(const QString& entry) {
    return entry + QString(iconCodeLength, QLatin1Char('X'));
}

void clearVesselList(PirateLists& lists) {
    lists.vesselList.clear();
    lists.iconCodeList.clear();
}

} // namespace th::lists
