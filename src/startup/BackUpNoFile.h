#pragma once

#include <QString>

namespace th {

// Users/BackUpNo.txt: the pillage back-up slot (1 to 5) of the next sign-in.

struct BackUpSlot {
    int slot = 1;
    bool stored = true; // false when the next slot could not be written
};

// Returns this run's slot and writes the next one, 5 being followed by 1. A missing file, or one
// whose line is not a number from 1 to 5, gives slot 1.
[[nodiscard]] BackUpSlot takeBackUpSlot(const QString& path);

} // namespace th
