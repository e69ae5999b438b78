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
    if (waiting && !queue_.paused() && typer_.gameWindowPresent()) {
        // A copy: handlers running while the typer waits may enqueue behind it.
        const QString message = queue_.slot(1);
        queue_.setTyping(true);
        const bool typed = message.isEmpty() || typer_.type(message);
        queue_.setTyping(false);
        if (typed) {
            queue_.shift();
        }
    }
    queue_.updateBar();
}

} // namespace th
