/*
 * Keeps the last pirate and ocean as the first two lines of a text file; without a second line the
 * ocean reads back empty.
 */
#include "settings/LastPirateFile.h"

#include "core/TextFile.h"

namespace th {

LastPirate readLastPirate(const QString& path) {
    const auto lines = textfile::readLines(path);
    if (!lines || lines->isEmpty() || lines->first().size() < 4) {
        return {QString(), QStringLiteral("Midnight")};
    }
    return {lines->at(0), lines->value(1)};
}

Result<> writeLastPirate(const QString& path, const LastPirate& last) {
    return textfile::writeLines(path, {last.pirate, last.ocean});
}

} // namespace th
