/*
 * Renames an unreadable file to a time-stamped name beside it and words the notice, which takes an
 * empty kept name to mean that the rename failed.
 */
#include "core/DamagedFile.h"

#include <QFile>
#include <QFileInfo>

namespace th::damagedfile {

QString keepAside(const QString& path, const QDateTime& now) {
    const QString base =
        path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = base;
    // Two files kept within the same second must not collide: the second gets "-2", the third
    // "-3".
    for (int n = 2; QFileInfo::exists(kept); ++n) {
        kept = base + QStringLiteral("-%1").arg(n);
    }
    return QFile::rename(path, kept) ? kept : QString();
}

QString notice(const QString& path, const QString& kept, const QString& instead) {
    const QString name = QFileInfo(path).fileName();
    if (kept.isEmpty()) {
        return QStringLiteral("- %1 was damaged and could not be kept aside; %2 used instead.")
            .arg(name, instead);
    }
    return QStringLiteral("- %1 was damaged; it is kept as %2, and %3 used instead.")
        .arg(name, QFileInfo(kept).fileName(), instead);
}

} // namespace th::damagedfile
