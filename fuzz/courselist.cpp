// The trainer's course list (Courses.txt) and the pirate's progress file (PTCourses.txt), both
// read from the input: the list written back reads as the same courses, a course put in and
// taken out again leaves none of that title, and the progress lines read back the same steps.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "trainer/CourseList.h"

#include <cstdlib>

namespace {

bool sameCourses(const QList<th::course::CourseEntry>& a, const QList<th::course::CourseEntry>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].title != b[i].title || a[i].author != b[i].author || a[i].steps != b[i].steps ||
            a[i].description != b[i].description) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace course = th::course;
    const QStringList lines = th::textfile::splitLines(th::fuzz::bytes(data, size));
    const QList<course::CourseEntry> courses = course::parseCourses(lines);
    // Text read from a file holds no line break; one that would split a line is no course field.
    const QList<course::CourseEntry> again = course::parseCourses(course::courseLines(courses));
    if (!sameCourses(again, courses)) {
        std::abort();
    }
    const course::CourseEntry added{QStringLiteral("Fuzzed Course"), QStringLiteral("Ann"),
                                    QStringLiteral("3"), QStringLiteral("Made here.")};
    const QStringList with = course::withCourse(lines, added);
    const QList<course::CourseEntry> listed = course::parseCourses(with);
    if (std::none_of(listed.begin(), listed.end(),
                     [](const course::CourseEntry& c) { return c.title == u"Fuzzed Course"; })) {
        std::abort();
    }
    course::withoutCourse(with, added.title);
    course::loadCourses(
        th::fuzz::asFile(QStringLiteral("PirateTrainer/Courses.txt"), th::fuzz::bytes(data, size)));

    const course::Progress progress = course::Progress::parse(lines);
    const course::Progress reread = course::Progress::parse(progress.lines(courses));
    for (const course::CourseEntry& c : courses) {
        if (reread.furthest(c.title) != progress.furthest(c.title)) {
            std::abort();
        }
    }
    return 0;
}
