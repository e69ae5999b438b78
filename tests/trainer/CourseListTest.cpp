/*
 * Checks the plain text records behind the trainer: the course list, the progress per course, and
 * the rules that turn titles and file names into paths. The list functions take and return lines,
 * so most checks need no disk; a temporary folder is used where files or folders must exist.
 * Progress depends on the list, which decides what is written and in which order.
 */
#include "trainer/CourseList.h"
#include "trainer/TrainerFolders.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace th::course {
namespace {

// Ten lines: a course is four tagged lines for title, author, steps and description. The stray
// line at index 4 lets the tests show what happens to text that belongs to no course.
const QStringList twoCourses{"<<1>>Sailing Basics", "<<2>>Ann",     "<<3>>4",   "<<4>>Ropes.",
                             "stray line",          "<<1>>Gunnery", "<<2>>Bob", "<<3>>2",
                             "<<4>>Boom.",          "<<END-FILE>>"};

TEST(CourseList, ReadsTaggedFieldsAndIgnoresOtherLines) {
    const QList<CourseEntry> courses = parseCourses(twoCourses);
    ASSERT_EQ(courses.size(), 2);
    EXPECT_EQ(courses[0].title, "Sailing Basics");
    EXPECT_EQ(courses[0].description, "Ropes.");
    EXPECT_EQ(courses[1].author, "Bob");
    EXPECT_EQ(courses[1].steps, "2");
    EXPECT_EQ(parseCourses(courseLines(courses)).size(), 2);
}

TEST(CourseList, AMissingListIsCreatedEmpty) {
    test::TempFolder dir;
    EXPECT_TRUE(loadCourses(dir.file("PirateTrainer/Courses.txt")).isEmpty());
    // The missing file is written at once with just its end mark, and lines end in CR LF.
    EXPECT_EQ(dir.read("PirateTrainer/Courses.txt"), "<<END-FILE>>\r\n");
}

TEST(CourseList, ACourseAlreadyListedIsReplacedInPlace) {
    const QStringList out = withCourse(twoCourses, {"Sailing Basics", "Cy", "5", "New."});
    EXPECT_EQ(out.mid(0, 5),
              (QStringList{"<<1>>Sailing Basics", "<<2>>Cy", "<<3>>5", "<<4>>New.", "stray line"}));
    // A title already listed has its four lines overwritten where they stand, so the count stays
    // at ten and the stray line keeps its place.
    EXPECT_EQ(out.size(), twoCourses.size());

    const QStringList added = withCourse(twoCourses, {"Rigging", "Di", "1", "Knots."});
    // Index 9 held <<END-FILE>>; a new course goes in there and pushes the end mark to index 13.
    EXPECT_EQ(added.mid(9),
              (QStringList{"<<1>>Rigging", "<<2>>Di", "<<3>>1", "<<4>>Knots.", "<<END-FILE>>"}));
}

TEST(CourseList, RemovingTakesOutTheCoursesFourLinesOnly) {
    EXPECT_EQ(withoutCourse(twoCourses, "Sailing Basics"),
              (QStringList{"stray line", "<<1>>Gunnery", "<<2>>Bob", "<<3>>2", "<<4>>Boom.",
                           "<<END-FILE>>"}));
    EXPECT_EQ(withoutCourse(twoCourses, "Nothing"), twoCourses);
}

TEST(Progress, StepsAreReadFromTheTagAndTitlesMatchExactly) {
    const Progress p = Progress::parse({"<<012>>Sailing Basics", "<<003>>Gunnery", "<<END-FILE>>"});
    EXPECT_EQ(p.furthest("Sailing Basics"), 12);
    EXPECT_EQ(p.furthest("Gunnery"), 3);
    // Titles are compared with case, so "gunnery" is unknown, and an unknown course counts as
    // being at step 1.
    EXPECT_EQ(p.furthest("gunnery"), 1);
    EXPECT_EQ(p.furthest("Unknown"), 1);
}

TEST(Progress, IsWrittenInTheOrderOfTheCourseList) {
    Progress p = Progress::parse({"<<003>>Gunnery"});
    p.set("Sailing Basics", 2);
    // "Gone" is not in the course list, so its progress is dropped on writing. The others follow
    // the list: Sailing Basics comes first although Gunnery was read first.
    p.set("Gone", 9);
    EXPECT_EQ(p.lines(parseCourses(twoCourses)),
              (QStringList{"<<002>>Sailing Basics", "<<003>>Gunnery", "<<END-FILE>>"}));
}

TEST(TrainerFolders, TitlesBecomeFolderNamesOnlyWhenSafe) {
    const TrainerFolders folders("/pf");
    EXPECT_EQ(folders.courseFolder("My First Course"), "/pf/PirateTrainer/My-First-Course");
    struct Case {
        const char* title;
        bool accepted;
    };
    // The limit is 30 characters. "Characters" and "packages" would collide with the trainer's own
    // folders, whatever their case, whereas "Saved Files" becomes Saved-Files and so differs from
    // SavedFiles.
    const Case cases[] = {
        {"Learning the Ropes", true},
        {"Bo'sun's Knots - Part 2", true},
        {"", false},
        {"..", false},
        {"../Users", false},
        {"a/b", false},
        {"a\\b", false},
        {"Trailing ", false},
        {" Leading", false},
        {"Tab\there", false},
        {"Thirty one characters long abcd", false},
        {"Thirty characters long abcdefg", true},
        {"Characters", false},
        {"packages", false},
        {"Saved Files", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bool(checkTitle(QString::fromLatin1(c.title))), c.accepted) << c.title;
        // A refused title gives an empty path, so both functions must agree on what is acceptable.
        EXPECT_EQ(folders.courseFolder(QString::fromLatin1(c.title)).isEmpty(), !c.accepted)
            << c.title;
    }
}

TEST(TrainerFolders, FileNamesAreLettersAndDigits) {
    EXPECT_TRUE(isValidFileName("Ropes2"));
    // Twelve characters is the longest name allowed; the thirteen in the list below are refused.
    EXPECT_TRUE(isValidFileName("ABCDEFGHIJKL"));
    for (const char* bad : {"", "My Ropes", "ABCDEFGHIJKLM", "a.b", "../x", "a_b"}) {
        EXPECT_FALSE(isValidFileName(QString::fromLatin1(bad))) << bad;
    }
}

TEST(TrainerFolders, AMissingCharacterSetFallsBackToDefault) {
    test::TempFolder dir;
    dir.write("PirateTrainer/Characters/Navy/Smile.bmp", "x");
    const TrainerFolders folders(dir.path());
    EXPECT_EQ(folders.characterSet("Navy"), folders.characters() + "/Navy");
    // Default is never created here: the fallback path is returned without the folder having to
    // exist. ".." falls back too, although it would name a real folder.
    EXPECT_EQ(folders.characterSet("Army"), folders.characters() + "/Default");
    EXPECT_EQ(folders.characterSet(""), folders.characters() + "/Default");
    EXPECT_EQ(folders.characterSet(".."), folders.characters() + "/Default");
}

} // namespace
} // namespace th::course
