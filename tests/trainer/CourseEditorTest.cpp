/*
 * Drives the course editor and compares the document it builds, line by line, with the expected
 * one. A fixture lays out two character folders in a temporary program folder; a test then fills
 * the main info, moves between steps or writes a step's sections, and reads the outcome from
 * document(), page() or the returned message. Positions matter throughout: ten header lines come
 * first, a step runs from its number line to <<END-STEP>>, and <<END-ALL>> closes the document.
 * Saving is checked by loading the file into a second editor.
 */
#include "trainer/CourseEditor.h"

#include "RefusalText.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace th::course {
namespace {

// The lines of step n from its number line up to and with its end line.
QStringList stepLines(const QStringList& doc, int n) {
    const int at = findStep(doc, n);
    // The search for the end line starts at the step's own number line, so the end of an earlier
    // step is not taken. The + 1 includes the end line itself: a step from index 10 to 36 becomes
    // mid(10, 27).
    return doc.mid(at, doc.indexOf("<<END-STEP>>", at) - at + 1);
}

class CourseEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("PirateTrainer/Characters/Default/Smile.bmp", "s");
        dir.write("PirateTrainer/Characters/Default/Anger.bmp", "a");
        dir.write("PirateTrainer/Characters/Navy/Salute.bmp", "n");
    }
    // Sets the three fields a new course still lacks. The description arrives as two lines but is
    // stored as one header line, joined with a space: "Learn to sail."
    void fillMainInfo(CourseEditor& e) {
        EXPECT_TRUE(e.setFileName("Basics"));
        EXPECT_TRUE(e.setTitle("Sailing Basics"));
        e.setDescription({"Learn", "to sail."});
    }

    test::TempFolder dir;
};

TEST_F(CourseEditorTest, ANewCourseHasOneTemplateStepAndIncompleteMainInfo) {
    CourseEditor e(dir.path(), "Ann of Emerald");
    // A reference, not a copy: the description checked further down is set after this line, so the
    // test relies on document() giving access to the editor's live lines.
    const QStringList& doc = e.document();
    EXPECT_TRUE(isValid(doc));
    EXPECT_EQ(doc[AuthorLine], "Ann of Emerald");
    EXPECT_EQ(doc[StepsLine], "1");
    EXPECT_EQ(doc[CharacterSetLine], "Default");
    EXPECT_EQ(doc.mid(10), QStringList(stepTemplate(1)) << "<<END-ALL>>");
    EXPECT_FALSE(e.mainInfoComplete());
    fillMainInfo(e);
    EXPECT_TRUE(e.mainInfoComplete());
    EXPECT_EQ(doc[DescriptionLine], "Learn to sail.");
    EXPECT_EQ(e.characterSets(), (QStringList{"Default", "Navy"}));
    // Portrait names drop the .bmp ending and come sorted: Smile is written first in SetUp, yet
    // Anger leads.
    EXPECT_EQ(e.portraits("Default"), (QStringList{"Anger", "Smile"}));
}

TEST_F(CourseEditorTest, RefusedMainInfoKeepsTheStoredLine) {
    CourseEditor e(dir.path(), "Ann of Emerald");
    fillMainInfo(e);
    // The space alone makes this name unacceptable. Titles are looser, as "Sailing Basics" is
    // accepted, but they refuse the dots and slash of "../Users".
    EXPECT_EQ(test::refusalText(e.setFileName("My Ropes")),
              "Please only use letters and numbers in the file name for your course.");
    EXPECT_EQ(e.document()[FileNameLine], "Basics");
    EXPECT_EQ(test::refusalText(e.setTitle("../Users")),
              "Please only use letters and numbers in the title of your course.");
    EXPECT_EQ(e.document()[TitleLine], "Sailing Basics");
}

TEST_F(CourseEditorTest, NextStepOnTheLastStepAppendsANewStep) {
    CourseEditor e(dir.path(), "Ann");
    e.nextStep();
    EXPECT_EQ(e.current(), 2);
    EXPECT_EQ(e.total(), 2);
    EXPECT_EQ(e.page().subTitle, "Step 2.");
    EXPECT_EQ(e.document().last(), "<<END-ALL>>");
    // Going back to step 1 and forward again reaches a step that already exists, so the total
    // stays at 2. Only a move past the last step appends.
    e.previousStep();
    e.nextStep();
    EXPECT_EQ(e.total(), 2);
}

TEST_F(CourseEditorTest, InsertAndDeleteRenumberTheSteps) {
    CourseEditor e(dir.path(), "Ann");
    // Each pass names the current step and moves on, so the third pass leaves an extra step 4
    // behind, which becomes the current one.
    for (const char* title : {"One", "Two", "Three"}) {
        e.setSubTitle(title);
        e.nextStep();
    }
    ASSERT_TRUE(e.deleteStep()); // the fourth, empty step
    EXPECT_EQ(e.current(), 3);

    // From step 3 this goes back to "Two". Deleting it makes step 1 current and renumbers "Three"
    // from 3 to 2; the step count in the header must follow.
    e.previousStep();
    ASSERT_TRUE(e.deleteStep());
    EXPECT_EQ(e.total(), 2);
    EXPECT_EQ(e.document()[StepsLine], "2");
    EXPECT_EQ(e.current(), 1);
    // The subtitle is the line right after the number line, hence the + 1.
    EXPECT_EQ(e.document()[findStep(e.document(), 2) + 1], "Three");
    EXPECT_EQ(e.document().count("<<END-STEP>>"), 2);

    e.nextStep();
    // The new step goes in before the current one and takes its number: with "Three" current as
    // step 2, the blank step becomes 2 and "Three" moves to 3.
    e.insertStep();
    EXPECT_EQ(e.current(), 2);
    EXPECT_EQ(e.total(), 3);
    EXPECT_EQ(e.page().subTitle, "Step 2.");
    EXPECT_EQ(e.document()[findStep(e.document(), 1) + 1], "One");
    EXPECT_EQ(e.document()[findStep(e.document(), 3) + 1], "Three");

    CourseEditor single(dir.path(), "Ann");
    // A course keeps at least one step, so deleting the sole step is refused.
    EXPECT_FALSE(single.deleteStep());
}

