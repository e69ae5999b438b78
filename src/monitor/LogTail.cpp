/*
 * Turns the bytes appended to a growing file into lines, one bounded read at a time. Both open
 * calls choose a start position for openAt; after that, each readNewLines compares the file at the
 * path with the open one, checks for a rewrite and passes the bytes from take to cut. The file
 * position, seen_, pending_ and lastEndedWithCr_ describe one file together, so restart clears the
 * last three whenever reading starts over.
 */
#include "monitor/LogTail.h"

namespace th {

namespace {

// How many of the bytes read last are kept to tell a rewrite from an append.
constexpr qsizetype seenLength = 64;

} // namespace

bool LogTail::open(const QString& path) {
    close();
    path_ = path;
    const std::optional<FileIdentity> now = fileIdentity(path);
    // On failure path_ stays set, so a later readNewLines can still open the file, then from its
    // start.
    return now && openAt(now->size);
}

bool LogTail::open(const FileMark& mark) {
    close();
    path_ = mark.path;
    const std::optional<FileIdentity> now = fileIdentity(mark.path);
    if (!now) {
        return false;
    }
    const bool same = mark.file && mark.file->sameFile(*now) && mark.file->size <= now->size;
    return openAt(same ? mark.file->size : 0);
}

void LogTail::close() {
    file_.close();
    path_.clear();
    restart();
}

void LogTail::restart() {
    seen_.clear();
    pending_.clear();
    lastEndedWithCr_ = false;
}

bool LogTail::openAt(qint64 position) {
    file_.close();
    restart();
    file_.setFileName(path_);
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return false;
    }
    // Asked of the open handle, not of the path, where another file may have appeared meanwhile.
    const std::optional<FileIdentity> opened = fileIdentity(file_.handle());
    if (!opened) {
        file_.close();
        return false;
    }
    identity_ = *opened;
    const qint64 from = std::min(position, opened->size);
    const qint64 before = std::min<qint64>(from, seenLength);
    if (!file_.seek(from - before)) {
        file_.close();
        return false;
    }
    // Primed from the file so that rewritten() has bytes to compare before the first take.
    seen_ = file_.read(before);
    return file_.seek(from);
}

QByteArray LogTail::take(qint64 budget) {
    const qint64 left = std::max<qint64>(0, file_.size() - file_.pos());
    QByteArray bytes = file_.read(std::min(left, budget));
    seen_ = (seen_ + bytes).right(seenLength);
    return bytes;
}

bool LogTail::rewritten() {
    const qint64 position = file_.pos();
    if (file_.size() < position) {
        return true;
    }
    if (seen_.isEmpty()) {
        return false;
    }
    const bool moved = !file_.seek(position - seen_.size()) || file_.read(seen_.size()) != seen_;
    file_.seek(position);
    return moved;
}

QStringList LogTail::readNewLines() {
    QStringList lines;
    if (path_.isEmpty() || (!file_.isOpen() && !openAt(0))) {
        return lines;
    }
    const std::optional<FileIdentity> atPath = fileIdentity(path_);
    if (atPath && !atPath->sameFile(identity_)) {
        // Another file at the path: the old one's last lines first, then the new one.
        const QByteArray rest = take(maxBytesPerRead);
        // While more than one read's worth is left, the old file stays open and the next call goes
        // on with it.
        const bool drained = file_.pos() >= file_.size();
        cut(rest, drained, lines);
        if (drained && openAt(0)) {
            // Both files share one budget: after 300,000 bytes of the old one, 748,576 are left
            // for the new.
            cut(take(maxBytesPerRead - rest.size()), false, lines);
        }
        return lines;
    }
    if (rewritten()) {
        cut({}, true, lines); // what was held belongs to the file as it was
        file_.seek(0);
        restart();
    }
    cut(take(maxBytesPerRead), false, lines);
    return lines;
}

void LogTail::cut(const QByteArray& bytes, bool fileEnded, QStringList& lines) {
    const QByteArray data = std::exchange(pending_, {}) + bytes;
    qsizetype start = 0;
    if (lastEndedWithCr_ && data.startsWith('\n')) {
        start = 1; // the LF of a CR LF split between two reads
    }
    // An empty read keeps the flag, so an LF that arrives some reads after its CR is still
    // skipped.
    if (!bytes.isEmpty()) {
        lastEndedWithCr_ = bytes.back() == '\r';
    }
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\r' && data[end] != '\n') {
            ++end;
        }
        // Only a read that brought bytes holds a tail back: "Hel" waits, then "lo" and an LF make
        // "Hello", but an empty read releases "Hel" as it is.
        if (end == n && !fileEnded && !bytes.isEmpty() && end - start <= maxLineLength) {
            // Still being written: it comes out whole at a later read.
            pending_ = data.mid(start);
            return;
        }
        lines << QString::fromLatin1(data.constData() + start,
                                     std::min(end - start, maxLineLength));
        if (end < n && data[end] == '\r' && end + 1 < n && data[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
}

} // namespace th
