/*
 * Fetches a version text through Web and turns it into the three fields the update panel shows.
 */
#include "startup/UpdateCheck.h"

#include "platform/Web.h"

namespace th {

namespace {
QString withoutTrailingSlash(QString server) {
    while (server.endsWith(QLatin1Char('/'))) {
        server.chop(1);
    }
    return server;
}
} // namespace

UpdateStatus checkForUpdate(Web& web, const QString& server, const QString& releaseVersion) {
    const QString answer = web.get(withoutTrailingSlash(server) + QStringLiteral("/THVersion.txt"));
    // Equality is tested before length, so a release version of ten or more characters would still
    // be recognised as current.
    if (answer == releaseVersion) {
        return {QStringLiteral("No Updates."), QStringLiteral("lime"), false};
    }
    if (answer.size() > 9) {
        return {QStringLiteral("Unable to Connect."), QStringLiteral("white"), false};
    }
    return {QStringLiteral("Update Available."), QStringLiteral("red"), true};
}

QString updateDownloadAddress(const QString& server) {
    return withoutTrailingSlash(server) + QStringLiteral("/download.html");
}

} // namespace th
