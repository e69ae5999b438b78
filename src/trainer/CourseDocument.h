#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <array>

namespace th::course {

// A training course document: plain lines, the same layout in the editable form (.pts, media
// lines are full paths) and the compiled form (.tht, media lines are bare file names).
// Header lines, counted from 0: file name, title, author, step count, character set,
// description, four reserved lines; the first step begins at line 10.
enum HeaderLine {
    FileNameLine = 0,
    TitleLine,
    AuthorLine,
    StepsLine,
    CharacterSetLine,
    DescriptionLine,
    FirstStepLine = 10
};

inline const QString defaultFailurePortrait = QStringLiteral("Anger");
inline const QString defaultFailureText =
    QStringLiteral("Be sure to complete the requirements of your task before continuing.");

struct Link {
    QString text;
    QString address;
};

// One step as the trainer shows it.
struct Step {
    QString subTitle;
    QString portrait;
    QStringList speech;
    QStringList task;
    QStringList checks;
    QString failurePortrait = defaultFailurePortrait;
    QString failureText = defaultFailureText;
    std::array<QString, 3> pictures;
    std::array<Link, 3> links;
    QString sound;
    QString video;
};

// "<<" + NNN + ">>"
QString stepTag(int n);
// A tag line: any line beginning with "<<".
bool isTag(const QString& line);
// A step number line: seven characters beginning with "<<".
bool isStepNumberLine(const QString& line);

// Accepted only when line 10 exists and is "<<001>>".
bool isValid(const QStringList& lines);
// Reads a document from disk; fails, with the system's reason, when the file is unreadable, or
// when it is not a valid document.
Result<QStringList> read(const QString& path);
// Fails with the system's reason.
Result<> write(const QString& path, const QStringList& lines);

// Line `index` or empty when the document is shorter.
QString line(const QStringList& lines, int index);
// Line 3 as a number; 1 when it is not a positive number.
int stepCount(const QStringList& lines);

// The index of the line "<<NNN>>", searching from line 10; -1 when absent.
int findStep(const QStringList& lines, int n);
// Parses the step whose number line is at `index`.
Step parseStep(const QStringList& lines, int index);

// Rewrites every step number line from line 10 on, in document order, as <<001>>, <<002>>, ... and
// line 3 as their count. Returns the count.
int renumber(QStringList& lines);

// The lines of a new step numbered n, as the editor appends it.
QStringList stepTemplate(int n);

// The media tags whose following line names a file.
const QStringList& mediaTags();
// Every media line of the document (the line after a media tag that is not itself a tag).
QStringList mediaLines(const QStringList& lines);
// The compiled form: every media line reduced to its file name (after the last / or \).
QStringList compiled(QStringList lines);
// Every relative media line made a full path from `folder`.
QStringList withMediaFrom(QStringList lines, const QString& folder);
// The file name part of a media line.
QString mediaFileName(const QString& mediaLine);

} // namespace th::course
