#pragma once

#include <functional>

namespace th {

class ChatQueue;
class MessageTyper;

// The send step, run once a tick after the chat lines: blinks the pause picture, returns the
// focus to the chat log window when a "|" message asked for it, types slot 1 and moves the queue
// up by one, then sizes the queue bar. While the game window is missing nothing is typed and the
// queue waits as if paused, so no message can land in another program.
class ChatSender {
public:
    ChatSender(ChatQueue& queue, MessageTyper& typer, std::function<void()> raiseChatLogWindow = {})
        : queue_(queue), typer_(typer), raiseChatLogWindow_(std::move(raiseChatLogWindow)) {}

    void step();

private:
    ChatQueue& queue_;
    MessageTyper& typer_;
    std::function<void()> raiseChatLogWindow_;
};

} // namespace th
