#pragma once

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
    // Returns an error text for arguments it does not take.
    QString (*run)(Session& session, const QStringList& arguments);
};

const QList<ReplayAction>& replayActions();

// Runs `words` (action name first); an error text when there is no such action or it refused.
QString runAction(Session& session, const QStringList& words);

} // namespace th::replay
