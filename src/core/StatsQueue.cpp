/*
 * Keeps each waiting pirate as one text whose first character carries the read mode. entry() puts
 * that mark on, takeFirst() cuts it off again, and waits() has to look for both forms because the
 * same name may stand under either.
 */
#include "core/StatsQueue.h"

namespace th {

namespace {
constexpr QChar reported = QLatin1Char('+');
constexpr QChar silent = QLatin1Char('-');
} // namespace

QString StatsQueue::entry(const QString& name, Read read) {
    return (read == Read::Silent ? silent : reported) + name;
}

bool StatsQueue::accepts(const QString& name) const {
    return !name.isEmpty() && !isFull() && !waits(name);
}

bool StatsQueue::requestFirst(const QString& name, Read read) {
    if (!accepts(name)) {
        return false;
    }
    entries_.prepend(entry(name, read));
    return true;
}

bool StatsQueue::requestLast(const QString& name, Read read) {
    if (!accepts(name)) {
        return false;
    }
    entries_.append(entry(name, read));
    return true;
}

bool StatsQueue::append(const QString& name, Read read) {
    if (isFull()) {
        return false;
    }
    entries_.append(entry(name, read));
    return true;
}

void StatsQueue::putFirst(const QString& name, Read read) {
    // The last entry goes before the new one comes in, so the size never passes the limit.
    if (isFull()) {
        entries_.removeLast();
    }
    entries_.prepend(entry(name, read));
}

// "-Anne" comes back as the name "Anne" with Read::Silent.
StatsQueue::Entry StatsQueue::takeFirst() {
    const QString first = entries_.takeFirst();
    return {first.mid(1), first.startsWith(silent) ? Read::Silent : Read::Reported};
}

bool StatsQueue::waits(const QString& name) const {
    return entries_.contains(entry(name, Read::Reported)) ||
           entries_.contains(entry(name, Read::Silent));
}

} // namespace th
