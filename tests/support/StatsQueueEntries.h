#pragma once

#include "core/StatsQueue.h"

#include <QStringList>

namespace th::test {

// Empties the queue, then queues the entries as the queue shows them ("+Bob" reported, "-Ann"
// silent), first first.
inline void queueStats(StatsQueue& queue, const QStringList& entries) {
    queue.clear();
    for (const QString& entry : entries) {
        const bool silent = entry.startsWith(QLatin1Char('-'));
        queue.requestLast(entry.mid(1),
                          silent ? StatsQueue::Read::Silent : StatsQueue::Read::Reported);
    }
}

// Fills the queue up to its limit with silent entries of pirates no test otherwise names.
inline void fillStatsQueue(StatsQueue& queue) {
    int n = 0;
    while (queue.requestLast(QStringLiteral("Someone%1").arg(++n), StatsQueue::Read::Silent)) {
    }
}

} // namespace th::test
