#include "monitor/LogTail.h"

namespace th {

bool LogTail::open(const QString& path) {
    file_.close();
    file_.setFileName(path);
    lastEndedWithCr_ = false;
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return false;
    }
    return file_.seek(file_.size());
}

QStringList LogTail::readNewLines() {
    QStringList lines;
    if (!file_.isOpen()) {
        return lines;
    }
    const qint64 size = file_.size();
    if (size < file_.pos()) {
        // The file was cut short behind our back: carry on from its new end.
        file_.seek(size);
    }
    const QByteArray bytes = file_.read(std::min(size - file_.pos(), maxBytesPerRead));
    if (bytes.isEmpty()) {
        return lines;
    }
    qsizetype start = 0;
    if (lastEndedWithCr_ && bytes.front() == '\n') {
        start = 1; // the LF of a CR LF split between two reads
    }
    const qsizetype n = bytes.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        lines << QString::fromLatin1(bytes.constData() + start,
                                     std::min(end - start, maxLineLength));
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    lastEndedWithCr_ = bytes.back() == '\r';
    return lines;
}

} // namespace th
