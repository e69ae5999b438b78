/*
 * Converts the installed-course list and the pirate's progress between tagged text lines and
 * values. withCourse and withoutCourse edit the raw lines rather than parsed entries, so lines
 * they do not touch survive as they were, while courseLines and Progress::lines build the whole
 * text anew. Courses are matched by exact title, including case.
 */
#include "trainer/CourseList.h"

#include "core/TextFile.h"
#include "trainer/CourseDocument.h"

#include <QFileInfo>

namespace th::course {

namespace {

const QString endFile = QStringLiteral("<<END-FILE>>");

// One digit gives a tag of five characters, the length parseCourses cuts off to get the value.
QString tag(int field) {
    return QStringLiteral("<<%1>>").arg(field);
}

} // namespace

QList<CourseEntry> parseCourses(const QStringList& lines) {
    QList<CourseEntry> out;
    for (const QString& l : lines) {
        const QString value = l.mid(5);
        if (l.startsWith(tag(1))) {
            out.append({value, {}, {}, {}});
        } else if (out.isEmpty()) {
            // Fields ahead of the first title line have no course to belong to.
            continue;
        } else if (l.startsWith(tag(2))) {
            out.last().author = value;
        } else if (l.startsWith(tag(3))) {
            out.last().steps = value;
        } else if (l.startsWith(tag(4))) {
            out.last().description = value;
        }
    }
    return out;
}

QStringList courseLines(const QList<CourseEntry>& courses) {
    QStringList lines;
    for (const CourseEntry& c : courses) {
        lines << tag(1) + c.title << tag(2) + c.author << tag(3) + c.steps
              << tag(4) + c.description;
    }
    lines << endFile;
    return lines;
}

// Answers an empty list both when the file cannot be created and when it cannot be read.
QList<CourseEntry> loadCourses(const QString& path) {
    if (!QFileInfo::exists(path) && !textfile::writeLines(path, {endFile})) {
        return {};
    }
    return parseCourses(textfile::readLines(path).value_or(QStringList{}));
}

QStringList withCourse(QStringList lines, const CourseEntry& course) {
    qsizetype at = lines.indexOf(tag(1) + course.title);
    if (at >= 0) {
        // The clamp keeps the removal inside a list that ends early: an entry at index 6 of 8
        // lines loses 2 lines, not 4.
        lines.remove(at, std::min<qsizetype>(4, lines.size() - at));
    } else {
        at = lines.indexOf(endFile);
        if (at < 0) {
            lines << endFile;
            at = lines.size() - 1;
        }
    }
    const QStringList entry{tag(1) + course.title, tag(2) + course.author, tag(3) + course.steps,
                            tag(4) + course.description};
    // Each insertion pushes the rest down, so with the end line at index 4 the entry takes 4 to 7
    // and the end line moves to 8.
    for (qsizetype i = 0; i < entry.size(); ++i) {
        lines.insert(at + i, entry[i]);
    }
    return lines;
}

QStringList withoutCourse(QStringList lines, const QString& title) {
    const qsizetype at = lines.indexOf(tag(1) + title);
    if (at < 0) {
        return lines;
    }
    // Stops at the first line without the expected tag, so an entry holding only title and author
    // loses two lines and the next course keeps its title.
    qsizetype end = at + 1;
    for (int field = 2; field <= 4 && end < lines.size() && lines[end].startsWith(tag(field));
         ++field) {
        ++end;
    }
    lines.remove(at, end - at);
    return lines;
}

Progress Progress::parse(const QStringList& lines) {
    Progress p;
    for (const QString& l : lines) {
        // The size test ensures that the seven tag characters are there: "<<003>>Reef" yields step
        // 3 and "Reef".
        if (l == endFile || !l.startsWith(QLatin1String("<<")) || l.size() < 7) {
            continue;
        }
        bool ok = false;
        const int step = l.mid(2, 3).toInt(&ok);
        if (ok) {
            p.steps_.append({l.mid(7), step});
        }
    }
    return p;
}

int Progress::furthest(const QString& title) const {
    for (const auto& [t, step] : steps_) {
        if (t == title) {
            // A stored step below 1 is raised, since steps count from 1.
            return std::max(step, 1);
        }
    }
    return 1;
}

void Progress::set(const QString& title, int step) {
    for (auto& entry : steps_) {
        if (entry.first == title) {
            entry.second = step;
            return;
        }
    }
    steps_.append({title, step});
}

// Courses outside the given list lose their progress line here, and one without stored progress is
// written at step 1.
QStringList Progress::lines(const QList<CourseEntry>& courses) const {
    QStringList out;
    for (const CourseEntry& c : courses) {
        out << stepTag(furthest(c.title)) + c.title;
    }
    out << endFile;
    return out;
}

} // namespace th::course
