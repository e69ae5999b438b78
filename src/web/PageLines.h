#pragma once

#include <QString>
#include <QStringList>

namespace th {

// A web page as the readers walk it: split at every line feed, every other character (carriage
// return included) kept in its line. The first line starts with one blank. With `lineLimit` above
// 0 a line that has grown beyond that many characters is continued on a new line, so a page
// without line breaks never becomes one huge line. No window event runs meanwhile: the largest
// page taken (Web::maxPageBytes) splits in a few milliseconds.
QStringList splitPage(const QString& body, int lineLimit);

// A page of 22 lines or fewer is no page: an error text, "No Connect" or a cut-off answer.
bool isShortPage(const QStringList& lines);

namespace page {

// The text of `line` from index `from` up to (not including) the next `stop`, or to the end when
// there is none. An index beyond the line gives an empty text.
QString upTo(const QString& line, qsizetype from, QChar stop);

// Line `i`, or an empty text past either end (a cut-off page must not be read beyond its end).
QString at(const QStringList& lines, qsizetype i);

// The id of a link from index `from` (just after "target=", "crewid=" or "id="): up to the next
// "&" (the game's pages add "&classic=...") or double quote.
QString linkId(const QString& line, qsizetype from);
// The text of the link whose tag is open at index `from`: after the tag's ">" up to the next
// "<".
QString linkText(const QString& line, qsizetype from);
// The line as it reads on the page: its tags dropped, no-break spaces (the character or
// "&nbsp;") made blanks.
QString text(const QString& line);

} // namespace page

} // namespace th
