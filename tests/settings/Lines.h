#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace th::test {

// The bytes of a CR LF text file holding `lines`.
inline QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

inline QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(TALLYHAND_TEST_DATA "/startup/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace th::test
