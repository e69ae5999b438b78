#pragma once

#include "monitor/LineSource.h"

#include <QFile>

namespace th {

// The pirate's chat log, read while the game keeps writing it. Opened at its end, so lines
// written before are never read; each read takes what was appended since, split at CR LF, LF or
// a lone CR. A line the game has not finished yet comes out as a line of its own and its rest
// as another line on a later read, as the game's own log reader always did.
//
// Bounds that keep one tick short whatever lands in the file: at most maxBytesPerRead bytes are
// taken per read (the rest waits for the next), and a line is cut after maxLineLength
// characters. Bytes are read as Latin-1, so binary garbage is just odd characters.
class LogTail final : public LineSource {
public:
    static constexpr qint64 maxBytesPerRead = 1 << 20;
    static constexpr qsizetype maxLineLength = 4096;

    // False when the file cannot be opened.
    bool open(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    void close() { file_.close(); }

    QStringList readNewLines() override;

private:
    QFile file_;
    bool lastEndedWithCr_ = false;
};

} // namespace th
