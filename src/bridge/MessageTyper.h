#pragma once

#include <QString>

#include <functional>

namespace th {

// Types one queued chat message into the game window: raise, click into the chat input, the
// prefix handling ("~" Backspaces, "/" Enter first, "|" focus return), clipboard paste and Enter.
// The send step of the chat queue hands it the message exactly as it was queued.
class MessageTyper {
public:
    // `typed` is false when nothing was typed (the game window is gone or would not take the
    // focus): the message then stays first in the queue for the next send step.
    using Done = std::function<void(bool typed)>;

    virtual ~MessageTyper() = default;
    // False while the game window is missing: nothing may be typed then, and the queue waits.
    virtual bool gameWindowPresent() const = 0;
    // Starts typing `message`; `done` is called once when it has ended, possibly before this
    // call returns.
    virtual void type(const QString& message, Done done) = 0;
};

} // namespace th
