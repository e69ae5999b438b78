#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace th {

class PatternTable;

// What a language file misses in a chat log: the chat lines that no slot of the file matches
// (so no handler and no channel takes them), grouped by their shape, and the slots that never
// matched a line. Fed one line at a time, so a log of any size is read in bounded memory: at
// most maxShapes shapes are kept, later new shapes are only counted.
class LanguageCheck {
public:
    static constexpr qsizetype maxShapes = 10000;

    struct Shape {
        QString shape; // the line's body with names, numbers and quoted text replaced
        qint64 count = 0;
        QString example; // the first line of that shape, as the log has it
    };

    explicit LanguageCheck(const PatternTable& patterns);

    // One line of the chat log, without its line end.
    void addLine(const QString& raw);

    // The shapes, most frequent first (the first seen first among equals).
    QList<Shape> shapes() const;
    // The slots holding a pattern that no chat line matched, in slot order.
    QList<int> slotsNeverMatched() const;

    qint64 chatLines() const { return chatLines_; }
    qint64 unmatchedLines() const { return unmatchedLines_; }
    // Unmatched lines of shapes beyond maxShapes.
    qint64 uncountedShapeLines() const { return uncountedShapeLines_; }
    // Lines without a time stamp, the client's log-in date lines aside.
    qint64 unstampedLines() const { return unstampedLines_; }

    // The report: a heading line, one line per shape ("COUNT  SHAPE") with its example below it,
    // then the slots that never matched. `languageFile` names the file in the heading.
    QStringList report(const QString& languageFile) const;

    // The shape of a line body: text in double quotes becomes "<text>", a number (with or
    // without thousands commas) "<n>", and a run of capitalised words that `sentenceWords` does
    // not hold "<name>"; a list of names ("<name>, <name>, ...") becomes "<names>".
    static QString shapeOf(const QString& body, const QStringList& sentenceWords);
    // The client's log-in line "====== 2024/1/6 ======" (five or six "=", month and day with one
    // or two digits).
    static bool isDateLine(QStringView raw);

private:
    const PatternTable& patterns_;
    QStringList sentenceWords_; // capitalised words of the patterns: no names
    QList<int> slots_;          // the slots holding a pattern
    QList<int> unmatchedSlots_; // of those, the ones that matched no line yet
    QHash<QString, qsizetype> shapeIndex_;
    QList<Shape> shapes_;
    qint64 chatLines_ = 0;
    qint64 unmatchedLines_ = 0;
    qint64 uncountedShapeLines_ = 0;
    qint64 unstampedLines_ = 0;
};

} // namespace th
