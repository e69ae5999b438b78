#pragma once

#include "core/Context.h"

#include <QString>

namespace th {

// The main window and the chat log window as the pirate loader opens them. The app hands the
// loader one of these; the real main window implements it, a placeholder stands in until then.
class MainWindowOpener {
public:
    virtual ~MainWindowOpener() = default;
    // Makes the windows (not shown yet). True when a chat log window was made.
    virtual bool create() = 0;
    virtual void showPirate(const PirateIdentity& identity) = 0;
    virtual void resetVoyagePlanner() = 0;
    virtual void show() = 0;
    // The chat log window's handle kept for the tick.
    virtual void rememberChatLogWindow() = 0;
};

} // namespace th
