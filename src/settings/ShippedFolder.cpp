/*
 * Locates the program folder installed beside the binary and brings a user's own folder up to its
 * set of files. Presence is judged by path alone, never by content. A newer shipped version of a
 * file therefore does not replace the user's copy, while a shipped file the user deleted comes
 * back at the next call.
 */
#include "settings/ShippedFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace th {

QString installedShippedFolder(const QString& applicationDir) {
    const QString shipped =
        QDir(applicationDir).absoluteFilePath(QStringLiteral("../share/tallyhand"));
    // Config.txt is the mark of a real program folder. cleanPath resolves the "..", so
    // "/usr/bin/../share/tallyhand" becomes "/usr/share/tallyhand".
    return QFileInfo(shipped + QStringLiteral("/Config.txt")).isFile() ? QDir::cleanPath(shipped)
                                                                       : QString();
}

QString userProgramFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tallyhand");
}

bool addMissingFiles(const QString& shipped, const QString& target) {
    const QDir from(shipped);
    bool ok = QDir().mkpath(target);
    QDirIterator it(shipped, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString copy = target + QLatin1Char('/') + from.relativeFilePath(source);
        if (QFileInfo::exists(copy)) {
            continue;
        }
        // The call stands before "&& ok" so that it runs even after an earlier failure: one bad
        // file does not stop the rest, but the result stays false.
        ok = QDir().mkpath(QFileInfo(copy).absolutePath()) && ok;
        // The shipped files are read-only; the user's copies must not be.
        ok = QFile::copy(source, copy) && ok;
        QFile::setPermissions(copy,
                              QFile::permissions(copy) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return ok;
}

} // namespace th
