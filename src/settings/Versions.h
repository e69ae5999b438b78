#pragma once

#include <QString>

// The one version of the program and every tool, set here only: the release the update server is
// compared with, and the beta (empty for a release). CMakeLists.txt reads these two lines for
// the package's version.
#define TALLYHAND_RELEASE_VERSION "2.4a"
#define TALLYHAND_BETA_VERSION "2.5.BETA-1"

namespace th {

// The program's version texts: the release the update server is compared with, and the version
// the window captions, the welcome line and the user agent show.
inline QString releaseVersion() {
    return QStringLiteral(TALLYHAND_RELEASE_VERSION);
}
inline QString betaVersion() {
    return QStringLiteral(TALLYHAND_BETA_VERSION);
}
inline QString displayVersion() {
    return betaVersion().isEmpty() ? releaseVersion() : betaVersion();
}

} // namespace th
