/*
 * Asks the system for a file's device, inode and size, by path or by open handle, and gives
 * nothing when the call fails.
 */
#include "core/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace th {

namespace {

FileIdentity identityOf(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size)};
}

} // namespace

std::optional<FileIdentity> fileIdentity(const QString& path) {
    struct stat st {};
    // A folder at this path counts as no file.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return identityOf(st);
}

std::optional<FileIdentity> fileIdentity(int handle) {
    struct stat st {};
    if (handle < 0 || ::fstat(handle, &st) != 0) {
        return std::nullopt;
    }
    return identityOf(st);
}

} // namespace th
