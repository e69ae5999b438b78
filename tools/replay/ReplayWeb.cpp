/*
 * Gives the replay real web reads: startWebReads creates the web access and starts the program's
 * reading, and awaitReads holds the replay until the statistics are in.
 */
#include "ReplayWeb.h"

#include "Session.h"

#include "core/Names.h"
#include "settings/Versions.h"

#include <QEventLoop>

namespace th::replay {

namespace {

// As long as the program waits for a page before it gives up.
constexpr int webTimeoutMs = 15000;

} // namespace

ReplayWeb::ReplayWeb(Session& s)
    : session(s), web(webUserAgent(th::displayVersion()), webTimeoutMs) {}

void ReplayWeb::awaitReads() {
    while (session.program.stats()->busy()) {
        QEventLoop loop;
        // Running the event loop lets replies arrive while waiting; the 50 ms limit has busy()
        // asked again even when no event comes.
        loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

void startWebReads(Session& s, const QString& webTemplate) {
    s.ctx.webAddress = webTemplate;
    // The session owns the object, as the view and the program get only a pointer or reference to
    // it.
    s.web = std::make_unique<ReplayWeb>(s);
    s.view.web = s.web.get();
    s.program.readWeb(s.web->web);
}

Result<> loadStats(Session& s, const QStringList& args) {
    if (args.size() != 1) {
        return Failed{QStringLiteral("loadstats takes a pirate name")};
    }
    s.voyage().runMenuItem(MenuItem::LoadStats, ListBox::Main, normaliseName(args[0]));
    return {};
}

} // namespace th::replay
