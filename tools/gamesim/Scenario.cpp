/*
 * Reads a scenario file into a list of delayed steps, giving up at the first line without a valid
 * delay.
 */
#include "Scenario.h"

#include "core/TextFile.h"

namespace th::gamesim {

Result<Scenario> readScenario(const QString& path) {
    Scenario scenario;
    const auto lines = textfile::readLines(path);
    if (!lines) {
        return Failed{QStringLiteral("cannot read ") + path};
    }
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        bool ok = false;
        const int delay = line.section(QLatin1Char(' '), 0, 0).toInt(&ok);
        if (!ok || delay < 0) {
            return Failed{QStringLiteral("line %1: expected a delay in milliseconds").arg(i + 1)};
        }
        // Only the first blank separates: "500 @leave Bob" gives 500 and "@leave Bob". Directives
        // are not checked here.
        scenario.steps.append({delay, line.section(QLatin1Char(' '), 1)});
    }
    return scenario;
}

} // namespace th::gamesim
