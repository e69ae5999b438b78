#include "Scenario.h"

#include "core/TextFile.h"

namespace th::gamesim {

Scenario readScenario(const QString& path) {
    Scenario scenario;
    const auto lines = textfile::readLines(path);
    if (!lines) {
        scenario.error = QStringLiteral("cannot read ") + path;
        return scenario;
    }
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        bool ok = false;
        const int delay = line.section(QLatin1Char(' '), 0, 0).toInt(&ok);
        if (!ok || delay < 0) {
            scenario.error = QStringLiteral("line %1: expected a delay in milliseconds").arg(i + 1);
            scenario.steps.clear();
            return scenario;
        }
        scenario.steps.append({delay, line.section(QLatin1Char(' '), 1)});
    }
    return scenario;
}

} // namespace th::gamesim
