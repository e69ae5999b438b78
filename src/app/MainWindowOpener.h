#pragma once

#include "core/Context.h"

#include <QString>

namespace th {

// The main window and the chat log window as the pirate loader opens them. The app hands the
// loader one of these; the real main window implements it, a placeholder stands in until then.
class MainWindowOpener {
public:
    virtual ~MainWindowOpener() = default;
    // Makes the windows, the chat log window among them (not shown yet).
    virtual void create() = 0;
    virtual void showPirate(const PirateIdentity& identity) = 0;
    virtual void resetVoyagePlanner() = 0;
    virtual void show() = 0;
};

} // namespace th
