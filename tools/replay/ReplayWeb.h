#pragma once

#include "core/Result.h"
#include "platform/qt/QtWeb.h"
#include "web/CrewRoster.h"
#include "web/StatsReader.h"

#include <QStringList>

namespace th::replay {

struct Session;

// The game's web pages, read only with --web: the stats reader and the crew roster that the
// tick paces.
struct ReplayWeb {
    explicit ReplayWeb(Session& session);

    // Runs the replay's own event loop until no page read is under way, so what a read brings
    // is printed in the second that started it, while game time stands still.
    void awaitReads();

    Session& session;
    QtWeb web;
};

// --web TEMPLATE: the game's web host ("{ocean}" for the ocean in lower case) and the readers on
// the tick. Needs the pirate table open.
void startWebReads(Session& session, const QString& webTemplate);

// "#! loadstats NAME": the vessel list's Load Stats; its cool-down notice prints as a prompt.
Result<> loadStats(Session& session, const QStringList& arguments);

} // namespace th::replay
