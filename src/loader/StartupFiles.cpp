#include "loader/StartupFiles.h"

#include "monitor/PatternTable.h"
#include "settings/ConfigReader.h"

namespace th {

std::optional<QString> damagedStartupFile(const ProgramFolder& folder) {
    ReferenceData reference;
    const QString config = folder.path(QStringLiteral("Config.txt"));
    if (auto problem = readReferenceData(config, reference)) {
        return problem;
    }
    if (auto problem = referenceDataCutShort(config)) {
        return problem;
    }
    QStringList checked;
    for (const QString& ocean : std::as_const(reference.oceans)) {
        const QString language = oceanLanguage(folder, ocean);
        if (checked.contains(language)) {
            continue;
        }
        checked << language;
        const QString path =
            folder.path(QStringLiteral("Languages/") + language + QStringLiteral(".txt"));
        if (auto problem = PatternTable::fileProblem(path)) {
            return problem;
        }
    }
    return std::nullopt;
}

} // namespace th
