/*
 * Appends the simulated game's log lines and the record of typed lines, opening and closing the
 * file for each line so that nothing stays buffered between calls.
 */
#include "GameLogs.h"

#include <QFile>

namespace th::gamesim {

namespace {

void append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(bytes);
    }
}

} // namespace

void GameLogs::chat(const QString& line, const QDateTime& when) const {
    // Time and text go in with one arg() call, so a "%1" in the line survives.
    append(chat_, QStringLiteral("[%1] %2\r\n")
                      .arg(when.toString(QStringLiteral("HH:mm:ss")), line)
                      .toLatin1());
}

void GameLogs::client(const QString& text, const QDateTime& when) const {
    if (!client_.isEmpty()) {
        append(client_, QStringLiteral("%1 INFO %2\r\n")
                            .arg(when.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss:zzz")), text)
                            .toLatin1());
    }
}

// Unlike the logs, this record is UTF-8 with a bare line feed.
void appendLine(const QString& path, const QString& line) {
    if (!path.isEmpty()) {
        append(path, line.toUtf8() + '\n');
    }
}

} // namespace th::gamesim
