#pragma once

#include "bridge/GameInput.h"
#include "bridge/MessageTyper.h"
#include "core/ChatQueue.h"
#include "core/OptionStore.h"
#include "platform/GameWindowLookup.h"

namespace th {

// Types queued messages into the game window `game` finds, through the typing plan
// of each message carried out by the runner: raise, click into the chat input, the "~", "/" and
// "|" prefixes, paste through the clipboard (restored afterwards), Enter. The escape-first and
// return-focus flags are the chat queue's.
class GameTyper final : public MessageTyper {
public:
    GameTyper(GameInput& input, const GameWindowLookup& game, const OptionStore& options,
              ChatQueue& queue)
        : input_(input), game_(game), options_(options), queue_(queue) {}

    bool gameWindowPresent() const override;
    // Types nothing when the game window is missing or does not take the focus, so no key can
    // land in another program.
    void type(const QString& message, Done done) override;

private:
    GameInput& input_;
    const GameWindowLookup& game_;
    const OptionStore& options_;
    ChatQueue& queue_;
};

} // namespace th
