#pragma once

#include <QObject>
#include <QString>

namespace th {

class PirateTable;
class Prompter;
class Web;
struct Context;
struct StatsPage;

// Reads pirates' stats pages, one at a time, for the pirates waiting in the stats queue, and
// stores what they say: the pirate's record, and for the signed-in pirate's own page the own
// crew (CrewName.txt), the hearties and the own experience and standing words. Lives for the
// whole run; the tick paces it.
class StatsReader : public QObject {
    Q_OBJECT

public:
    static constexpr int ticksAfterRead = 45;
    static constexpr int ticksAfterFailure = 2;

    StatsReader(Context& ctx, PirateTable& table, Web& web, Prompter& prompter);

    // Reads the page of the first queued pirate (the queue must not be empty). False when the
    // page could not be read: a queued "+" entry then shows a notice, and the next read may
    // start after ticksAfterFailure ticks.
    bool readNext();

    // The tick's stats step: starts a read when the queue holds a pirate, the pacing has run
    // down, the chat queue is running and no read is running.
    void tick();
    // The tick's countdown of the pacing.
    void countDown();

    // Ticks before the next read may start.
    int pacing() const { return pacing_; }
    void setPacing(int ticks) { pacing_ = ticks; }
    // A read is running (its page request waits with the event loop running).
    bool busy() const { return busy_; }

signals:
    // A read ended, stored or not (the vessel list is redrawn).
    void readFinished();

private:
    void store(const QString& name, const StatsPage& stats);
    void applyOwnPage(const StatsPage& stats);
    void updateRoster(const QString& name, const QString& rank, const QString& crew);

    Context& ctx_;
    PirateTable& table_;
    Web& web_;
    Prompter& prompter_;
    int pacing_ = 0;
    bool busy_ = false;
};

// The vessel list's Load Stats for `name`: queues "+" + name at the front, unless the queue is
// full (21) or already holds the name. A pirate read fewer than seven days ago (other than the
// signed-in pirate) is not queued; the answer is then the notice to show. Empty otherwise.
QString requestStats(Context& ctx, const PirateTable& table, const QString& name);

} // namespace th
