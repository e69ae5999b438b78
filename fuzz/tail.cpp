// The chat log tail: the input is a script of steps on a real file the tail follows. Each step is
// one byte choosing what happens and the bytes up to the next 0xff byte: append them, rewrite the
// file with them, replace it by another file, truncate it, or nothing; a read follows each step.
// Appended bytes must come out as exactly the lines they make, a line still unfinished at a read
// that finds nothing new ending there; every line stays bounded.
#include "FuzzInput.h"

#include "monitor/LogTail.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace {

// The lines `bytes` make, split as the tail splits them (CR LF, LF or a lone CR).
QStringList linesOf(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') {
            ++end;
        }
        lines << QString::fromLatin1(bytes.constData() + start,
                                     std::min(end - start, th::LogTail::maxLineLength));
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray script = th::fuzz::bytes(data, size);
    const QString path = th::fuzz::asFile(QStringLiteral("tail/chat.log"), "[18:59:59] old\r\n");
    const QString other = path + QStringLiteral(".new");
    th::LogTail tail;
    if (!tail.open(path)) {
        return 0;
    }
    QByteArray appended; // as the tail should have cut it into lines
    const auto unfinishedLineEnds = [&appended] {
        if (!appended.isEmpty() && !appended.endsWith('\r') && !appended.endsWith('\n')) {
            appended += '\n';
        }
    };
    bool onlyAppends = true;
    QStringList read;
    for (const auto& [kind, bytes] : th::fuzz::steps(script)) {
        switch (kind) {
        case 0:
        case 1:
        case 2:
            th::fuzz::put(path, bytes, QIODevice::Append);
            if (bytes.isEmpty()) {
                unfinishedLineEnds();
            }
            appended += bytes;
            break;
        case 3:
            th::fuzz::put(path, bytes, QIODevice::Truncate);
            onlyAppends = false;
            break;
        case 4:
            th::fuzz::put(other, bytes, QIODevice::Truncate);
            QFile::remove(path);
            QFile::rename(other, path);
            onlyAppends = false;
            break;
        case 5:
            QFile::resize(path, bytes.size() % 64);
            onlyAppends = false;
            break;
        default:
            unfinishedLineEnds();
            break;
        }
        for (const QString& line : tail.readNewLines()) {
            if (line.size() > th::LogTail::maxLineLength || line.contains(QLatin1Char('\r')) ||
                line.contains(QLatin1Char('\n'))) {
                std::abort();
            }
            read << line;
        }
    }
    // A read with nothing new hands out a line left unfinished.
    read << tail.readNewLines();
    unfinishedLineEnds();
    const QStringList expected = linesOf(appended);
    const bool overlong = std::any_of(expected.begin(), expected.end(), [](const QString& line) {
        return line.size() >= th::LogTail::maxLineLength;
    });
    if (onlyAppends && !overlong && appended.size() < th::LogTail::maxBytesPerRead &&
        read != expected) {
        std::abort();
    }
    tail.close();
    QFile::remove(path);
    return 0;
}
