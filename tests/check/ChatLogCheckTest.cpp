/*
 * The chat log checker is run here as a separate process, and its exit code, output lines and
 * error text are compared with what a user would see. The logs are a recorded voyage and small
 * ones written to a temporary folder. Each run gets its program folder either from --folder or
 * from the working folder it is started in.
 */
#include "TempFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct CheckRun {
    int status;
    QStringList out;
    QString err;
};

// An empty workingFolder leaves the child in the test's own current folder.
CheckRun check(const QStringList& arguments, const QString& workingFolder = {}) {
    QProcess process;
    if (!workingFolder.isEmpty()) {
        process.setWorkingDirectory(workingFolder);
    }
    process.start(QStringLiteral(TALLYHAND_CHECK), arguments);
    // A program that fails to start or runs past 60 seconds fails the test here, but the function
    // still returns whatever was read.
    EXPECT_TRUE(process.waitForFinished(60000));
    // Blank lines are dropped, so the tests can index the report's lines directly.
    return {process.exitCode(),
            QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

const QString realVoyage = QStringLiteral(TALLYHAND_TEST_DATA "/replay/real/pillage-voyage.log");

} // namespace

// The shipped file knows every game line of a real pillage voyage; only the emote is left.
TEST(ChatLogCheck, TheShippedFileKnowsARealVoyage) {
    const CheckRun run = check({"--chat-log", realVoyage, "--folder", TALLYHAND_SHARE_DIR});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Stops the test before the indexing below could run past a short report: headline, shape,
    // example and slot list make four lines.
    ASSERT_GE(run.out.size(), 4);
    EXPECT_TRUE(run.out[0].startsWith("1 of ")) << run.out[0].toStdString();
    EXPECT_TRUE(run.out[0].endsWith(" chat lines match no slot of Languages/English.txt, in 1 "
                                    "shape:"))
        << run.out[0].toStdString();
    EXPECT_EQ(run.out[1], "       1  <name> shrugs");
    EXPECT_EQ(run.out[2], "          e.g. [19:04:30] Bob shrugs");
    EXPECT_TRUE(run.out.last().startsWith("Slots that matched no line: 1, 4, 5, "));
    // The space and comma make this match the whole number, so a slot such as 119 is not taken for
    // 19.
    EXPECT_FALSE(run.out.last().contains(" 19,"));
    EXPECT_FALSE(run.out.last().contains(" 162,"));
    // No progress on standard error when it is not a terminal.
    EXPECT_EQ(run.err, "");
}

// A language file with the old guesses for the hearty and crewmate lines misses them; the
// program folder defaults to the current folder.
TEST(ChatLogCheck, ListsTheLinesAnOldFileMisses) {
    th::test::TempFolder folder;
    QFile shipped(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray old = shipped.readAll();
    // replace() changes nothing when the text is not found, so if these lines of the shipped file
    // are reworded, the counts below fail.
    old.replace("019 Yer hearty, <WILDCARD>, has logged on.",
                "019 Your hearty <WILDCARD> has logged on.");
    old.replace("162 Yer crew member <WILDCARD> has logged on.",
                "162 Crewmate <WILDCARD> has logged on.");
    folder.write("Languages/English.txt", old);
    // The date header is not counted as a chat line, which leaves four. Only "has come aboard"
    // matches a slot. Ann and Seajay-East both become <name>, so three misses make two shapes,
    // each with its first line as the example.
    folder.write("Bob_emerald_chat.log", "====== 2024/1/6 ======\r\n"
                                         "[19:00:01] Yer hearty, Ann, has logged on.\r\n"
                                         "[19:00:02] Yer crew member Zed has logged on.\r\n"
                                         "[19:00:03] Yer hearty, Seajay-East, has logged on.\r\n"
                                         "[19:00:04] Bob has come aboard.\r\n");
    const CheckRun run = check({"--chat-log", folder.file("Bob_emerald_chat.log")}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // One headline, then two lines for each of the two shapes.
    EXPECT_EQ(run.out.mid(0, 5),
              QStringList({"3 of 4 chat lines match no slot of Languages/English.txt, in 2 shapes:",
                           "       2  Yer hearty, <name>, has logged on.",
                           "          e.g. [19:00:01] Yer hearty, Ann, has logged on.",
                           "       1  Yer crew member <name> has logged on.",
                           "          e.g. [19:00:02] Yer crew member Zed has logged on."}));
    // With the old wording nothing in this log matches slots 19 and 162, so both are listed as
    // unmatched.
    EXPECT_TRUE(run.out.last().contains(" 19, ")) << run.out.last().toStdString();
    EXPECT_TRUE(run.out.last().contains(" 162, ")) << run.out.last().toStdString();
}

TEST(ChatLogCheck, AMissingLogOrLanguageFileIsAnError) {
    th::test::TempFolder folder;
    // The language file is present here, so the missing log alone causes the failure.
    CheckRun run =
        check({"--chat-log", folder.file("missing.log"), "--folder", TALLYHAND_SHARE_DIR});
    EXPECT_EQ(run.status, 1); // a failure of the work, not of the command line
    EXPECT_TRUE(run.err.contains("missing.log")) << run.err.toStdString();
    // Now the log exists and the folder has no Languages/English.txt, so the error must name that
    // file instead.
    folder.write("chat.log", "[19:00:01] Bob has come aboard.\r\n");
    run = check({"--chat-log", folder.file("chat.log"), "--folder", folder.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("English.txt")) << run.err.toStdString();
}
