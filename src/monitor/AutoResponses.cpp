/*
 * Reads the stored replies into records and picks those that answer a given tell.
 */
#include "monitor/AutoResponses.h"

#include "core/TextFile.h"

namespace th {

QList<AutoResponse> readAutoResponses(const QString& path) {
    const QStringList lines = textfile::readLines(path).value_or(QStringList());
    QList<AutoResponse> records;
    qsizetype i = lines.indexOf(QStringLiteral("<<BEGIN>>"));
    if (i < 0) {
        return records;
    }
    for (++i; i < lines.size() && lines[i] != QLatin1String("<<END>>"); ++i) {
        if (lines[i] != QLatin1String("<<NEW RECORD>>")) {
            continue;
        }
        // A record cut off by the end of the file ends the reading and is dropped.
        if (i + 3 >= lines.size()) {
            break;
        }
        const QString& trigger = lines[i + 1];
        const QString& mode = lines[i + 2];
        const QString& response = lines[i + 3];
        const bool partial = mode == QLatin1String("PARTIAL MATCH=ON");
        if (!trigger.isEmpty() && !response.isEmpty() &&
            (partial || mode == QLatin1String("PARTIAL MATCH=OFF"))) {
            records.append({trigger, partial, response});
        }
        // Steps over the record's three lines, also when it was skipped: with the mark at 5 the
        // fields are 6 to 8, and the loop goes on at 9.
        i += 3;
    }
    return records;
}

QStringList autoResponsesTo(const QList<AutoResponse>& records, const QString& tellText,
                            const QString& teller) {
    const QString message = tellText.toLower();
    QStringList replies;
    for (const AutoResponse& record : records) {
        const QString trigger = record.trigger.toLower();
        if (record.partial ? message.contains(trigger) : message == trigger) {
            // Works on a copy, so the stored response keeps its placeholder for the next teller.
            replies << QString(record.response).replace(QStringLiteral("<PIRATENAME>"), teller);
        }
    }
    return replies;
}

} // namespace th
