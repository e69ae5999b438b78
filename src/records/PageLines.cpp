/*
 * Cuts a page's text into lines and reads pieces out of them, with positions outside the text
 * answered by an empty string.
 */
#include "records/PageLines.h"

#include <algorithm>

namespace th {

// The first line starts with an added blank. A positive limit lets a line reach one character more
// than the limit: with limit 3, "abcdefgh" gives " abc", "defg" and "h". Zero or less means no
// limit.
QStringList splitPage(const QString& body, int lineLimit) {
    QStringList lines;
    QString line(QLatin1Char(' '));
    const qsizetype size = body.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = body.indexOf(QLatin1Char('\n'), pos);
        if (end < 0) {
            end = size;
        }
        while (pos < end) {
            if (lineLimit > 0 && line.size() > lineLimit) {
                lines.append(line);
                line.clear();
            }
            const qsizetype room = lineLimit > 0 ? lineLimit + 1 - line.size() : end - pos;
            const qsizetype take = std::min(room, end - pos);
            line.append(QStringView(body).mid(pos, take));
            pos += take;
        }
        if (end < size) {
            lines.append(line);
            line.clear();
            pos = end + 1;
        }
    }
    // Added even when empty, so a page ending in a newline has an empty last line.
    lines.append(line);
    return lines;
}

bool isShortPage(const QStringList& lines) {
    return lines.size() <= 22;
}

namespace page {

// Excludes the stop; without one the rest of the line is returned. A failed search's -1 may be
// passed as from.
QString upTo(const QString& line, qsizetype from, QChar stop) {
    if (from < 0 || from >= line.size()) {
        return {};
    }
    const qsizetype end = line.indexOf(stop, from);
    return line.mid(from, end < 0 ? -1 : end - from);
}

QString at(const QStringList& lines, qsizetype i) {
    return i >= 0 && i < lines.size() ? lines[i] : QString();
}

} // namespace page

} // namespace th
