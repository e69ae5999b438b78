/*
 * Drives a TrainerSession over a temporary program folder: listing and starting courses, stepping
 * with and without passing checks, resetting, removing and previewing. The fixture installs one
 * complete course and lists a second that has no course file. A session reads the course list in
 * open(), which comes before start() by title, while a preview takes its document directly.
 * Progress goes through the shared FileWriter's queue, so the tests read it back with
 * progressLines(), which waits for the queue first.
 */
#include "trainer/TrainerSession.h"

#include "TempFolder.h"

#include "core/Clock.h"
#include "core/FileWriter.h"
#include "core/TextFile.h"

#include <gtest/gtest.h>

namespace th::course {
namespace {

// The two standings differ only in their first list, so that list alone decides: Able fails the
// checks of steps 3 and 4, Master passes them.
const PirateStanding novice{{"Sail=Able"}, {"Sail=Novice"}, QStringLiteral("Pirate")};
const PirateStanding master{{"Sail=Master"}, {"Sail=Novice"}, QStringLiteral("Pirate")};

// A program folder with the Default portraits and "Sailing Basics" installed: six steps, steps 3
// and 4 asking for Master in Sailing, step 2 showing a picture of the course's Media folder.
class TrainerSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("PirateTrainer/Characters/Default/Smile.bmp", "smile");
        dir.write("PirateTrainer/Characters/Default/Anger.bmp", "anger");
        dir.write("PirateTrainer/Sailing-Basics/Media/Deck.bmp", "deck");
        ASSERT_TRUE(
            textfile::writeLines(dir.file("PirateTrainer/Sailing-Basics/Basics.tht"), course(6)));
        // Each course takes four tagged lines. Gunnery is listed without a folder of its own, so
        // it has a title and progress but cannot start.
        ASSERT_TRUE(textfile::writeLines(dir.file("PirateTrainer/Courses.txt"),
                                         {"<<1>>Sailing Basics", "<<2>>Ann", "<<3>>6", "<<4>>Sail.",
                                          "<<1>>Gunnery", "<<2>>Bob", "<<3>>1", "<<4>>Boom.",
                                          "<<END-FILE>>"}));
    }

    static QStringList course(int steps) {
        // Ten header lines come before the first step, and the fourth holds the number of steps
        // that the loop appends.
        QStringList doc{
            "Basics", "Sailing Basics", "Ann", QString::number(steps), "", "Sail.", "", "", "", ""};
        for (int n = 1; n <= steps; ++n) {
            QStringList step = stepTemplate(n);
            if (n == 2) {
                // A value goes on the line right after its tag. Each position is looked up anew
                // because every insert shifts the lines below it. Of the three files named here,
                // SetUp writes only Deck.bmp.
                step.insert(step.indexOf("<<PICTURE1>>") + 1, "Deck.bmp");
                step.insert(step.indexOf("<<PICTURE2>>") + 1, "Missing.bmp");
                step.insert(step.indexOf("<<SOUND>>") + 1, "Bell.wav");
            }
            if (n == 3 || n == 4) {
                step.insert(step.indexOf("<<TASK-CHECK>>") + 1, "C-LD(SailSK=05)");
            }
            doc << step;
        }
        return doc << "<<END-ALL>>";
    }

    QString profile() const { return dir.file("Users/Ann_Emerald"); }
    // Waits for the background writer before reading; without that the file could still hold the
    // progress from before the last change. A file that cannot be read gives an empty list.
    QStringList progressLines() {
        files.waitUntilWritten();
        return textfile::readLines(profile() + "/PTCourses.txt").value_or(QStringList{});
    }

    test::TempFolder dir;
    SystemClock clock;
    FileWriter files{clock}; // after the folder: it is gone first, its files written
};

TEST_F(TrainerSessionTest, OpeningCreatesTheProgressFileForEveryCourse) {
    TrainerSession s(dir.path(), profile(), files);
    s.open();
    EXPECT_EQ(s.sortedTitles(), (QStringList{"Gunnery", "Sailing Basics"}));
    // The progress file keeps the order of Courses.txt, while sortedTitles() is alphabetical. A
    // course without earlier progress starts at 001.
    EXPECT_EQ(progressLines(),
              (QStringList{"<<001>>Sailing Basics", "<<001>>Gunnery", "<<END-FILE>>"}));
    EXPECT_EQ(s.windowTitle(), "TH Pirate Trainer");
}

