#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace th::replay {

struct Session;

// A user action of the input ("#! NAME ARGS..."), done between ticks as a window event would be.
struct ReplayAction {
    const char* name;
    const char* arguments; // as --help shows them
    const char* help;
    // Fails, saying why, for arguments it does not take.
    Result<> (*run)(Session& session, const QStringList& arguments);
};

const QList<ReplayAction>& replayActions();

// Runs `words` (action name first); fails when there is no such action or it refused.
Result<> runAction(Session& session, const QStringList& words);

} // namespace th::replay
