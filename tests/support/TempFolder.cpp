/*
 * Reads and writes files by their path relative to the temporary folder. A file that can't be
 * opened reads as empty bytes, so use exists() to tell a missing file from an empty one.
 */
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace th::test {

void TempFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    // QFile does not create missing folders, so this has to come before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(bytes);
    }
}

QByteArray TempFolder::read(const QString& relative) const {
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempFolder::exists(const QString& relative) const {
    return QFileInfo::exists(file(relative));
}

} // namespace th::test
