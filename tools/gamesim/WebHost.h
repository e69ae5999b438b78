#pragma once

#include "YowebPages.h"

#include <QString>

#include <memory>

namespace th::gamesim {

// Serves the simulated ocean's pages on 127.0.0.1 at the game's addresses
// ("/yoweb/pirate.wm?target=NAME", "/yoweb/crew/info.wm?crewid=ID") from its own thread, for as
// long as it lives. A request with "classic=true" gets the classic layout, one with
// "classic=false" the current one, any other `layout`.
class WebHost {
public:
    // `port` 0 takes any free port.
    WebHost(const YowebPages& pages, int port,
            YowebPages::Layout layout = YowebPages::Layout::Current);
    ~WebHost();

    // "http://127.0.0.1:<port>", the value for the program's web host setting; empty when the
    // port could not be bound.
    QString address() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

} // namespace th::gamesim