TEST_F(TrainerSessionTest, AStepShowsItsPartsFromTheCourseFolder) {
    TrainerSession s(dir.path(), profile(), files);
    s.open();
    ASSERT_TRUE(s.start("Sailing Basics"));
    EXPECT_EQ(s.windowTitle(), "TH Pirate Trainer - Sailing Basics");
    EXPECT_EQ(s.view().step, 1);
    EXPECT_FALSE(s.view().backEnabled);
    EXPECT_TRUE(s.view().nextEnabled);
    EXPECT_EQ(s.view().portrait, dir.file("PirateTrainer/Characters/Default/Smile.bmp"));

    ASSERT_TRUE(s.next(novice).advanced);
    const StepView& v = s.view();
    EXPECT_EQ(v.heading, "Step 2.");
    EXPECT_EQ(v.pictures[0], dir.file("PirateTrainer/Sailing-Basics/Media/Deck.bmp"));
    // A picture whose file is missing is left empty, but a sound keeps its path although Bell.wav
    // does not exist either.
    EXPECT_TRUE(v.pictures[1].isEmpty());
    EXPECT_EQ(v.sound, dir.file("PirateTrainer/Sailing-Basics/Media/Bell.wav"));
    EXPECT_TRUE(v.video.isEmpty());
}

TEST_F(TrainerSessionTest, FailedChecksShowTheFailureAndKeepTheStep) {
    TrainerSession s(dir.path(), profile(), files);
    s.open();
    ASSERT_TRUE(s.start("Sailing Basics"));
    // Steps 1 and 2 carry no check, so even the novice gets from 1 to 3 with two calls.
    s.next(novice);
    s.next(novice);
    ASSERT_EQ(s.view().step, 3);
    EXPECT_TRUE(s.checksDue());
    // The refused call leaves step and furthest at 3 and changes only what is shown: the Anger
    // portrait and the failure text.
    EXPECT_FALSE(s.next(novice).advanced);
    EXPECT_EQ(s.view().step, 3);
    EXPECT_EQ(s.view().portrait, dir.file("PirateTrainer/Characters/Default/Anger.bmp"));
    EXPECT_EQ(s.view().speech,
              QStringList{"Be sure to complete the requirements of your task before continuing."});
    EXPECT_EQ(s.record("Sailing Basics")->furthest, 3);

    // The same standing that was just refused passes when cheated is set. That covers this one
    // call; step 4 has its own check, which master passes.
    EXPECT_TRUE(s.next(novice, /*cheated=*/true).advanced);
    EXPECT_EQ(s.view().step, 4);
    EXPECT_TRUE(s.next(master).advanced);
    EXPECT_EQ(s.view().step, 5);
}

TEST_F(TrainerSessionTest, ProgressSurvivesARestartAndStepsAlreadyPassedAreNotCheckedAgain) {
    {
        TrainerSession s(dir.path(), profile(), files);
        s.open();
        ASSERT_TRUE(s.start("Sailing Basics"));
        // Four calls lead from step 1 to 5, through the checks of 3 and 4. The block then destroys
        // the session, so the next one can know of step 5 only from the progress file.
        for (int i = 0; i < 4; ++i) {
            s.next(master);
        }
        EXPECT_EQ(s.view().step, 5);
    }
    EXPECT_EQ(progressLines(),
              (QStringList{"<<005>>Sailing Basics", "<<001>>Gunnery", "<<END-FILE>>"}));

    TrainerSession s(dir.path(), profile(), files);
    s.open();
    ASSERT_TRUE(s.start("Sailing Basics"));
    // start() resumes at the furthest step, not at step 1.
    EXPECT_EQ(s.view().step, 5);
    s.first();
    s.next(novice);
    EXPECT_EQ(s.view().step, 2);
    s.next(novice);
    // The session is at step 3 again with furthest at 5, so its check is no longer due and the
    // novice walks 3, 4, 5 unhindered.
    EXPECT_FALSE(s.checksDue());
    EXPECT_TRUE(s.next(novice).advanced);
    EXPECT_TRUE(s.next(novice).advanced);
    EXPECT_EQ(s.view().step, 5);
    // Going back does not lower the furthest step.
    s.back();
    // back() went to step 4; furthest() returns to 5 because the record was not lowered.
    s.furthest();
    EXPECT_EQ(s.view().step, 5);
    s.next(novice);
    EXPECT_EQ(s.view().step, 6);
    EXPECT_FALSE(s.view().nextEnabled);
    // Step 6 is the last, so next() has nowhere to go, whatever the standing.
    EXPECT_FALSE(s.next(master).advanced);
    EXPECT_EQ(progressLines().first(), "<<006>>Sailing Basics");
}

