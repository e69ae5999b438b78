/*
 * Checks how a course document, held as a plain list of lines, is validated, searched, parsed,
 * renumbered and compiled. Ten header lines come first and the steps follow, each opened by a line
 * with its number; findStep turns a step number into a line index and parseStep reads the step
 * from there. Most tests build a small document from header() and add steps to it, while one reads
 * a complete course from the share folder.
 */
#include "trainer/CourseDocument.h"

#include "core/TextFile.h"

#include <gtest/gtest.h>

namespace th::course {
namespace {

// Gives ten lines, indexes 0 to 9, so whatever a test appends starts at index 10. The step count
// is free text here and need not agree with the steps that follow.
QStringList header(const QString& steps = QStringLiteral("1")) {
    return {"Basics",
            "Sailing Basics",
            "Ann of Emerald",
            steps,
            "Default",
            "Learn to sail.",
            "",
            "",
            "",
            ""};
}

QStringList shippedCourse() {
    // An unreadable file gives an empty list, which isValid refuses, so the test stops at its
    // ASSERT before it parses anything.
    return textfile::readLines(
               QStringLiteral(TALLYHAND_SHARE_DIR "/PirateTrainer/Learning-the-Ropes/Ropes.tht"))
        .value_or(QStringList{});
}

TEST(CourseDocument, OnlyADocumentWhoseLineTenIsTheFirstStepIsAccepted) {
    struct Case {
        const char* what;
        QStringList lines;
        bool valid;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"header only", header(), false},
        {"second step first",
         header() << "<<002>>"
                  << "<<END-ALL>>",
         false},
        {"first step on line 9", QStringList(header().mid(0, 9)) << "<<001>>", false},
        {"first step on line 10", header() << "<<001>>", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isValid(c.lines), c.valid) << c.what;
    }
}

TEST(CourseDocument, ParsesEveryPartOfAStep) {
    const QStringList doc = shippedCourse();
    ASSERT_TRUE(isValid(doc));
    EXPECT_EQ(stepCount(doc), 5);
    const Step step = parseStep(doc, findStep(doc, 3));
    EXPECT_EQ(step.subTitle, "Duty puzzles");
    EXPECT_EQ(step.portrait, "Surprise");
    EXPECT_EQ(step.speech.size(), 3);
    EXPECT_EQ(step.task, QStringList{"Bilge until ye reach Able standing in Bilging."});
    EXPECT_EQ(step.checks, QStringList{"C-LD(BilgSK=02)"});
    EXPECT_EQ(step.failurePortrait, "Anger");
    EXPECT_EQ(step.failureText, "Keep pumping, mate! Ye need Able standing in Bilging first.");
    EXPECT_EQ(step.links[0].text, "Bilging on YPPedia");
    EXPECT_EQ(step.links[0].address, "https://yppedia.puzzlepirates.com/Bilging");
    EXPECT_TRUE(step.links[1].text.isEmpty());

    const Step first = parseStep(doc, findStep(doc, 1));
    EXPECT_EQ(first.pictures[0], "Sloop.bmp");
    EXPECT_TRUE(first.pictures[1].isEmpty());
    // The course has five steps, so asking for a sixth gives -1.
    EXPECT_EQ(findStep(doc, 6), -1);
}

TEST(CourseDocument, AnEmptyFailureSectionKeepsTheDefaults) {
    QStringList doc = header() << stepTemplate(1) << "<<END-ALL>>";
    const Step step = parseStep(doc, findStep(doc, 1));
    EXPECT_EQ(step.subTitle, "Step 1.");
    EXPECT_EQ(step.portrait, "Smile");
    EXPECT_EQ(step.failurePortrait, "Anger");
    EXPECT_EQ(step.failureText,
              "Be sure to complete the requirements of your task before continuing.");
    EXPECT_TRUE(step.speech.isEmpty());
    EXPECT_TRUE(step.sound.isEmpty());
}

TEST(CourseDocument, AStepEndsAtItsEndLineEvenWhenTheDocumentRunsOut) {
    // A truncated last step: its sections end with the document.
    const QStringList doc = header() << "<<001>>"
                                     << "Cut"
                                     << "Wink"
                                     << "<<TEXT>>"
                                     << "Hello";
    const Step step = parseStep(doc, findStep(doc, 1));
    EXPECT_EQ(step.speech, QStringList{"Hello"});
    EXPECT_EQ(step.failureText,
              "Be sure to complete the requirements of your task before continuing.");
}

TEST(CourseDocument, RenumberingCountsStepLinesInDocumentOrder) {
    // The step lines carry 1, 7 and 2, and the header claims 9. Numbering follows position, so 7
    // becomes 2 and 2 becomes 3, while the subtitles keep the old numbers and show which step went
    // where.
    QStringList doc = header("9") << stepTemplate(1) << stepTemplate(7) << stepTemplate(2)
                                  << "<<END-ALL>>";
    EXPECT_EQ(renumber(doc), 3);
    EXPECT_EQ(doc[StepsLine], "3");
    EXPECT_EQ(findStep(doc, 1), 10);
    // A template step takes 17 lines, so the second one starts at 27.
    EXPECT_EQ(findStep(doc, 2), 10 + 17);
    EXPECT_EQ(doc[findStep(doc, 2) + 1], "Step 7.");
    EXPECT_EQ(doc[findStep(doc, 3) + 1], "Step 2.");
    // Other tags are not step lines, whatever their length.
    EXPECT_TRUE(doc.contains("<<TEXT>>"));
}

TEST(CourseDocument, CompilingKeepsOnlyTheFileNamesOfMediaLines) {
    QStringList doc = header() << stepTemplate(1) << "<<END-ALL>>";
    const int at = findStep(doc, 1);
    // Each value goes directly below its tag. The link address is inserted at +2 because the link
    // text already sits at +1.
    doc.insert(doc.indexOf("<<PICTURE2>>", at) + 1, "/home/ann/pics/Deck.png");
    doc.insert(doc.indexOf("<<SOUND>>", at) + 1, "C:\\sounds\\Bell.wav");
    doc.insert(doc.indexOf("<<LINK1>>", at) + 1, "Wiki");
    doc.insert(doc.indexOf("<<LINK1>>", at) + 2, "https://example.org/a/b");

    // Full paths come back in document order, and the link address is not counted as media
    // although it has slashes too.
    EXPECT_EQ(mediaLines(doc), (QStringList{"/home/ann/pics/Deck.png", "C:\\sounds\\Bell.wav"}));
    const QStringList out = compiled(doc);
    const Step step = parseStep(out, findStep(out, 1));
    // Both kinds of separator are cut, and the link address must survive whole.
    EXPECT_EQ(step.pictures[1], "Deck.png");
    EXPECT_EQ(step.sound, "Bell.wav");
    EXPECT_EQ(step.links[0].address, "https://example.org/a/b");
}

} // namespace
} // namespace th::course
