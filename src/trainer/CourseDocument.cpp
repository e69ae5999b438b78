/*
 * Reads, changes and writes course documents held as plain lists of lines. The header is addressed
 * by fixed index, while the steps after it are found by their number lines and divided into
 * sections by tags. Tags are recognised by their beginning alone, so a content line starting with
 * "<<" would end its section. The media functions share one walker, which either collects the file
 * lines or rewrites them in place.
 */
#include "trainer/CourseDocument.h"

#include "core/TextFile.h"

#include <QDir>

namespace th::course {

namespace {

const QString endStep = QStringLiteral("<<END-STEP>>");

// The non-tag lines following the tag at `tag`, up to the next tag or the end.
QStringList section(const QStringList& lines, int tag) {
    // A tag directly followed by another tag gives an empty list, which is how an unused section
    // looks.
    QStringList out;
    for (int i = tag + 1; i < lines.size() && !isTag(lines[i]); ++i) {
        out << lines[i];
    }
    return out;
}

QString first(const QStringList& section) {
    return section.isEmpty() ? QString() : section.first();
}

} // namespace

QString stepTag(int n) {
    // Padded to three digits: 7 gives "<<007>>" and 12 gives "<<012>>". With numbers up to 999 the
    // tag has the seven characters isStepNumberLine() expects.
    return QStringLiteral("<<%1>>").arg(n, 3, 10, QLatin1Char('0'));
}

bool isTag(const QString& line) {
    return line.startsWith(QLatin1String("<<"));
}

bool isStepNumberLine(const QString& line) {
    // The length tells number lines from section tags: "<<012>>" has seven characters, but even
    // the short "<<TEXT>>" has eight. A new section tag must therefore not be seven characters
    // long.
    return line.size() == 7 && isTag(line);
}

bool isValid(const QStringList& lines) {
    return lines.size() > FirstStepLine && lines[FirstStepLine] == stepTag(1);
}

Result<QStringList> read(const QString& path) {
    Result<QStringList> lines = textfile::readLines(path);
    // A read error passes through unchanged; only lines that were read are tested for the layout.
    if (lines && !isValid(*lines)) {
        return Failed{QStringLiteral("%1 is not a training course document.").arg(path)};
    }
    return lines;
}

Result<> write(const QString& path, const QStringList& lines) {
    return textfile::writeLines(path, lines);
}

QString line(const QStringList& lines, int index) {
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

int stepCount(const QStringList& lines) {
    bool ok = false;
    // " 3 " counts as 3, while "0", "-2" or a word falls back to 1, so callers can rely on at
    // least one step.
    const int n = line(lines, StepsLine).trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 1;
}

int findStep(const QStringList& lines, int n) {
    const QString tag = stepTag(n);
    // The search skips the header, so a header text that looks like a step tag is not found.
    for (int i = FirstStepLine; i < lines.size(); ++i) {
        if (lines[i] == tag) {
            return i;
        }
    }
    return -1;
}

// The subtitle and portrait are taken by position, the rest by tag, so sections may come in any
// order. An unknown tag is passed over, and of two equal tags the later one wins.
Step parseStep(const QStringList& lines, int index) {
    Step step;
    step.subTitle = line(lines, index + 1);
    step.portrait = line(lines, index + 2);
    for (int i = index + 3; i < lines.size(); ++i) {
        const QString& tag = lines[i];
        if (!isTag(tag)) {
            continue;
        }
        // The next step's number line also ends the step, so a missing end tag does not mix two
        // steps.
        if (tag == endStep || isStepNumberLine(tag)) {
            break;
        }
        const QStringList body = section(lines, i);
        if (tag == QLatin1String("<<TEXT>>")) {
            step.speech = body;
        } else if (tag == QLatin1String("<<TASK>>")) {
            step.task = body;
        } else if (tag == QLatin1String("<<TASK-CHECK>>")) {
            step.checks = body;
        } else if (tag == QLatin1String("<<TASK-FAIL>>")) {
            // Each part is replaced only when its line exists: with just a portrait line, the
            // default failure text stays.
            if (body.size() >= 1) {
                step.failurePortrait = body[0];
            }
            if (body.size() >= 2) {
                step.failureText = body[1];
            }
        } else if (tag == QLatin1String("<<SOUND>>")) {
            step.sound = first(body);
        } else if (tag == QLatin1String("<<VIDEO>>")) {
            step.video = first(body);
        } else {
            for (int k = 0; k < 3; ++k) {
                if (tag == QStringLiteral("<<PICTURE%1>>").arg(k + 1)) {
                    step.pictures[k] = first(body);
                } else if (tag == QStringLiteral("<<LINK%1>>").arg(k + 1)) {
                    // value(1) gives an empty address when the section has only the text line.
                    step.links[k] = {first(body), body.value(1)};
                }
            }
        }
    }
    return step;
}

int renumber(QStringList& lines) {
    int n = 0;
    // Only the order counts, not the old numbers: 001, 002, 002, 003 becomes 001, 002, 003, 004.
    // CourseEditor::insertStep() relies on this.
    for (qsizetype i = FirstStepLine; i < lines.size(); ++i) {
        if (isStepNumberLine(lines[i])) {
            lines[i] = stepTag(++n);
        }
    }
    // A document too short to have the count line is padded so that the assignment below is valid.
    while (lines.size() <= StepsLine) {
        lines << QString();
    }
    lines[StepsLine] = QString::number(n);
    return n;
}

// Every section tag is present even though empty, because the editor fills existing sections and
// does not create missing ones. The blank last line belongs to the step and is removed with it.
QStringList stepTemplate(int n) {
    return {stepTag(n),
            QStringLiteral("Step %1.").arg(n),
            QStringLiteral("Smile"),
            QStringLiteral("<<TEXT>>"),
            QStringLiteral("<<TASK>>"),
            QStringLiteral("<<TASK-CHECK>>"),
            QStringLiteral("<<TASK-FAIL>>"),
            QStringLiteral("<<PICTURE1>>"),
            QStringLiteral("<<PICTURE2>>"),
            QStringLiteral("<<PICTURE3>>"),
            QStringLiteral("<<LINK1>>"),
            QStringLiteral("<<LINK2>>"),
            QStringLiteral("<<LINK3>>"),
            QStringLiteral("<<SOUND>>"),
            QStringLiteral("<<VIDEO>>"),
            endStep,
            QString()};
}

const QStringList& mediaTags() {
    static const QStringList tags{QStringLiteral("<<PICTURE1>>"), QStringLiteral("<<PICTURE2>>"),
                                  QStringLiteral("<<PICTURE3>>"), QStringLiteral("<<SOUND>>"),
                                  QStringLiteral("<<VIDEO>>")};
    return tags;
}

namespace {

// Visits the line after each media tag by reference, so the visitor may change it. It must not add
// or remove lines, since the walk goes by index. A tag followed by another tag has no media line
// and is skipped.
template <typename Visit> void forEachMediaLine(QStringList& lines, Visit visit) {
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (mediaTags().contains(lines[i]) && !isTag(lines[i + 1])) {
            visit(lines[i + 1]);
        }
    }
}

} // namespace

QStringList mediaLines(const QStringList& lines) {
    // The walker needs a list it may change, so it gets a copy even though nothing is altered
    // here.
    QStringList copy = lines;
    QStringList out;
    forEachMediaLine(copy, [&out](QString& l) {
        if (!l.isEmpty()) {
            out << l;
        }
    });
    return out;
}

QStringList compiled(QStringList lines) {
    forEachMediaLine(lines, [](QString& l) { l = mediaFileName(l); });
    return lines;
}

QStringList withMediaFrom(QStringList lines, const QString& folder) {
    const QDir base(folder);
    forEachMediaLine(lines, [&base](QString& l) {
        // Empty lines are left alone; resolved, they would turn into the folder itself and look
        // like a media file.
        if (!l.isEmpty() && QDir::isRelativePath(l)) {
            l = QDir::cleanPath(base.absoluteFilePath(l));
        }
    });
    return lines;
}

QString mediaFileName(const QString& mediaLine) {
    // Both separators are accepted, whatever the platform. If neither occurs, both searches give
    // -1 and mid(0) returns the whole text.
    const qsizetype cut =
        std::max(mediaLine.lastIndexOf(QLatin1Char('/')), mediaLine.lastIndexOf(QLatin1Char('\\')));
    return mediaLine.mid(cut + 1);
}

} // namespace th::course