TEST_F(CourseEditorTest, StepPagesWriteTheirSections) {
    CourseEditor e(dir.path(), "Ann");
    // Angle brackets in typed text are stored as parentheses. Otherwise a speech line such as
    // "<<TEXT>>" would look like a section tag when the document is read.
    e.setSubTitle("<<Hello>>");
    e.setSpeech({"Line <one>", "<<TEXT>>"});
    e.setTask({"Reach Master."});
    e.setChecks(
        {.rating = true, .rank = true, .ratingPuzzle = 11, .ratingLevel = 3, .rankIndex = 2});
    // Failure text is joined into one line, while the speech above keeps a line for each entry.
    e.setFailure("Anger", {"Not yet,", "mate."});
    e.setMedia(Media::Picture2, "/home/ann/Deck.bmp");
    e.setMedia(Media::Sound, "/home/ann/Bell.wav");
    e.setLink(0, "Wiki", "https://example.org");
    // Link numbers count from 0, so this is <<LINK3>>. Empty strings add no lines, leaving the
    // bare tag.
    e.setLink(2, "", "");

    EXPECT_EQ(stepLines(e.document(), 1), (QStringList{"<<001>>",
                                                       "((Hello))",
                                                       "Smile",
                                                       "<<TEXT>>",
                                                       "Line (one)",
                                                       "((TEXT))",
                                                       "<<TASK>>",
                                                       "Reach Master.",
                                                       "<<TASK-CHECK>>",
                                                       "C-LD(SailSK=05)",
                                                       "C-LD(CRank=Officer)",
                                                       "<<TASK-FAIL>>",
                                                       "Anger",
                                                       "Not yet, mate.",
                                                       "<<PICTURE1>>",
                                                       "<<PICTURE2>>",
                                                       "/home/ann/Deck.bmp",
                                                       "<<PICTURE3>>",
                                                       "<<LINK1>>",
                                                       "Wiki",
                                                       "https://example.org",
                                                       "<<LINK2>>",
                                                       "<<LINK3>>",
                                                       "<<SOUND>>",
                                                       "/home/ann/Bell.wav",
                                                       "<<VIDEO>>",
                                                       "<<END-STEP>>"}));

    const StepPage p = e.page();
    EXPECT_TRUE(p.checks.rating);
    EXPECT_FALSE(p.checks.experience);
    EXPECT_TRUE(p.checks.rank);
    EXPECT_EQ(p.checks.ratingPuzzle, 11);
    EXPECT_EQ(p.checks.ratingLevel, 3);
    EXPECT_EQ(p.checks.rankIndex, 2);
    EXPECT_EQ(p.failureText, "Not yet, mate.");
    // Media slots also count from 0, so Picture2 is at index 1.
    EXPECT_EQ(p.media[1], "/home/ann/Deck.bmp");

    e.setSubTitle("");
    e.setChecks({});
    e.setFailure("Anger", {});
    // Step 1 starts at index 10, so 11 is its subtitle. An empty subtitle is kept as a single
    // space, which holds the line's place, and page() turns it back into an empty string.
    EXPECT_EQ(e.document()[11], " ");
    EXPECT_EQ(e.page().subTitle, "");
    EXPECT_FALSE(e.page().checks.rating);
    EXPECT_EQ(e.page().failureText, "");
}

TEST_F(CourseEditorTest, SaveNeedsCompleteMainInfoAndLoadsBack) {
    CourseEditor e(dir.path(), "Ann");
    // save() answers with a message whether it succeeds or not, so the text itself has to be
    // compared.
    EXPECT_EQ(e.save(), "Please complete all information on the Main Info page before "
                        "attempting to save your course.");
    fillMainInfo(e);
    e.setCharacterSet("Navy");
    e.nextStep();
    e.setSpeech({"Second step."});
    EXPECT_EQ(e.save(), "Your course has been saved as \"Basics.pts\" in the Pirate Trainer "
                        "SavedFiles Folder.");

    CourseEditor other(dir.path(), "Bob");
    ASSERT_TRUE(other.load(dir.file("PirateTrainer/SavedFiles/Basics.pts")));
    // Loading replaces the author too: the editor opened for Bob now holds Ann's document. It also
    // starts at step 1, although the course was saved from step 2.
    EXPECT_EQ(other.document(), e.document());
    EXPECT_EQ(other.current(), 1);
    EXPECT_EQ(other.total(), 2);

    dir.write("PirateTrainer/SavedFiles/Bad.pts", "not a course\r\n");
    EXPECT_FALSE(other.load(dir.file("PirateTrainer/SavedFiles/Bad.pts")));
    // A file that cannot be read as a course leaves the loaded document untouched.
    EXPECT_EQ(other.document(), e.document());
}

} // namespace
} // namespace th::course
