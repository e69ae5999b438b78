#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

struct zip;

namespace th::course {

// A zip archive being written: files are added under a bare entry name and stored when the
// archive is committed. Dropping it without a commit leaves no archive behind.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Creates a new archive at `path`, replacing an older one there on commit.
    bool open(const QString& path);
    bool add(const QString& filePath, const QString& entryName);
    bool commit();
    void discard();
    const QString& error() const { return error_; }

private:
    zip* archive_ = nullptr;
    QString error_;
};

// A zip archive being read.
class ZipReader {
public:
    struct Entry {
        QString name;
        qint64 size = 0; // uncompressed
    };

    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Told how many more bytes were unpacked, as they are.
    using Unpacked = std::function<void(qint64 bytes)>;

    bool open(const QString& path);
    const QList<Entry>& entries() const { return entries_; }
    // Writes entry `index` to `destination`; false when the entry cannot be read whole (a damaged
    // archive), holds more than it claimed, or the file cannot be written. A partly written file
    // is removed.
    bool extract(int index, const QString& destination, const Unpacked& unpacked = {});
    const QString& error() const { return error_; }

private:
    zip* archive_ = nullptr;
    QList<Entry> entries_;
    QString error_;
};

} // namespace th::course
