#pragma once

#include "core/Refusal.h"

#include <QObject>
#include <QString>

#include <functional>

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

    // Starts reading the page of the first queued pirate; nothing while a read is running or the
    // queue is empty. When the page has come and been stored, `done` is called with true; with
    // false when it could not be read: a queued "+" entry then shows a notice, and the next read
    // may start after ticksAfterFailure ticks.
    void readNext(std::function<void(bool read)> done = {});
    // The voyage ended: a read under way is dropped, and nothing it brings is stored.
    void cancel();

    // The tick's stats step: starts a read when the queue holds a pirate, the pacing has run
    // down, the chat queue is running and no read is running.
    void tick();
    // The tick's countdown of the pacing.
    void countDown();

    // Ticks before the next read may start.
    int pacing() const { return pacing_; }
    void setPacing(int ticks) { pacing_ = ticks; }
    // A read is running: its page has been asked for and has not come yet.
    bool busy() const { return busy_; }

signals:
    // A read ended, stored or not (the vessel list is redrawn).
    void readFinished();

private:
    bool finish(const QString& name, bool silent, const QString& body);
    void store(const QString& name, const StatsPage& stats);
    void applyOwnPage(const StatsPage& stats);
    void updateRoster(const QString& name, const QString& rank, const QString& crew);

    Context& ctx_;
    PirateTable& table_;
    Web& web_;
    Prompter& prompter_;
    int pacing_ = 0;
    bool busy_ = false;
    // Bumped by cancel(): a page asked for before is dropped when it comes.
    quint64 read_ = 0;
};

// The vessel list's Load Stats for `name`: queues "+" + name at the front, unless the queue is
// full (21) or already holds the name. A pirate read fewer than seven days ago (other than the
// signed-in pirate) is not queued but refused, with the notice to show.
Result<void, Refusal> requestStats(Context& ctx, const PirateTable& table, const QString& name);

} // namespace th
