#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace th::lists::sorted {

// Look-ups by halving, for a list in sortList order: every pirate list is, between changes, and
// the black and pay cut lists grow to thousands of entries over a long voyage. The answers are
// those of the scans in ListEntries.h on the same list.

// anyNameMatch and lastNameMatch.
bool anyNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs);
qsizetype lastNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs);
// How many entries name-match, as a walk over the whole list would count them.
qsizetype nameMatchCount(const QStringList& list, const QString& name, Qt::CaseSensitivity cs);
// An entry equal to the text (headers included).
bool contains(const QStringList& list, const QString& text, Qt::CaseSensitivity cs);
// Whether an entry that name-matches `name` passes `accept`.
bool anyNameMatchWhere(const QStringList& list, const QString& name, Qt::CaseSensitivity cs,
                       const std::function<bool(const QString&)>& accept);

} // namespace th::lists::sorted
