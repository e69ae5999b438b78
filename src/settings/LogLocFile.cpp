/*
 * Stores the log locations as four lines in a fixed order and reads them back only in manual mode;
 * the order written must match the indexes the reader uses.
 */
#include "settings/LogLocFile.h"

#include "core/TextFile.h"

namespace th {

std::optional<LogLocations> readManualLogLocations(const QString& path) {
    const auto lines = textfile::readLines(path);
    if (!lines || lines->size() <= 3 || lines->first() != QLatin1String("Manual")) {
        return std::nullopt;
    }
    LogLocations logs;
    logs.mode = QStringLiteral("Manual");
    logs.chatLogFolder = lines->at(1);
    logs.chatLogSuffix = lines->at(2);
    logs.yohohoFolder = lines->at(3);
    return logs;
}

Result<> writeLogLocations(const QString& path, const LogLocations& logs) {
    return textfile::writeLines(
        path, {logs.mode, logs.chatLogFolder, logs.chatLogSuffix, logs.yohohoFolder});
}

} // namespace th
