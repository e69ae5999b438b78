#pragma once

#include "core/Result.h"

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
    // Each fails with the library's reason.
    Result<> open(const QString& path);
    Result<> add(const QString& filePath, const QString& entryName);
    Result<> commit();
    void discard();

private:
    zip* archive_ = nullptr;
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

    // Fails with the library's reason.
    Result<> open(const QString& path);
    const QList<Entry>& entries() const { return entries_; }
    // Writes entry `index` to `destination`; fails when the entry cannot be read whole (a
    // damaged archive), holds more than it claimed, or the file cannot be written. A partly
    // written file is removed.
    Result<> extract(int index, const QString& destination, const Unpacked& unpacked = {});

private:
    zip* archive_ = nullptr;
    QList<Entry> entries_;
};

} // namespace th::course
