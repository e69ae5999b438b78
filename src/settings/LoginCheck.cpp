/*
 * Judges a choice of pirate and ocean by the chat log it leads to, and words the outcome for the
 * user. checkLogin and missingLogHint both take the path from chatLogPath, so the hint names the
 * file the check looked for.
 */
#include "settings/LoginCheck.h"

#include "core/Names.h"
#include "settings/LogDiscovery.h"

#include <QFileInfo>

namespace th {

namespace {
// 750 hours are 31 days and 6 hours.
constexpr qint64 oldLogHours = 750;
}

LoginCheck checkLogin(const LogLocations& logs, const QString& pirate, const QString& ocean,
                      const QDateTime& now) {
    if (pirate.isEmpty() || ocean.isEmpty()) {
        return LoginCheck::MissingLog;
    }
    const QFileInfo log(chatLogPath(logs, pirate, ocean));
    if (!log.isFile()) {
        return LoginCheck::MissingLog;
    }
    // Counting from midnight makes the limit the same all day: on 10 September it is 9 August,
    // 18:00, clock changes aside. A log written exactly at the limit still passes.
    const QDateTime startOfToday = now.date().startOfDay();
    if (log.lastModified() < startOfToday.addSecs(-oldLogHours * 3600)) {
        return LoginCheck::OldLog;
    }
    return LoginCheck::Ready;
}

QString loginMessage(LoginCheck check) {
    switch (check) {
    case LoginCheck::MissingLog:
        return QStringLiteral(
            "Unable to locate your chat log for this pirate. Please check that chat logging is "
            "enabled in Puzzle Pirates and that your file location settings are correct in "
            "Tallyhand.");
    case LoginCheck::OldLog:
        return QStringLiteral(
            "The chat log for this pirate is more than a month old. This may indicate Tallyhand "
            "is connected to an out of date log file. Press the help button below for "
            "information or continue to run with the current log file settings.");
    case LoginCheck::Ready:
        // Ready needs no message and falls out to the empty string.
        break;
    }
    return {};
}

QString missingLogHint(const LogLocations& logs, const QString& pirate, const QString& ocean) {
    // Without both names there is no file to point to, so the hint asks for the choice first.
    if (pirate.isEmpty() || ocean.isEmpty()) {
        return QStringLiteral("Choose a pirate and an ocean first; the pirates listed are those "
                              "with a chat log in %1.")
            .arg(logs.chatLogFolder.isEmpty() ? QStringLiteral("the chat log folder")
                                              : logs.chatLogFolder);
    }
    return QStringLiteral("Tallyhand looked for %1. Sign in to the game with this pirate on this "
                          "ocean once with chat logging on, or set the chat log folder with the "
                          "log location button.")
        .arg(chatLogPath(logs, pirate, ocean));
}

PirateIdentity identityFor(const QString& pirate, const QString& ocean) {
    // Only the pirate's name is normalised; the ocean is passed on as given.
    return {normaliseName(pirate), ocean};
}

} // namespace th
