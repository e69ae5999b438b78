/*
 * Works out where the game's logs lie and converts between chat log file names and their pirate
 * and ocean. findLogLocations starts it: a manual file settles the matter, otherwise
 * discoverLogLocations splits the path from the preferences, searches the install folders for a
 * client log, and the outcome is stored. The other functions work on the resulting LogLocations,
 * in which the folder ends with a slash and the suffix starts with an underscore when discovery
 * filled them, so that names and paths are formed by plain joining.
 */
#include "settings/LogDiscovery.h"

#include "platform/Preferences.h"
#include "settings/LogLocFile.h"

#include <QDir>
#include <QFileInfo>

namespace th {

namespace {

// The game's preferences hold the chat log file the user picked, e.g. /home/bob/logs/chat.log;
// the game then writes /home/bob/logs/Bob_emerald_chat.log for each pirate and ocean.
bool takeChatLog(const QString& chatLog, LogLocations& logs) {
    const qsizetype slash = chatLog.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return false;
    }
    // For /home/bob/logs/chat.log the folder is "/home/bob/logs/", slash included, and the suffix
    // "_chat.log". chatLogPath joins them as they are and relies on that slash.
    const QString folder = chatLog.left(slash + 1);
    if (!QFileInfo(folder).isDir()) {
        return false;
    }
    // Set only once the folder is known to exist, so a false return leaves logs untouched.
    logs.chatLogFolder = folder;
    logs.chatLogSuffix = QLatin1Char('_') + chatLog.mid(slash + 1);
    return true;
}

} // namespace

QStringList gameInstallFolders(const QString& home) {
    return {home + QStringLiteral("/puzzlepirates"),
            home + QStringLiteral("/.local/share/puzzlepirates"),
            home + QStringLiteral("/games/puzzlepirates")};
}

bool hasClientLog(const QString& folder) {
    // Case-blind, so "Yohoho*.log" also covers the current clients' yohoho_<digits>.log.
    return !QDir(folder)
                .entryList({QStringLiteral("Yohoho*.log")}, QDir::Files | QDir::Readable)
                .isEmpty();
}

LogDiscovery discoverLogLocations(const Preferences& prefs, const QStringList& installFolders) {
    LogDiscovery found;
    const QString chatLog = prefs.gameChatLog();
    // A path shorter than two characters counts as not set; the same test below chooses the
    // explanation.
    if (chatLog.size() < 2 || !takeChatLog(chatLog, found.logs)) {
        found.message = QStringLiteral(
            "Unable to locate your chat logs. Please specify the location manually.");
        found.lookedFor =
            (chatLog.size() < 2
                 ? QStringLiteral("No chat log is set in %1 (key chat_log).")
                       .arg(prefs.gameChatLogSource())
                 : QStringLiteral("The chat log set in %1 is %2; its folder does not exist.")
                       .arg(prefs.gameChatLogSource(), chatLog)) +
            QStringLiteral(" Switch on chat logging in the game (Options, Chat, Chat Logging) "
                           "or pick one of your chat logs with the first \"...\" button.");
    }

    found.logs.yohohoFolder = notFound();
    for (const QString& folder : installFolders) {
        if (hasClientLog(folder)) {
            found.logs.yohohoFolder = folder;
            break;
        }
    }
    if (found.logs.yohohoFolder == notFound()) {
        // A message already present means the chat log is missing too, so it is replaced by one
        // naming both. lookedFor is extended instead, which keeps one line for each missing log.
        found.message =
            found.message.isEmpty()
                ? QStringLiteral("Unable to locate your Yohoho log file. Please enter the "
                                 "location manually.")
                : QStringLiteral("Unable to locate your chat logs or Yohoho log. Please specify "
                                 "both manually.");
        found.lookedFor += (found.lookedFor.isEmpty() ? QString() : QStringLiteral("\n")) +
                           QStringLiteral("No Yohoho.log or yohoho_<digits>.log in %1. Pick the "
                                          "game's log with the second \"...\" button, or tick "
                                          "\"Disable Yohoho.log Parsing\".")
                               .arg(installFolders.join(QStringLiteral(", ")));
    }
    return found;
}

