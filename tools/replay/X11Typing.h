#pragma once

#include "bridge/GameTyper.h"
#include "bridge/MessageTyper.h"
#include "platform/WindowByTitle.h"
#include "platform/qt/QtClipboard.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"

namespace th {
class PatternTable;
}

namespace th::replay {

// --x11: messages are typed into the real window titled as the game's for the pirate and ocean
// (the game simulator, say) and printed as before. Typing waits on a clock of its own that runs
// the event loop, as the paste needs, while the replay's game time stands still.
class X11Typing final : public MessageTyper {
public:
    X11Typing(MessageTyper& printing, const PatternTable& patterns, const OptionStore& options,
              ChatQueue& queue);

    bool gameWindowPresent() const override;
    // Prints the message once it has been typed; the replay waits for that, running the event
    // loop of its own (not the program's window thread) while game time stands still.
    void type(const QString& message, Done done) override;

private:
    MessageTyper& printing_;
    x11::XSession session_;
    X11WindowSystem windows_{session_};
    X11Input input_{session_};
    QtClipboard clipboard_;
    SystemClock clock_;
    GameInput gameInput_{windows_, input_, clipboard_, clock_};
    // By the patterns' title as it is at each use: they are loaded after this object is made.
    WindowByTitle game_;
    GameTyper typer_;
};

} // namespace th::replay
