/*
 * Fetches the server's version text and turns it into what the update panel shows, judging it by
 * equality and length alone.
 */
#include "settings/UpdateCheck.h"

#include "platform/Web.h"

namespace th {

namespace {
QString withoutTrailingSlash(QString server) {
    // A loop, since an address may end in several slashes: "host//" becomes "host", and the paths
    // appended later bring their own.
    while (server.endsWith(QLatin1Char('/'))) {
        server.chop(1);
    }
    return server;
}

UpdateStatus updateStatus(const QString& answer, const QString& releaseVersion) {
    // Equality comes before the length test, so a release version of more than nine characters
    // would still match. Versions are not ordered: against "2.4a", an older "2.3" also counts as
    // an update.
    if (answer == releaseVersion) {
        return {QStringLiteral("No Updates."), QStringLiteral("lime"), false};
    }
    if (answer.size() > 9) {
        return {QStringLiteral("Unable to Connect."), QStringLiteral("white"), false};
    }
    return {QStringLiteral("Update Available."), QStringLiteral("red"), true};
}

} // namespace

void checkForUpdate(Web& web, const QString& server, const QString& releaseVersion,
                    std::function<void(const UpdateStatus&)> done) {
    web.get(withoutTrailingSlash(server) + QStringLiteral("/THVersion.txt"),
            [releaseVersion, done = std::move(done)](const QString& answer) {
                done(updateStatus(answer, releaseVersion));
            });
}

QString updateDownloadAddress(const QString& server) {
    return withoutTrailingSlash(server) + QStringLiteral("/download.html");
}

} // namespace th
