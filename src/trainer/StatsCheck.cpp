/*
 * Waits for one read of the own stats: begin queues it and listens to the reader, whose next
 * readFinished ends the wait and emits finished.
 */
#include "trainer/StatsCheck.h"

#include "core/Context.h"
#include "trainer/OwnStats.h"
#include "web/StatsReader.h"

namespace th::course {

StatsCheck::StatsCheck(Context& ctx, StatsReader& reader) : ctx_(ctx), reader_(reader) {}

void StatsCheck::begin() {
    // Drops an earlier wait's connection, so a second begin does not make finished fire twice.
    cancel();
    cheated_ = false;
    waiting_ = true;
    requestOwnStats(ctx_, reader_);
    read_ = connect(&reader_, &StatsReader::readFinished, this, [this] {
        // Comes before the signal, so a begin called from a connected slot stays in force.
        cancel();
        emit finished();
    });
}

QString StatsCheck::message() const {
    const QString doing =
        cheated_ ? QStringLiteral("Cheating...") : QStringLiteral("Checking yer stats...");
    if (!ctx_.chatQueue.paused()) {
        return doing;
    }
    return doing + QStringLiteral("\n\nYer stats wait for the chat queue, which is paused. "
                                  "Press the queue's pause button to go on, or Cancel.");
}

void StatsCheck::cancel() {
    disconnect(read_);
    waiting_ = false;
}

} // namespace th::course
