#pragma once

#include <QString>

#include <functional>

namespace th {

class Web;

// What the update panel shows after asking the update server for its current version.
struct UpdateStatus {
    QString text;                 // "No Updates.", "Unable to Connect." or "Update Available."
    QString colour;               // "lime", "white" or "red"
    bool updateAvailable = false; // DOWNLOAD enabled and the panel shown
};

// Asks for <server>/THVersion.txt; `done` gets the status when the answer has come. Only a body
// equal to the release version means up to date; an answer longer than nine characters (an error
// page, "No Connect") counts as no answer; anything else, even the release version with a line
// break after it, is an update.
void checkForUpdate(Web& web, const QString& server, const QString& releaseVersion,
                    std::function<void(const UpdateStatus&)> done);

// Where DOWNLOAD sends the user: the installer page on the update server.
QString updateDownloadAddress(const QString& server);

} // namespace th
