/*
 * Moves queued chat messages to the typer one at a time, from the tick or right after queueing,
 * with the queue's typing state keeping the two from overlapping.
 */
#include "bridge/ChatSender.h"

#include "bridge/MessageTyper.h"
#include "core/ChatQueue.h"

namespace th {

void ChatSender::step() {
    queue_.blinkPause();
    if (queue_.returnFocus) {
        queue_.returnFocus = false;
        if (raiseChatLogWindow_) {
            raiseChatLogWindow_();
        }
    }
    const bool waiting = !queue_.slot(1).isEmpty() || !queue_.slot(2).isEmpty();
    if (waiting && maySend()) {
        if (queue_.slot(1).isEmpty()) {
            // Only moves the waiting message up; a later call types it.
            queue_.shift();
        } else {
            startTyping();
        }
    }
    queue_.updateBar();
}

void ChatSender::sendNow() {
    if (!queue_.slot(1).isEmpty() && maySend()) {
        startTyping();
        queue_.updateBar();
    }
}

bool ChatSender::maySend() const {
    return !queue_.typing() && !queue_.paused() && typer_.gameWindowPresent();
}

void ChatSender::startTyping() {
    queue_.startTyping();
    typer_.type(queue_.slot(1), [this, alive = std::weak_ptr<int>(alive_)](bool typed) {
        // Checked before any member is touched, since the sender may be destroyed while typing
        // goes on.
        if (!alive.expired()) {
            queue_.endTyping(typed);
            queue_.updateBar();
        }
    });
}

} // namespace th
