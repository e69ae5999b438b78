/*
 * Tails the newest yohoho log in a folder. A read first lets chooseNewest move to another file if
 * one qualifies, then returns what lies between position_ and the last line break. name_,
 * chosenAt_, the open file and position_ describe the followed log together, so restart and a
 * switch set them as one.
 */
#include "crew/ClientLogFile.h"

#include "core/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace th {

void ClientLogFile::restart() {
    file_.close();
    name_ = QStringLiteral("none");
    chosenAt_ = 0;
    position_ = 0;
}

void ClientLogFile::chooseNewest(const QString& folder) {
    const QFileInfoList logs = QDir(folder).entryInfoList(
        {QStringLiteral("*.log")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    bool chosen = false;
    for (const QFileInfo& log : logs) {
        if (!log.fileName().startsWith(QLatin1String("yohoho"), Qt::CaseInsensitive)) {
            continue;
        }
        const qint64 written = log.lastModified().toMSecsSinceEpoch();
        // The running time makes the newest log win; the log already followed keeps growing
        // and is never chosen again.
        if (written > chosenAt_ && log.fileName() != name_) {
            name_ = log.fileName();
            chosenAt_ = written;
            chosen = true;
        }
    }
    if (chosen) {
        // QFile must be closed before it is given another file name.
        file_.close();
        file_.setFileName(QDir(folder).filePath(name_));
        file_.open(QIODevice::ReadOnly);
        position_ = 0;
    }
}

std::optional<QStringList> ClientLogFile::readNewLines(const QString& folder) {
    chooseNewest(folder);
    if (name_ == u"none" || !QFileInfo::exists(QDir(folder).filePath(name_)) || !file_.isOpen()) {
        return std::nullopt;
    }
    file_.seek(position_);
    const QByteArray bytes = file_.readAll();
    // For "ab\ncd" end is 3: "ab" is returned and "cd" is read again next time. Without a line
    // break end is 0 and position_ stays.
    const qsizetype end = bytes.lastIndexOf('\n') + 1;
    position_ += end;
    return textfile::splitLines(bytes.left(end));
}

} // namespace th
