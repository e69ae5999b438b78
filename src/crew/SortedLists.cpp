#include "crew/SortedLists.h"

#include "crew/ListEntries.h"

#include <algorithm>

namespace th::lists::sorted {

namespace {

// The entries that begin with the name, letter case aside, stand together in sortList order,
// from the first entry that does not sort before the name. Calls visit(index) for each entry
// there that name-matches, last first, until it returns false.
template <typename Visit>
void visitNameMatches(const QStringList& list, const QString& name, Qt::CaseSensitivity cs,
                      Visit visit) {
    if (isHeader(name)) {
        // Headers sort first whatever follows: such a "name" is looked for entry by entry.
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            if (nameMatches(list[i], name, cs) && !visit(i)) {
                return;
            }
        }
        return;
    }
    const auto first = std::partition_point(list.cbegin(), list.cend(), [&](const QString& e) {
        return isHeader(e) || e.compare(name, Qt::CaseInsensitive) < 0;
    });
    auto end = first;
    while (end != list.cend() && end->startsWith(name, Qt::CaseInsensitive)) {
        ++end;
    }
    for (auto it = end; it != first;) {
        --it;
        if (nameMatches(*it, name, cs) && !visit(it - list.cbegin())) {
            return;
        }
    }
}

} // namespace

qsizetype lastNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs) {
    qsizetype found = -1;
    visitNameMatches(list, name, cs, [&](qsizetype i) {
        found = i;
        return false;
    });
    return found;
}

bool anyNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs) {
    return lastNameMatch(list, name, cs) >= 0;
}

qsizetype nameMatchCount(const QStringList& list, const QString& name, Qt::CaseSensitivity cs) {
    qsizetype count = 0;
    visitNameMatches(list, name, cs, [&](qsizetype) {
        ++count;
        return true;
    });
    return count;
}

bool contains(const QStringList& list, const QString& text, Qt::CaseSensitivity cs) {
    if (isHeader(text)) {
        return list.contains(text, cs);
    }
    bool found = false;
    visitNameMatches(list, text, cs, [&](qsizetype i) {
        found = list[i].compare(text, cs) == 0;
        return !found;
    });
    return found;
}

bool anyNameMatchWhere(const QStringList& list, const QString& name, Qt::CaseSensitivity cs,
                       const std::function<bool(const QString&)>& accept) {
    bool found = false;
    visitNameMatches(list, name, cs, [&](qsizetype i) {
        found = accept(list[i]);
        return !found;
    });
    return found;
}

} // namespace th::lists::sorted
