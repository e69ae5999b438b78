/*
 * Reads the reference data first, because its oceans decide which language files to check, and
 * returns the first failure it meets.
 */
#include "loader/StartupFiles.h"

#include "monitor/PatternTable.h"
#include "settings/ConfigReader.h"

namespace th {

Result<> checkStartupFiles(const ProgramFolder& folder) {
    const QString config = folder.path(QStringLiteral("Config.txt"));
    const Result<ReferenceData> reference = readReferenceData(config);
    if (!reference) {
        return Failed{reference.reason()};
    }
    if (Result<> whole = referenceDataWhole(config); !whole) {
        return whole;
    }
    // Oceans can share a language, and its file needs checking only once: three oceans in two
    // languages make two calls of checkFile.
    QStringList checked;
    for (const QString& ocean : reference->oceans) {
        const QString language = oceanLanguage(folder, ocean);
        if (checked.contains(language)) {
            continue;
        }
        checked << language;
        const QString path =
            folder.path(QStringLiteral("Languages/") + language + QStringLiteral(".txt"));
        if (Result<> usable = PatternTable::checkFile(path); !usable) {
            return usable;
        }
    }
    return {};
}

} // namespace th
