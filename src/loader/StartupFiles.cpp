/*
 * Checks the files needed at start: the reference data comes first, because its oceans decide
 * which pattern files are tested, and the first problem found ends the check.
 */
#include "loader/StartupFiles.h"

#include "monitor/PatternTable.h"
#include "startup/ConfigReader.h"

namespace th {

std::optional<QString> damagedStartupFile(const ProgramFolder& folder) {
    ReferenceData reference;
    if (auto problem = readReferenceData(folder.path(QStringLiteral("Config.txt")), reference)) {
        return problem;
    }
    QStringList checked;
    for (const QString& ocean : std::as_const(reference.oceans)) {
        const QString language = oceanLanguage(folder, ocean);
        // Oceans can share a language, so its file is tested only once.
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
