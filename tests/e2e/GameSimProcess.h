#pragma once

#include "core/Clock.h"
#include "platform/WindowSystem.h"

#include <QProcess>
#include <QStringList>

namespace th::test {

// The game simulator run as a child process for one test; its window is up once started()
// returns true, and it is ended with the object.
class GameSimProcess {
public:
    GameSimProcess(const QString& pirate, const QString& ocean, const QString& folder,
                   const QStringList& extra = {});
    ~GameSimProcess();

    // Waits (event loop running) until the window titled `title` exists.
    WindowId waitForWindow(WindowSystem& windows, Clock& clock, const QString& title);
    // The chat log as the game names it in `folder` for a chat log chosen as `folder`/chat.log.
    QString chatLogPath() const { return chatLog_; }
    QString typedOutPath() const { return folder_ + "/typed.txt"; }
    // Lines typed into the simulator so far.
    QStringList typed() const;

private:
    QString folder_;
    QString chatLog_;
    QProcess process_;
};

// Waits (event loop running) until `done` or about `timeoutMs` have passed.
template <typename Done> bool waitUntil(Clock& clock, int timeoutMs, Done done) {
    for (int waited = 0; !done(); waited += 20) {
        if (waited >= timeoutMs) {
            return false;
        }
        clock.wait(20);
    }
    return true;
}

} // namespace th::test
