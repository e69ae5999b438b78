#pragma once

#include "core/Context.h"
#include "core/Result.h"

#include <QString>

#include <optional>

namespace th {

// Users/LogLoc.txt: mode, chat log folder, chat log suffix, Yohoho folder.

// The stored locations when the file holds more than three lines and its first is "Manual";
// nothing otherwise, which means the locations are to be discovered.
std::optional<LogLocations> readManualLogLocations(const QString& path);

// Fails with the system's reason.
Result<> writeLogLocations(const QString& path, const LogLocations& logs);

} // namespace th
