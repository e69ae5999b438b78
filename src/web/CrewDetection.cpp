/*
 * Finds the id of the crew page the game client opened last by searching the end of its log. Both
 * functions return an empty string when they find nothing, and an empty path simply fails to open,
 * so their calls can be chained.
 */
#include "web/CrewDetection.h"

#include "core/TextFile.h"
#include "web/PageLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace th {

namespace {
constexpr qint64 tailBytes = 2000;
} // namespace

QString detectionLog(const QStringList& folders) {
    QString found;
    for (const QString& folder : folders) {
        const QFileInfoList logs = QDir(folder).entryInfoList(
            {QStringLiteral("yohoho*.log")}, QDir::Files, QDir::Time | QDir::IgnoreCase);
        if (!logs.isEmpty()) {
            found = logs.first().filePath();
        }
    }
    return found;
}

QString crewIdFromLog(const QString& logPath, const QString& domain) {
    QFile file(logPath);
    if (domain.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A log of 5000 bytes is read from byte 3000; one of 500 bytes from 0 instead of -1500.
    file.seek(std::max<qint64>(0, file.size() - tailBytes));
    const QStringList lines = textfile::splitLines(file.read(tailBytes));
    const QString mark = domain + QStringLiteral("/yoweb/crew/info.wm?crewid=");
    // Searches backwards so the latest link wins; index 0 is left out even when the whole log was
    // read.
    for (qsizetype i = lines.size() - 1; i >= 1; --i) {
        if (lines[i].contains(mark, Qt::CaseInsensitive)) {
            const qsizetype start =
                lines[i].indexOf(QLatin1String("?crewid="), 0, Qt::CaseInsensitive) + 8;
            // The id ends at the "," after the address, or at the "&" of a further parameter
            // ("&classic=false").
            const QString id = page::linkId(lines[i], start);
            const qsizetype comma = id.indexOf(QLatin1Char(','));
            return comma < 0 ? id : id.left(comma);
        }
    }
    return {};
}

} // namespace th
