#pragma once

#include <QString>

#include <optional>

namespace th {

// Which file a path names: a file replaced at the same path (a log rolled over, a new file
// renamed into its place) is another file, a file that grew or was cut short is the same.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;

    bool sameFile(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

// Nothing when no file is there.
std::optional<FileIdentity> fileIdentity(const QString& path);
// The file open on `handle` (QFile::handle()).
std::optional<FileIdentity> fileIdentity(int handle);

// Where a file ended at a moment: the chat log when the officer signed in, so the lines the game
// wrote while the pirate loaded are read later. Nothing in `file` when the file was not there.
struct FileMark {
    QString path;
    std::optional<FileIdentity> file;

    static FileMark of(const QString& path) { return {path, fileIdentity(path)}; }
};

} // namespace th
