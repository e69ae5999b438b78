/*
 * Checks how a growing chat log is followed: the tail starts at the end of the file as it was when
 * opened, and each read gives the bytes added since, split into lines. The fixture writes a line
 * before opening, so the first test can show that old text is skipped.
 */
#include "monitor/LogTail.h"

#include "TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace th;

namespace {

class LogTailTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("chat.log", "[18:59:59] Written before we opened.\r\n");
        ASSERT_TRUE(tail.open(dir.file("chat.log")));
    }
    // The file is closed on return, so the bytes are written out before the tail reads.
    void append(const QByteArray& bytes) {
        QFile file(dir.file("chat.log"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    test::TempFolder dir;
    LogTail tail;
};

} // namespace

TEST_F(LogTailTest, ReadsOnlyWhatWasAppendedSinceTheLastRead) {
    EXPECT_TRUE(tail.readNewLines().isEmpty());
    append("[19:00:01] Bob has come aboard.\r\n[19:00:01] Ann has come aboard.\n");
    EXPECT_EQ(tail.readNewLines(),
              (QStringList{"[19:00:01] Bob has come aboard.", "[19:00:01] Ann has come aboard."}));
    EXPECT_TRUE(tail.readNewLines().isEmpty());
}

TEST_F(LogTailTest, HalfWrittenLineComesAsTwoLines) {
    append("[19:00:02] Bob says, \"ahoy");
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:02] Bob says, \"ahoy"});
    append(" mates\"\r\n");
    EXPECT_EQ(tail.readNewLines(), QStringList{" mates\""});
}

TEST_F(LogTailTest, CrLfSplitBetweenReadsGivesNoEmptyLine) {
    append("one\r");
    EXPECT_EQ(tail.readNewLines(), QStringList{"one"});
    // The line feed finishes the CR LF begun in the last read and gives no line of its own. The
    // later CR LF pair right after another does give an empty one, and a lone CR also ends a line.
    append("\ntwo\r\n\r\nthree\rfour");
    EXPECT_EQ(tail.readNewLines(), (QStringList{"two", "", "three", "four"}));
}

TEST_F(LogTailTest, GarbageAndHugeLinesStayBounded) {
    QByteArray garbage;
    for (int i = 0; i < 3000; ++i) {
        garbage += char(i % 256);
    }
    // The run of x alone fills three full reads and the garbage comes before it, so five reads are
    // made to reach the last line.
    append(garbage + QByteArray(3 * LogTail::maxBytesPerRead, 'x') + "\nend\n");
    QStringList all;
    for (int read = 0; read < 5; ++read) {
        const QStringList lines = tail.readNewLines();
        for (const auto& line : lines) {
            EXPECT_LE(line.size(), LogTail::maxLineLength);
        }
        all += lines;
    }
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.last(), "end");
    EXPECT_EQ(all.first().left(3), QString::fromLatin1("\0\1\2", 3));
}

TEST_F(LogTailTest, FileCutShortIsFollowedFromItsNewEnd) {
    // The file is now shorter than the place reached, so the tail goes on from the new end.
    dir.write("chat.log", "");
    EXPECT_TRUE(tail.readNewLines().isEmpty());
    append("[19:00:03] fresh\r\n");
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:03] fresh"});
}

TEST(LogTail, MissingFileDoesNotOpenAndReadsNothing) {
    test::TempFolder dir;
    LogTail tail;
    EXPECT_FALSE(tail.open(dir.file("nope.log")));
    EXPECT_TRUE(tail.readNewLines().isEmpty());
}
