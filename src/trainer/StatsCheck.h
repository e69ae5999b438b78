#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

namespace th {

class StatsReader;
struct Context;

namespace course {

// The fresh stats read "Next >" waits for before it tests a step's task checks: the pirate goes
// to the front of the stats queue and the wait ends when the reader reports its read finished.
// The reader takes no page while the chat queue is paused, so the wait says so then, and the
// officer may cancel it (the step stays where it is) or cheat.
class StatsCheck final : public QObject {
    Q_OBJECT

public:
    StatsCheck(Context& ctx, StatsReader& reader);

    void begin();
    bool waiting() const { return waiting_; }
    // What the trainer's panel says while waiting.
    QString message() const;
    // "Cheat!": the checks of this "Next >" pass; the wait goes on until the read has finished.
    void cheat() { cheated_ = true; }
    bool cheated() const { return cheated_; }
    // "Cancel": no more waiting; the step stays and nothing is checked.
    void cancel();

signals:
    // The read finished while waiting: the checks may run now.
    void finished();

private:
    Context& ctx_;
    StatsReader& reader_;
    bool waiting_ = false;
    bool cheated_ = false;
    QMetaObject::Connection read_;
};

} // namespace course
} // namespace th
