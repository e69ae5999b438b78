#pragma once

#include "platform/WindowSystem.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace th::test {

// The game simulator run as a child process for one test; its window is up once started()
// returns true, and it is ended with the object.
class GameSimProcess {
public:
    GameSimProcess(const QString& pirate, const QString& ocean, const QString& folder,
                   const QStringList& extra = {});
    ~GameSimProcess();

    // Waits (event loop running) until the window titled `title` exists.
    WindowId waitForWindow(WindowSystem& windows, const QString& title);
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

// Lets the test's own event loop run for `ms` milliseconds.
inline void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits (event loop running) until `done` or about `timeoutMs` have passed.
template <typename Done> bool waitUntil(int timeoutMs, Done done) {
    for (int waited = 0; !done(); waited += 20) {
        if (waited >= timeoutMs) {
            return false;
        }
        pause(20);
    }
    return true;
}

} // namespace th::test
