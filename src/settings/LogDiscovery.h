#pragma once

#include "core/Context.h"

#include <QString>
#include <QStringList>

namespace th {

class Preferences;

// Finding the game's chat log folder and client log folder on this machine.

// The literal a Yohoho folder holds when no client log was found.
inline QString notFound() {
    return QStringLiteral("not found");
}

struct LogDiscovery {
    LogLocations logs;
    QString message; // for the log location panel; empty when everything was found
    // Beside the message: where each missing log was looked for and what the user can do.
    QString lookedFor;
    // False when the discovered locations could not be written to LogLoc.txt.
    bool stored = true;
};

// Folders the game's Linux installer and usual hand installs put the client in, first hit wins:
// ~/puzzlepirates (the installer's default), ~/.local/share/puzzlepirates, ~/games/puzzlepirates.
QStringList gameInstallFolders(const QString& home);

// Whether `folder` holds a client log: Yohoho.log of older clients or yohoho_<digits>.log of
// current ones (the name is matched without regard to case).
bool hasClientLog(const QString& folder);

// Discovery without LogLoc.txt: the chat log from the game's own preferences (its folder and the
// suffix after the pirate and ocean part), the client log from the first install folder holding
// one. The mode is "Automatic".
LogDiscovery discoverLogLocations(const Preferences& prefs, const QStringList& installFolders);

// Start-up's log locations: a manual LogLoc.txt is taken as it stands (nothing is discovered, no
// message); otherwise discovery runs and its result is written to LogLoc.txt.
LogDiscovery findLogLocations(const QString& logLocPath, const Preferences& prefs,
                              const QStringList& installFolders);

// The pirates that have a chat log in the folder: for each file <folder>*<suffix>, the part
// before the first "_". Duplicates differing only in case are listed once (the first kept).
QStringList piratesWithChatLogs(const LogLocations& logs);

// The ocean a chat log's file name gives (<Pirate>_<ocean><suffix>, the ocean being everything
// between the first "_" and the suffix), as `oceans` lists it; letter case does not count. Empty
// when the name gives none of them.
QString oceanOfChatLog(const QString& fileName, const QString& suffix, const QStringList& oceans);

// The ocean of the pirate's most recently written chat log in the chat log folder, as `oceans`
// lists it; empty when he has none on a listed ocean.
QString latestOceanOf(const LogLocations& logs, const QString& pirate, const QStringList& oceans);

// The chat log of a pirate on an ocean: <folder><pirate>_<ocean><suffix>. The game writes the
// ocean in lower case while the pickers show it capitalised, so an existing file whose name
// differs only in case is the one meant (the game's own platform compares names case-blind).
QString chatLogPath(const LogLocations& logs, const QString& pirate, const QString& ocean);

} // namespace th
