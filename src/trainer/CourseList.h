#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace th::course {

// The trainer holds at most this many installed courses; a package for another one is refused.
inline constexpr int maxCourses = 50;

// One installed course as Courses.txt lists it.
struct CourseEntry {
    QString title;
    QString author;
    QString steps;
    QString description;
};

// The installed-course list: "<<1>>" title, "<<2>>" author, "<<3>>" steps, "<<4>>" description
// per course, then "<<END-FILE>>". Lines without one of the four tags are ignored; a "<<1>>"
// line starts the next course.
QList<CourseEntry> parseCourses(const QStringList& lines);
QStringList courseLines(const QList<CourseEntry>& courses);

// Reads Courses.txt, creating it holding only "<<END-FILE>>" when it is missing.
QList<CourseEntry> loadCourses(const QString& path);

// Puts the course in the list's lines: an entry of the same title is replaced in place (its
// "<<1>>" line and the three lines after it), otherwise the entry goes in front of
// "<<END-FILE>>" (appended with an end line when there is none).
QStringList withCourse(QStringList lines, const CourseEntry& course);
// Takes out the course's "<<1>>" line and the "<<2>>", "<<3>>" and "<<4>>" lines that follow it.
QStringList withoutCourse(QStringList lines, const QString& title);

// The pirate's progress: "<<NNN>>" + title per course, then "<<END-FILE>>". Reads the step from
// characters 3-5 and the title from character 8; 1 when the course has no line.
class Progress {
public:
    static Progress parse(const QStringList& lines);
    int furthest(const QString& title) const;
    void set(const QString& title, int step);
    // One line per course of `courses` in their order, then "<<END-FILE>>".
    QStringList lines(const QList<CourseEntry>& courses) const;

private:
    QList<std::pair<QString, int>> steps_;
};

} // namespace th::course
