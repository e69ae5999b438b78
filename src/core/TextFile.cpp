#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace th::textfile {

namespace {

// Qt opens no folder as a file; this is the one place that needs the system's own calls.
bool syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

QStringList splitLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            end = size;
        }
        qsizetype stop = end;
        if (stop > start && bytes[stop - 1] == '\r') {
            --stop;
        }
        lines.append(QString::fromLatin1(bytes.constData() + start, stop - start));
        start = end + 1;
    }
    return lines;
}

std::optional<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return splitLines(file.readAll());
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const auto failed = [&] {
        if (error) {
            *error = file.errorString();
        }
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return failed();
    }
    if (file.write(bytes) != bytes.size()) {
        const bool result = failed();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        return failed();
    }
    // The file's bytes reach the disk before the rename; the folder entry naming the new file
    // must follow it there, or a power cut right after could bring the old file back.
    return syncFolder(QFileInfo(path).absolutePath());
}

QByteArray linesBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    return writeBytes(path, linesBytes(lines), error);
}

QString writeFailure(const QString& path, const QString& reason) {
    return QStringLiteral("%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace th::textfile
