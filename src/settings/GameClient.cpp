#include "settings/GameClient.h"

#include "platform/Shell.h"
#include "settings/LogDiscovery.h"

#include <QFileInfo>

namespace th {

namespace {

// The client's frame class as Windows reported it, and the classes Java frames carry under X11
// (WM_CLASS uses "-" where the Java class name has "."). The first window on the desktop is only
// taken with the client's own frame class.
bool isClientFrameClass(const QString& className, bool firstWindow) {
    const QString name = className.toLower().replace(QLatin1Char('-'), QLatin1Char('.'));
    if (name == QLatin1String("com.threerings.media.managedjframe")) {
        return true;
    }
    return !firstWindow && (name == QLatin1String("sunawtframe") ||
                            name == QLatin1String("sun.awt.x11.xframepeer"));
}

} // namespace

WindowId findGameClientWindow(const WindowSystem& windows) {
    WindowId found = 0;
    bool first = true;
    for (const WindowInfo& w : windows.topLevelWindows()) {
        if (w.title.contains(QLatin1String("Puzzle Pirates"), Qt::CaseInsensitive) &&
            isClientFrameClass(w.className, first)) {
            found = w.id;
        }
        first = false;
    }
    return found;
}

std::optional<GameLaunch> gameLaunch(const QString& yohohoFolder, const QString& systemJava) {
    if (yohohoFolder.isEmpty() || yohohoFolder == notFound() ||
        !QFileInfo(yohohoFolder + QStringLiteral("/getdown-dop.jar")).isFile()) {
        return std::nullopt;
    }
    const QFileInfo bundled(yohohoFolder + QStringLiteral("/java/bin/java"));
    const QString java = bundled.isExecutable() ? bundled.absoluteFilePath() : systemJava;
    if (java.isEmpty()) {
        return std::nullopt;
    }
    return GameLaunch{
        java,
        {QStringLiteral("-jar"), QStringLiteral("getdown-dop.jar"), QStringLiteral(".")},
        yohohoFolder};
}

bool launchGameIfAsked(bool openOnStartUp, const WindowSystem& windows, Shell& shell,
                       const QString& yohohoFolder, const QString& systemJava) {
    if (!openOnStartUp || findGameClientWindow(windows) != 0) {
        return false;
    }
    const auto launch = gameLaunch(yohohoFolder, systemJava);
    return launch && shell.startProgram(launch->program, launch->arguments, launch->workingFolder);
}

} // namespace th