TEST_F(TrainerSessionTest, ResetAndRemoveRewriteTheProgressFile) {
    // Written before open() so that the session takes its records from this file: 4 for Sailing
    // Basics, 2 for Gunnery.
    ASSERT_TRUE(textfile::writeLines(profile() + "/PTCourses.txt",
                                     {"<<004>>Sailing Basics", "<<002>>Gunnery", "<<END-FILE>>"}));
    TrainerSession s(dir.path(), profile(), files);
    s.open();
    EXPECT_EQ(s.record("Sailing Basics")->furthest, 4);
    // A step's progress goes to the writer's queue; the reset after it still has the last word.
    ASSERT_TRUE(s.start("Sailing Basics"));
    // start() resumed at step 4, whose check master passes, so 005 is queued for writing just
    // before the reset asks for 001.
    ASSERT_TRUE(s.next(master).advanced);
    ASSERT_TRUE(s.reset("Sailing Basics"));
    EXPECT_EQ(progressLines(),
              (QStringList{"<<001>>Sailing Basics", "<<002>>Gunnery", "<<END-FILE>>"}));

    // Removal takes the course out of the list, the progress file and the disk together, and
    // leaves Gunnery's 002 alone.
    ASSERT_TRUE(s.remove("Sailing Basics"));
    EXPECT_EQ(s.sortedTitles(), QStringList{"Gunnery"});
    EXPECT_EQ(progressLines(), (QStringList{"<<002>>Gunnery", "<<END-FILE>>"}));
    EXPECT_FALSE(dir.exists("PirateTrainer/Sailing-Basics"));
    EXPECT_FALSE(s.start("Sailing Basics"));
}

TEST_F(TrainerSessionTest, ACourseWithoutAValidFileDoesNotStart) {
    TrainerSession s(dir.path(), profile(), files);
    s.open();
    EXPECT_FALSE(s.start("Gunnery"));
    // Now there is a file, but its two lines stop short of the header and hold no step, so the
    // start is still refused.
    dir.write("PirateTrainer/Gunnery/Gun.tht", "Gun\r\nGunnery\r\n");
    EXPECT_FALSE(s.start("Gunnery"));
    EXPECT_FALSE(s.running());
}

TEST_F(TrainerSessionTest, APreviewRunsTheDocumentWithoutTouchingProgress) {
    QStringList doc = course(6);
    // The preview's document names its picture by full path, where the installed course gives only
    // a file name in its Media folder.
    doc[doc.indexOf("Deck.bmp")] = dir.file("PirateTrainer/Sailing-Basics/Media/Deck.bmp");
    TrainerSession s(dir.path(), profile(), files);
    ASSERT_TRUE(s.openPreview(doc));
    EXPECT_TRUE(s.preview());
    EXPECT_EQ(s.view().step, 1);
    s.next(novice);
    EXPECT_EQ(s.view().pictures[0], dir.file("PirateTrainer/Sailing-Basics/Media/Deck.bmp"));
    s.next(novice);
    // At step 3 a failed check does not hold a preview back: it advances and reports the result as
    // a notice. Step 4 does the same for a pass.
    const TrainerSession::NextOutcome failed = s.next(novice);
    EXPECT_TRUE(failed.advanced);
    EXPECT_EQ(failed.notice, "Your current pirate would not have passed the task checks. "
                             "Continuing with course steps.");
    EXPECT_EQ(s.next(master).notice,
              "Your current pirate would have passed the task checks successfuly.");
    // Four calls led to step 5, yet furthest() goes to step 1, because a preview records no
    // progress. The file likewise still says 001.
    s.furthest();
    EXPECT_EQ(s.view().step, 1);
    EXPECT_EQ(progressLines().first(), "<<001>>Sailing Basics");

    EXPECT_FALSE(s.openPreview(QStringList{"Basics", "Sailing Basics"}));
}

} // namespace
// A list made longer than an install allows (by hand, or before the limit) is shown whole.
TEST_F(TrainerSessionTest, EveryInstalledCourseIsListed) {
    // The titles run up to maxCourses + 1, one past the limit, and this list replaces the one
    // SetUp wrote.
    QStringList lines;
    for (int i = 1; i <= maxCourses + 1; ++i) {
        lines << QStringLiteral("<<1>>Course %1").arg(i) << "<<2>>Bob"
              << "<<3>>1"
              << "<<4>>One.";
    }
    ASSERT_TRUE(textfile::writeLines(dir.file("PirateTrainer/Courses.txt"),
                                     lines << QStringLiteral("<<END-FILE>>")));
    TrainerSession session(dir.path(), profile(), files);
    session.open();
    EXPECT_EQ(session.courses().size(), maxCourses + 1);
    // This title exists only if maxCourses is at least 50, so lowering the limit below that fails
    // here.
    EXPECT_TRUE(session.sortedTitles().contains("Course 51"));
}

} // namespace th::course
