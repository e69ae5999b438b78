// The game client log watch over a real folder: the input is a script of steps, each a byte
// choosing what happens and the bytes up to the next 0xff byte: append them to the followed log,
// start a newer log with them, cut the followed log short, delete it, or nothing; a read follows
// each step. Appends to one log must come out as exactly its finished lines.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "crew/ClientLogFile.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray script = th::fuzz::bytes(data, size);
    const QString folder = th::fuzz::scratch() + QStringLiteral("/clientlog");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QString log = folder + QStringLiteral("/yohoho_1.log");
    th::fuzz::put(log, {}, QIODevice::Truncate);
    th::ClientLogFile watch;
    QByteArray appended;
    bool oneLog = true;
    QStringList read;
    int newer = 2;
    for (const auto& [kind, bytes] : th::fuzz::steps(script)) {
        switch (kind) {
        case 0:
        case 1:
        case 2:
            th::fuzz::put(log, bytes, QIODevice::Append);
            appended += bytes;
            break;
        case 3:
            log = folder + QStringLiteral("/Yohoho_%1.log").arg(newer++);
            th::fuzz::put(log, bytes, QIODevice::Truncate);
            oneLog = false;
            break;
        case 4:
            QFile::resize(log, bytes.size() % 32);
            oneLog = false;
            break;
        case 5:
            QFile::remove(log);
            oneLog = false;
            break;
        default:
            break;
        }
        if (const auto lines = watch.readNewLines(folder)) {
            for (const QString& line : *lines) {
                if (line.contains(QLatin1Char('\n'))) {
                    std::abort();
                }
                read << line;
            }
        }
    }
    // Only finished lines come out: up to the last LF.
    if (oneLog && read != th::textfile::splitLines(appended.left(appended.lastIndexOf('\n') + 1))) {
        std::abort();
    }
    return 0;
}
