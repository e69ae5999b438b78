#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace th::songbook {

// One line of the sing-along song as stored: "[" + three-digit second + "]", the singer parts
// ("1:3-" parts 1 and 3), then the words.
struct SongLine {
    int second = 0; // due this many seconds after the music started
    QList<int> parts;
    QString text;
};

constexpr int songLineCount = 44;

// The song, 44 lines in the order they are sung; its music is "flash.mid" in Sounds.
QStringList songLines();
SongLine parseSongLine(const QString& line);

// The yarns: line 0 the number of yarns in three digits; then each yarn as a header
// "<<NNN>>", its lines, and an empty line.
QStringList yarnLines();

} // namespace th::songbook
