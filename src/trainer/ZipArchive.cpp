/*
 * Writes and reads zip archives through libzip, handing back the library's own error text when one
 * of its calls fails. A writer goes through open, add and commit; libzip reads the added files
 * only while it closes the archive, so they must stay on disk until commit returns. A reader lists
 * the names and claimed sizes on open, and extract relies on that list for its index and its size
 * limit.
 */
#include "trainer/ZipArchive.h"

#include <QFile>

#include <zip.h>

namespace th::course {

namespace {

Failed<QString> archiveError(zip* archive) {
    return {QString::fromLocal8Bit(zip_strerror(archive))};
}

// A failed zip_open leaves no archive to ask for the reason, only a code, so the text comes from a
// temporary zip_error_t and is copied before that is released.
Result<zip*> openArchive(const QString& path, int flags) {
    int code = 0;
    zip* archive = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        QString reason = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        return Failed{reason};
    }
    return archive;
}

} // namespace

ZipWriter::ZipWriter() = default;

ZipWriter::~ZipWriter() {
    discard();
}

Result<> ZipWriter::open(const QString& path) {
    // A writer opened again first drops its uncommitted archive, or that handle would be lost.
    discard();
    const Result<zip*> opened = openArchive(path, ZIP_CREATE | ZIP_TRUNCATE);
    if (!opened) {
        return Failed{opened.reason()};
    }
    archive_ = *opened;
    return {};
}

Result<> ZipWriter::add(const QString& filePath, const QString& entryName) {
    // Offset 0, length -1: the whole file.
    zip_source_t* source =
        zip_source_file(archive_, QFile::encodeName(filePath).constData(), 0, -1);
    if (!source) {
        return archiveError(archive_);
    }
    // A successful add hands the source to the archive; after a failed one it is still ours and
    // must be freed. Adding the same entry name twice keeps the later file.
    if (zip_file_add(archive_, entryName.toUtf8().constData(), source,
                     ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        Failed<QString> failed = archiveError(archive_);
        zip_source_free(source);
        return failed;
    }
    return {};
}

Result<> ZipWriter::commit() {
    // The files are read and the archive written here. On failure the handle stays open, so its
    // reason is read before discard() frees it.
    if (zip_close(archive_) < 0) {
        Failed<QString> failed = archiveError(archive_);
        discard();
        return failed;
    }
    // zip_close has freed the handle; clearing it keeps the destructor from discarding it again.
    archive_ = nullptr;
    return {};
}

void ZipWriter::discard() {
    if (archive_) {
        zip_discard(archive_);
        archive_ = nullptr;
    }
}

ZipReader::ZipReader() = default;

ZipReader::~ZipReader() {
    if (archive_) {
        zip_discard(archive_);
    }
}

Result<> ZipReader::open(const QString& path) {
    const Result<zip*> opened = openArchive(path, ZIP_RDONLY | ZIP_CHECKCONS);
    if (!opened) {
        return Failed{opened.reason()};
    }
    archive_ = *opened;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive_, zip_uint64_t(i), 0, &st) < 0) {
            return archiveError(archive_);
        }
        // One entry is appended for each index in order, so entries_[i] describes archive entry i,
        // as extract() needs.
        entries_.append({QString::fromUtf8(st.name), qint64(st.size)});
    }
    return {};
}

Result<> ZipReader::extract(int index, const QString& destination, const Unpacked& unpacked) {
    zip_file_t* entry = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!entry) {
        return archiveError(archive_);
    }
    QFile out(destination);
    bool ok = out.open(QIODevice::WriteOnly);
    QString reason;
    qint64 total = 0;
    char buffer[16384];
    while (ok) {
        const zip_int64_t n = zip_fread(entry, buffer, sizeof buffer);
        if (n < 0) {
            reason = QString::fromLocal8Bit(zip_file_strerror(entry));
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            // Counted before the write: for a claim of 20000 bytes, a first block of 16384 is
            // written, but a second one bringing the total to 20001 fails without being written.
            total += n;
            // Never write more than the entry claimed to hold.
            ok = total <= entries_[index].size && out.write(buffer, n) == n;
            if (ok && unpacked) {
                unpacked(n);
            }
        }
    }
    zip_fclose(entry);
    // A disk that fills shows at the last flush.
    ok = ok && out.flush();
    out.close();
    if (!ok) {
        QFile::remove(destination);
        // Only a failed read sets a reason; a failed open, write or flush and an oversized entry
        // get the general text.
        return Failed{reason.isEmpty() ? QStringLiteral("could not write %1").arg(destination)
                                       : reason};
    }
    return {};
}

} // namespace th::course
