#pragma once

#include <QString>

namespace th {

// Types one queued chat message into the game window: raise, click into the chat input, the
// prefix handling ("~" Backspaces, "/" Enter first, "|" focus return), clipboard paste and Enter.
// The send step of the chat queue calls it with the message exactly as it was queued.
class MessageTyper {
public:
    virtual ~MessageTyper() = default;
    // False while the game window is missing: nothing may be typed then, and the queue waits.
    virtual bool gameWindowPresent() const = 0;
    // False when nothing was typed (the game window is gone or would not take the focus): the
    // message then stays first in the queue for the next send step.
    virtual bool type(const QString& message) = 0;
};

} // namespace th
