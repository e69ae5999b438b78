#pragma once

#include "core/FileIdentity.h"
#include "monitor/LineSource.h"

#include <QByteArray>
#include <QFile>

namespace th {

// The pirate's chat log, read while the game keeps writing it. Each read takes what was appended
// since, split at CR LF, LF or a lone CR.
//
// It follows the file at its path, not the file it first opened: a new file there (the log rolled
// over, or replaced) is noticed at the next read, the rest of the old file is read, then the new
// one from its start; a file cut short or rewritten in place (the bytes just before the position
// are no longer those read) is read again from its start. A path with no file yet is tried again
// at every read. A line the game has not finished is held back for one read, so it comes out whole
// once its end is written; a line left unfinished for a whole read comes out as it stands.
//
// Bounds that keep one tick short whatever lands in the file: at most maxBytesPerRead bytes are
// taken per read (the rest waits for the next), and a line is cut after maxLineLength
// characters. Bytes are read as Latin-1, so binary garbage is just odd characters.
class LogTail final : public LineSource {
public:
    static constexpr qint64 maxBytesPerRead = 1 << 20;
    static constexpr qsizetype maxLineLength = 4096;

    // Follows the file at `path` from its end: lines written before are never read. False when
    // no file can be opened there yet.
    bool open(const QString& path);
    // Follows the marked file from where it ended then, so the lines written since are read
    // first; a file other than the marked one, or shorter than it was, from its start.
    bool open(const FileMark& mark);
    bool isOpen() const { return file_.isOpen(); }
    // Stops following.
    void close();

    QStringList readNewLines() override;

private:
    bool openAt(qint64 position);
    QByteArray take(qint64 budget);
    bool rewritten();
    void restart();
    void cut(const QByteArray& bytes, bool fileEnded, QStringList& lines);

    QString path_;
    QFile file_;
    FileIdentity identity_;
    QByteArray seen_;    // the last bytes read, just before the position
    QByteArray pending_; // an unfinished last line, held for one read
    bool lastEndedWithCr_ = false;
};

} // namespace th
