#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <sys/uio.h>

#include <fcntl.h>
#include <unistd.h>

namespace th::textfile {

namespace {

// Qt opens no folder as a file.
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

// Writes every piece, in order, with as few calls as the system takes: 0, or the error.
int writeAll(int fd, const QList<QByteArray>& pieces) {
    std::vector<iovec> left;
    left.reserve(std::size_t(pieces.size()));
    for (const QByteArray& piece : pieces) {
        if (!piece.isEmpty()) {
            left.push_back({const_cast<char*>(piece.constData()), std::size_t(piece.size())});
        }
    }
    std::size_t next = 0;
    while (next < left.size()) {
        const int count = int(std::min<std::size_t>(left.size() - next, IOV_MAX));
        ssize_t n = ::writev(fd, left.data() + next, count);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : ENOSPC;
        }
        // A short write: on from where it stopped.
        while (n > 0 && std::size_t(n) >= left[next].iov_len) {
            n -= ssize_t(left[next].iov_len);
            ++next;
        }
        if (n > 0) {
            left[next].iov_base = static_cast<char*>(left[next].iov_base) + n;
            left[next].iov_len -= std::size_t(n);
        }
    }
    return 0;
}

} // namespace

QByteArray Pieces::joined() const {
    qsizetype size = 0;
    for (const QByteArray& piece : list) {
        size += piece.size();
    }
    QByteArray whole;
    whole.reserve(size);
    for (const QByteArray& piece : list) {
        whole += piece;
    }
    return whole;
}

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

Result<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failed{file.errorString()};
    }
    return splitLines(file.readAll());
}

Result<> writeBytes(const QString& path, const Pieces& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    const QString temporary = QStringLiteral("%1.%2").arg(path).arg(
        QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    const QByteArray name = QFile::encodeName(temporary);
    // Every step reports its failure: a write that runs out of room, a sync or a close that
    // meets a late write error all keep the old file, where a buffered writer would rename an
    // empty or short file over it.
    const auto failed = [](int reason) -> Result<> {
        return Failed{QString::fromLocal8Bit(std::strerror(reason))};
    };
    // The folder's owner gets the file as he would a new one (the mode follows the umask), or
    // with the mode of the file it replaces.
    const auto create = [&name] {
        return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    };
    int fd = create();
    // The folder is made only when it is missing: most writes replace a file where it stands.
    if (fd < 0 && errno == ENOENT && QDir().mkpath(folder)) {
        fd = create();
    }
    if (fd < 0) {
        return failed(errno);
    }
    const auto abandon = [&](int reason) {
        ::close(fd);
        ::unlink(name.constData());
        return failed(reason);
    };
    struct stat old {};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 07777) != 0) {
        return abandon(errno);
    }
    if (const int reason = writeAll(fd, bytes.list); reason != 0) {
        return abandon(reason);
    }
    // The file's bytes reach the disk before the rename.
    if (::fsync(fd) != 0) {
        return abandon(errno);
    }
    if (::close(fd) != 0) {
        const int reason = errno;
        ::unlink(name.constData());
        return failed(reason);
    }
    if (::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        const int reason = errno;
        ::unlink(name.constData());
        return failed(reason);
    }
    // The folder entry naming the new file must follow it there, or a power cut right after
    // could bring the old file back.
    if (!syncFolder(folder)) {
        return failed(errno);
    }
    return {};
}

QByteArray linesBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

Result<> writeLines(const QString& path, const QStringList& lines) {
    return writeBytes(path, linesBytes(lines));
}

QString writeFailure(const QString& path, const QString& reason) {
    return QStringLiteral("%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace th::textfile
