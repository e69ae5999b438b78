#pragma once

#include <QString>

namespace th {

// The program's version texts: the release the update server is compared with, and the version
// the window captions, the welcome line and the user agent show.
inline QString releaseVersion() {
    return QStringLiteral("2.4a");
}
inline QString betaVersion() {
    return QStringLiteral("2.5.BETA-1");
}
inline QString displayVersion() {
    return betaVersion().isEmpty() ? releaseVersion() : betaVersion();
}

} // namespace th
