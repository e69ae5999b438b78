#pragma once

#include "core/Result.h"

#include <QString>

namespace th {

// Users/all.txt: the pirate and the ocean of the last successful sign-in, as the pickers showed
// them.
struct LastPirate {
    QString pirate;
    QString ocean;
};

// A missing file, or a first line shorter than four characters, gives no pirate and "Midnight".
LastPirate readLastPirate(const QString& path);

// Fails with the system's reason.
Result<> writeLastPirate(const QString& path, const LastPirate& last);

} // namespace th
