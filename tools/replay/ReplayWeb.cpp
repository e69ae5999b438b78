#include "ReplayWeb.h"

#include "Session.h"

#include "core/Names.h"
#include "startup/Versions.h"

namespace th::replay {

namespace {

// As long as the program waits for a page before it gives up.
constexpr int webTimeoutMs = 15000;

} // namespace

ReplayWeb::ReplayWeb(Session& s)
    : web(webUserAgent(th::displayVersion()), webTimeoutMs),
      stats(s.ctx, *s.table, web, s.prompter), crew(s.ctx, *s.table, web) {}

void startWebReads(Session& s, const QString& webTemplate) {
    s.ctx.webAddress = webTemplate;
    s.web = std::make_unique<ReplayWeb>(s);
    s.tick.attachWebReaders(s.web->stats, s.web->crew);
}

QString loadStats(Session& s, const QStringList& args) {
    if (args.size() != 1) {
        return QStringLiteral("loadstats takes a pirate name");
    }
    const QString notice = requestStats(s.ctx, *s.table, normaliseName(args[0]));
    if (!notice.isEmpty()) {
        s.prompter.show({QStringLiteral("Close"), notice, QString(), QStringLiteral("Close"), {}});
    }
    return {};
}

} // namespace th::replay
