#include "core/KeptLines.h"

#include "core/TextFile.h"

namespace th {

namespace {

// The same string, not only the same text: the same data, so the same bytes once encoded.
bool sameString(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

// A line's share of the file: each character one byte, then CR LF.
qsizetype lineBytes(const QString& line) {
    return line.size() + 2;
}

} // namespace

QByteArray KeptLines::bytes(const QStringList& lines) {
    const qsizetype n = lines.size();
    const qsizetype m = lines_.size();
    qsizetype head = 0;
    qsizetype headBytes = 0;
    while (head < n && head < m && sameString(lines[head], lines_[head])) {
        headBytes += lineBytes(lines[head]);
        ++head;
    }
    qsizetype tail = 0;
    qsizetype tailBytes = 0;
    while (tail < n - head && tail < m - head &&
           sameString(lines[n - 1 - tail], lines_[m - 1 - tail])) {
        tailBytes += lineBytes(lines[n - 1 - tail]);
        ++tail;
    }
    QByteArray made;
    made.reserve(headBytes + tailBytes);
    made.append(bytes_.constData(), headBytes);
    made += textfile::linesBytes(lines.mid(head, n - head - tail));
    made.append(bytes_.constData() + bytes_.size() - tailBytes, tailBytes);
    lines_ = lines;
    bytes_ = made;
    return made;
}

} // namespace th
