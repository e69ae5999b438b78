#include "GameSimProcess.h"

#include "core/TextFile.h"

namespace th::test {

GameSimProcess::GameSimProcess(const QString& pirate, const QString& ocean, const QString& folder,
                               const QStringList& extra)
    : folder_(folder), chatLog_(folder + QLatin1Char('/') + pirate + QLatin1Char('_') +
                                ocean.toLower() + QStringLiteral("_chat.log")) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(TALLYHAND_GAMESIM,
                   QStringList{"--pirate", pirate, "--ocean", ocean, "--chat-log", chatLogPath(),
                               "--typed-out", typedOutPath()} +
                       extra);
    process_.waitForStarted();
}

GameSimProcess::~GameSimProcess() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

WindowId GameSimProcess::waitForWindow(WindowSystem& windows, const QString& title) {
    WindowId id = 0;
    waitUntil(10000, [&] {
        id = windows.findByTitle(title);
        return id != 0 && windows.rect(id).has_value();
    });
    return id;
}

QStringList GameSimProcess::typed() const {
    return textfile::readLines(typedOutPath()).value_or(QStringList());
}

} // namespace th::test
