#include "monitor/LogTail.h"

#include "TempFolder.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace th;

namespace {

// A chat log and a tail following it.
struct FollowedLog {
    void append(const QByteArray& bytes) const {
        QFile file(dir.file("chat.log"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    test::TempFolder dir;
    LogTail tail;
};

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

TEST_F(LogTailTest, AHalfWrittenLineComesWholeOnceItsEndIsWritten) {
    // Cut in two, its stamped head and its stampless rest would both be lost as events.
    append("[19:00:02] Bob has come ab");
    EXPECT_TRUE(tail.readNewLines().isEmpty());
    append("oard.\r\n[19:00:02] Ann has");
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:02] Bob has come aboard."});
    // A line the game leaves unfinished for a whole read comes out as it stands.
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:02] Ann has"});
    EXPECT_TRUE(tail.readNewLines().isEmpty());
}

TEST_F(LogTailTest, CrLfSplitBetweenReadsGivesNoEmptyLine) {
    append("one\r");
    EXPECT_EQ(tail.readNewLines(), QStringList{"one"});
    append("\ntwo\r\n\r\nthree\rfour");
    EXPECT_EQ(tail.readNewLines(), (QStringList{"two", "", "three"}));
    EXPECT_EQ(tail.readNewLines(), QStringList{"four"});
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

// The game starts its log anew, or something replaces it, between two reads: every line of the
// new file is read once, from its start, and nothing of the old one is lost or read again.
TEST(LogTail, FollowsTheFileAtItsPathWhateverHappensToIt) {
    const QByteArray old = "[18:59:59] Written before we opened.\r\n";
    const struct {
        const char* what;
        std::function<void(FollowedLog&)> change;
        QStringList lines;
    } cases[] = {
        {"cut short and written again, longer than before, within one read",
         [&old](FollowedLog& t) {
             t.dir.write("chat.log", QByteArray(old.size() + 10, '=') + "\r\n[19:00:05] new\r\n");
         },
         {QString(old.size() + 10, QLatin1Char('=')), "[19:00:05] new"}},
        {"cut short to nothing, then written",
         [](FollowedLog& t) {
             t.dir.write("chat.log", "");
             t.append("[19:00:05] new\r\n");
         },
         {"[19:00:05] new"}},
        {"rolled over: the old file renamed, a new one made, the old one's last line written "
         "after the roll",
         [](FollowedLog& t) {
             QFile old(t.dir.file("chat.log"));
             ASSERT_TRUE(old.open(QIODevice::Append));
             ASSERT_TRUE(QFile::rename(t.dir.file("chat.log"), t.dir.file("chat.log.1")));
             t.dir.write("chat.log", "[19:00:06] first of the new\r\n");
             old.write("[19:00:05] last of the old\r\n");
         },
         {"[19:00:05] last of the old", "[19:00:06] first of the new"}},
        {"replaced by a file renamed over it",
         [](FollowedLog& t) {
             t.dir.write("other.log", "[19:00:06] one\r\n[19:00:06] two\r\n");
             ASSERT_TRUE(QFile::remove(t.dir.file("chat.log")));
             ASSERT_TRUE(QFile::rename(t.dir.file("other.log"), t.dir.file("chat.log")));
         },
         {"[19:00:06] one", "[19:00:06] two"}},
        {"deleted, then made again",
         [](FollowedLog& t) {
             ASSERT_TRUE(QFile::remove(t.dir.file("chat.log")));
             EXPECT_TRUE(t.tail.readNewLines().isEmpty());
             t.dir.write("chat.log", "[19:00:07] back\r\n");
         },
         {"[19:00:07] back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FollowedLog t;
        t.dir.write("chat.log", old);
        ASSERT_TRUE(t.tail.open(t.dir.file("chat.log")));
        t.append("[19:00:04] before\r\n");
        EXPECT_EQ(t.tail.readNewLines(), QStringList{"[19:00:04] before"});
        c.change(t);
        EXPECT_EQ(t.tail.readNewLines(), c.lines);
        EXPECT_TRUE(t.tail.readNewLines().isEmpty());
        t.append("[19:00:09] after\r\n");
        EXPECT_EQ(t.tail.readNewLines(), QStringList{"[19:00:09] after"});
    }
}

// The sign-in marks where the log ended; the web reads of the loading take their time, and the
// lines the game wrote meanwhile are read at the first read.
TEST(LogTail, OpenedAtTheMarkReadsWhatWasWrittenSinceTheSignIn) {
    test::TempFolder dir;
    dir.write("chat.log", "[18:59:59] before the sign-in\r\n");
    const FileMark mark = FileMark::of(dir.file("chat.log"));
    QFile file(dir.file("chat.log"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[19:00:01] Bob has come aboard.\r\n");
    file.close();
    LogTail tail;
    ASSERT_TRUE(tail.open(mark));
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:01] Bob has come aboard."});

    // The log started anew while the pirate loaded: all of the new one is read.
    dir.write("new.log", "[19:00:02] Ann has come aboard.\r\n");
    ASSERT_TRUE(QFile::remove(dir.file("chat.log")));
    ASSERT_TRUE(QFile::rename(dir.file("new.log"), dir.file("chat.log")));
    ASSERT_TRUE(tail.open(mark));
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:02] Ann has come aboard."});

    // No log at the sign-in: the file made later is read from its start.
    const FileMark none = FileMark::of(dir.file("later.log"));
    EXPECT_FALSE(tail.open(none));
    dir.write("later.log", "[19:00:03] Zed has come aboard.\r\n");
    EXPECT_EQ(tail.readNewLines(), QStringList{"[19:00:03] Zed has come aboard."});
}

TEST(LogTail, MissingFileDoesNotOpenAndReadsNothing) {
    test::TempFolder dir;
    LogTail tail;
    EXPECT_FALSE(tail.open(dir.file("nope.log")));
    EXPECT_TRUE(tail.readNewLines().isEmpty());
}
