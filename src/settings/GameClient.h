#pragma once

#include "platform/WindowSystem.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace th {

class Shell;

// The running game client's window: the last top-level window (topmost first) whose title holds
// "Puzzle Pirates" (any case) and whose class is the client's Java frame; 0 when none.
WindowId findGameClientWindow(const WindowSystem& windows);

// How the game is started from its install folder: the Java runtime on the client's launcher
// jar, "-jar getdown-dop.jar .", in the install folder.
struct GameLaunch {
    QString program;
    QStringList arguments;
    QString workingFolder;
};

// The launch for a client installed in `yohohoFolder`: the runtime bundled in <folder>/java when
// there is one, else `systemJava`. Nothing when the folder is unknown, holds no launcher jar, or
// no runtime is at hand.
std::optional<GameLaunch> gameLaunch(const QString& yohohoFolder, const QString& systemJava);

// Starts the game when no client window is open, "Open Puzzle Pirates on Start Up" is on and a
// launch is possible. True when it was started.
bool launchGameIfAsked(bool openOnStartUp, const WindowSystem& windows, Shell& shell,
                       const QString& yohohoFolder, const QString& systemJava);

} // namespace th
