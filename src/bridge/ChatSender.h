#pragma once

#include <functional>
#include <memory>

namespace th {

class ChatQueue;
class MessageTyper;

// The send step, run once a tick after the chat lines: blinks the pause picture, returns the
// focus to the chat log window when a "|" message asked for it, starts typing slot 1 and sizes
// the queue bar. The queue moves up by one when a message has been typed, which may be after
// the tick has ended; while one is being typed no other starts. While the game window is
// missing nothing is typed and the queue waits as if paused, so no message can land in another
// program.
class ChatSender {
public:
    ChatSender(ChatQueue& queue, MessageTyper& typer, std::function<void()> raiseChatLogWindow = {})
        : queue_(queue), typer_(typer), raiseChatLogWindow_(std::move(raiseChatLogWindow)) {}

    void step();
    // A message was queued between ticks: typing starts at once when nothing is being typed,
    // the queue runs and slot 1 holds a message.
    void sendNow();

private:
    bool maySend() const;
    void startTyping();

    ChatQueue& queue_;
    MessageTyper& typer_;
    std::function<void()> raiseChatLogWindow_;
    // The typing may end after this sender has gone with its voyage.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace th
