#pragma once

#include <QString>
#include <QStringList>

namespace th {

// Pirates waiting for a stats page read, the first entry read next. An entry is "+" + name (a
// failed read is reported) or "-" + name (read silently). The queue holds at most 21 entries:
// a full queue takes no more, except the user's own page, which makes room for itself.
class StatsQueue {
public:
    static constexpr qsizetype limit = 21;

    enum class Read { Reported, Silent };
    struct Entry {
        QString name;
        Read read;
    };

    // True unless `name` is empty, already waits (in either form) or the queue is full.
    bool accepts(const QString& name) const;
    // Queues `name` when the queue accepts it: in front of every other entry, or behind them.
    // True when it was queued.
    bool requestFirst(const QString& name, Read read);
    bool requestLast(const QString& name, Read read);
    // Queues `name` behind the others while the queue is not full, even when it already waits.
    bool append(const QString& name, Read read);
    // Queues `name` in front of every other entry, even when it already waits; a full queue
    // drops its last entry to make room.
    void putFirst(const QString& name, Read read);

    // Takes the first entry off the queue; the queue must not be empty.
    Entry takeFirst();
    void clear() { entries_.clear(); }

    // True when "+" + name or "-" + name waits.
    bool waits(const QString& name) const;
    bool isEmpty() const { return entries_.isEmpty(); }
    bool isFull() const { return entries_.size() >= limit; }
    qsizetype size() const { return entries_.size(); }
    // The entries as texts, first first.
    const QStringList& entries() const { return entries_; }

private:
    static QString entry(const QString& name, Read read);

    QStringList entries_;
};

} // namespace th
