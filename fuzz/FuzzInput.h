#pragma once

// What the fuzz targets share: the input as bytes, and as a file for readers that take a path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace th::fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder kept for the whole run, for the files a reader is pointed at.
inline QString scratch() {
    static QTemporaryDir dir;
    return dir.path();
}

// Writes `content` as `relative` under the scratch folder (folders created) and returns its path.
inline QString asFile(const QString& relative, const QByteArray& content) {
    const QString path = scratch() + QLatin1Char('/') + relative;
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(content);
    }
    return path;
}

// Writes `bytes` to `path`, appended or replacing what it held (`mode` Append or Truncate).
inline void put(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | mode)) {
        file.write(bytes);
    }
}

// The input as a script of steps on files: each step a byte choosing what happens (its low three
// bits) and the bytes up to the next 0xff byte.
struct Step {
    int kind = 0;
    QByteArray bytes;
};

inline QList<Step> steps(const QByteArray& script) {
    QList<Step> out;
    for (qsizetype at = 0; at < script.size();) {
        qsizetype end = script.indexOf(char(0xff), at + 1);
        if (end < 0) {
            end = script.size();
        }
        out.append({script[at] & 7, script.mid(at + 1, end - at - 1)});
        at = end + 1;
    }
    return out;
}

} // namespace th::fuzz
