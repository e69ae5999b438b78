#pragma once

#include <QDateTime>
#include <QString>

namespace th {

// Users/BackUpNo.txt: the pillage back-up slot (1 to 5) of the next sign-in.

struct BackUpSlot {
    int slot = 1;
    bool stored = true; // false when the next slot could not be written
    QString notice;     // what the officer is told of a damaged file; empty when none
};

// Returns this run's slot and writes the next one, 5 being followed by 1. A file whose line is not
// a number from 1 to 5 is damaged: it is kept aside (damagedfile::keepAside, named from `now`).
// Without a readable file the slot is the one after the newest back-up beside it
// (PillageBU<n>.txt), the one the rotation would take anyway, and slot 1 when there is none: a
// lost number never sends the sign-in onto a newer back-up to empty it.
[[nodiscard]] BackUpSlot takeBackUpSlot(const QString& path, const QDateTime& now);

} // namespace th
