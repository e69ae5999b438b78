#pragma once

// What the fuzz targets share: the input as bytes, and as a file for readers that take a path.

#include <QByteArray>
#include <QDir>
#include <QFile>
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

} // namespace th::fuzz
