/*
 * Cuts a page body into lines and picks names, ids and visible text out of them by plain character
 * search, without building a document tree. The crew and stats readers first split the body, then
 * pass single lines to the helpers in the page namespace. The helpers keep no state between calls,
 * so a tag that runs over a line break is not recognised as one.
 */
#include "web/PageLines.h"

#include <algorithm>

namespace th {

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
            // At least 1 here, since a line over the limit was just flushed, so the loop always
            // advances. With limit 3, "abcdef" gives " abc" and "def": a line breaks at four
            // characters.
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
    // Appended even when empty: "ab\n" gives " ab" and "", and an empty body gives one line
    // holding a blank.
    lines.append(line);
    return lines;
}

bool isShortPage(const QStringList& lines) {
    return lines.size() <= 22;
}

namespace page {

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

QString linkId(const QString& line, qsizetype from) {
    qsizetype end = std::max<qsizetype>(from, 0);
    while (end < line.size() && line[end] != QLatin1Char('&') && line[end] != QLatin1Char('"')) {
        ++end;
    }
    return line.mid(from, end - from);
}

QString linkText(const QString& line, qsizetype from) {
    const qsizetype close = line.indexOf(QLatin1Char('>'), from);
    return close < 0 ? QString() : upTo(line, close + 1, QLatin1Char('<'));
}

QString text(const QString& line) {
    QString shown;
    bool inTag = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('<')) {
            inTag = true;
        } else if (c == QLatin1Char('>')) {
            inTag = false;
        } else if (!inTag) {
            // A no-break space becomes a blank so that trimming and comparing see ordinary text.
            shown += c == QChar(0xa0) ? QLatin1Char(' ') : c;
        }
    }
    return shown.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
}

} // namespace page

} // namespace th
