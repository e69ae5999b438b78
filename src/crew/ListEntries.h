#pragma once

#include "core/PirateLists.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace th::lists {

// Entry rules shared by every list operation.

// The entry equals the name, or begins with the name followed by a blank (so "Bob (Plank)" and
// "Bob the note" match Bob, "Bobby" does not).
bool nameMatches(const QString& entry, const QString& name, Qt::CaseSensitivity cs);
bool anyNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs);
// Index of the last entry that name-matches, or -1.
qsizetype lastNameMatch(const QStringList& list, const QString& name, Qt::CaseSensitivity cs);
bool containsIgnoringCase(const QStringList& list, const QString& text);

// What the main and upper entry boxes show once `view` is chosen, given what the main one shows
// now: empty on the black list, the vessel's crew on the crew lists, and the crew name the crew
// lists put there taken away on the others; nothing when they keep what they show.
std::optional<QString> entryTextOnView(ListView view, const QString& shown,
                                       const QString& vesselCrewName);

// A header line ("<<<Crew Gold List>>>") is never taken as a name.
bool isHeader(const QString& entry);

// Alphabetical without regard to letter case, header lines first; equal entries keep their order.
void sortList(QStringList& list);
// Into a sorted list, where sortList puts an entry added at the end: after the entries it equals.
void insertSorted(QStringList& list, const QString& entry);

// Name + " (Plank)", " (Deserter)", " (Unknown)": the forms a pay cut or black list entry takes.
QString withReason(const QString& name, const QString& reason);
QStringList reasonForms(const QString& name);
// Whether the entry is one of reasonForms(name), made without building them.
bool isReasonForm(const QString& entry, const QString& name);
// Removes every reason form of the name (exact case); true when one was there.
bool removeReasonForms(QStringList& list, const QString& name);
// The name part of "Bob (Plank)": everything before the blank ahead of the first "("; empty
// when the entry has no "(".
QString nameBeforeReason(const QString& entry);

// The vessel list and its icon lines move together: sorting puts icon line k with entry k, and
// removing an entry removes its line.
void sortVesselList(PirateLists& lists);
void removeVesselEntry(PirateLists& lists, qsizetype index);
// The icon line of an entry that has no code (yet): the entry followed by forty "X".
QString blankIconLine(const QString& entry);
void clearVesselList(PirateLists& lists);

} // namespace th::lists