LogDiscovery findLogLocations(const QString& logLocPath, const Preferences& prefs,
                              const QStringList& installFolders) {
    if (auto manual = readManualLogLocations(logLocPath)) {
        // stored keeps its initial true, since nothing had to be written.
        return {*manual, QString(), QString()};
    }
    LogDiscovery found = discoverLogLocations(prefs, installFolders);
    // Only this copy is changed: the returned locations keep the "not found" literal, which
    // gameLaunch tests for.
    LogLocations stored = found.logs;
    if (stored.yohohoFolder == notFound()) {
        stored.yohohoFolder.clear(); // nothing found is stored as an empty line
    }
    // A failed write does not discard the discovery; the caller still gets the locations and
    // learns of the failure from this flag.
    found.stored = bool(writeLogLocations(logLocPath, stored));
    return found;
}

QStringList piratesWithChatLogs(const LogLocations& logs) {
    QStringList pirates;
    if (logs.chatLogFolder.isEmpty()) {
        return pirates;
    }
    const QStringList files = QDir(logs.chatLogFolder)
                                  .entryList({QLatin1Char('*') + logs.chatLogSuffix},
                                             QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString& file : files) {
        // "Bob_emerald_chat.log" with the suffix "_chat.log" leaves "Bob_emerald", and the part
        // before the underscore is "Bob". A file named just like the suffix leaves nothing and is
        // skipped below.
        const QString stem = file.left(file.size() - logs.chatLogSuffix.size());
        const QString pirate = stem.section(QLatin1Char('_'), 0, 0);
        if (!pirate.isEmpty() && !pirates.contains(pirate, Qt::CaseInsensitive)) {
            pirates << pirate;
        }
    }
    return pirates;
}

QString oceanOfChatLog(const QString& fileName, const QString& suffix, const QStringList& oceans) {
    if (!fileName.endsWith(suffix, Qt::CaseInsensitive)) {
        return {};
    }
    const QString stem = fileName.left(fileName.size() - suffix.size());
    const qsizetype underscore = stem.indexOf(QLatin1Char('_'));
    if (underscore < 0) {
        return {};
    }
    const QString ocean = stem.mid(underscore + 1);
    for (const QString& listed : oceans) {
        if (listed.compare(ocean, Qt::CaseInsensitive) == 0) {
            // The list's spelling is returned, not the file's: "emerald" in the name gives
            // "Emerald" when the list has it so.
            return listed;
        }
    }
    return {};
}

QString latestOceanOf(const LogLocations& logs, const QString& pirate, const QStringList& oceans) {
    if (logs.chatLogFolder.isEmpty() || pirate.isEmpty()) {
        return {};
    }
    // Newest first; the name filter is case-blind, as the pirate list is.
    const QFileInfoList files =
        QDir(logs.chatLogFolder)
            .entryInfoList({pirate + QLatin1Char('_') + QLatin1Char('*') + logs.chatLogSuffix},
                           QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString ocean = oceanOfChatLog(file.fileName(), logs.chatLogSuffix, oceans);
        // A newer log on an unlisted ocean does not end the search; the next older one is tried.
        if (!ocean.isEmpty()) {
            return ocean;
        }
    }
    return {};
}

QString chatLogPath(const LogLocations& logs, const QString& pirate, const QString& ocean) {
    const QString name = pirate + QLatin1Char('_') + ocean + logs.chatLogSuffix;
    const QString exact = logs.chatLogFolder + name;
    // An exact name wins without listing the folder. The empty folder must stop here, because QDir
    // takes an empty path as the working directory.
    if (logs.chatLogFolder.isEmpty() || QFileInfo::exists(exact)) {
        return exact;
    }
    const QStringList files = QDir(logs.chatLogFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Files come in name order, so among several that differ only in case the first is taken.
        if (file.compare(name, Qt::CaseInsensitive) == 0) {
            return logs.chatLogFolder + file;
        }
    }
    // The expected path is returned even though no such file was found, so callers must test it;
    // checkLogin does, and missingLogHint shows it to the user.
    return exact;
}

} // namespace th
