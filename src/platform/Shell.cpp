/*
 * Decides by scheme whether an address may be opened: web addresses need a host, mail addresses
 * pass as they are, and local files must lie inside the program folder.
 */
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>

namespace th {

bool isOpenableAddress(const QUrl& address, const QString& programFolder) {
    if (!address.isValid()) {
        return false;
    }
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return !address.host().isEmpty();
    }
    if (scheme == QLatin1String("mailto")) {
        return true;
    }
    if (!address.isLocalFile() || programFolder.isEmpty()) {
        return false;
    }
    // Compare resolved paths so "..", symbolic links and doubled slashes cannot lead outside.
    const QString root = QFileInfo(programFolder).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so a missing page is refused.
    const QString target = QFileInfo(address.toLocalFile()).canonicalFilePath();
    // The added slash keeps a root of /opt/app from matching /opt/app2/page.html.
    return !root.isEmpty() && !target.isEmpty() && target.startsWith(root + QLatin1Char('/'));
}

} // namespace th
