#include "core/TextFile.h"
#include "core/KeptLines.h"

#include "FullDisk.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <random>

using namespace th;

TEST(TextFile, ReadsLfAndCrLfAndKeepsAnUnterminatedLastLine) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {" \r\n", {" "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textfile::splitLines(c.bytes), c.lines) << c.bytes.toStdString();
    }
}

TEST(TextFile, EveryByteSurvivesAReadAndAWrite) {
    test::TempFolder dir;
    QByteArray bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') {
            bytes += char(b);
        }
    }
    dir.write("in.txt", bytes + "\r\n");
    const auto lines = textfile::readLines(dir.file("in.txt"));
    ASSERT_TRUE(lines);
    ASSERT_TRUE(textfile::writeLines(dir.file("out.txt"), *lines));
    EXPECT_EQ(dir.read("out.txt"), bytes + "\r\n");
}

TEST(TextFile, WritesCrLfAndReplacesWholeFiles) {
    test::TempFolder dir;
    // The old file has 28 bytes and the new one 12, so a write that did not cut the file would
    // leave a visible tail.
    dir.write("Users/list.txt", "old content that is longer\r\n");
    ASSERT_TRUE(textfile::writeLines(dir.file("Users/list.txt"), {"Bob", "", "Ann"}));
    EXPECT_EQ(dir.read("Users/list.txt"), QByteArray("Bob\r\n\r\nAnn\r\n"));
    // Missing folders are created.
    ASSERT_TRUE(textfile::writeLines(dir.file("Users/Bob_Emerald/x.txt"), {}));
    EXPECT_EQ(dir.read("Users/Bob_Emerald/x.txt"), QByteArray());
}

// A file handed over in pieces is their bytes one after another: empty pieces add nothing, and
// more pieces than one system call takes, or than fit before the disk is full, are all written or
// the old file stays.
TEST(TextFile, PiecesAreWrittenInOrderOrNotAtAll) {
    test::TempFolder dir;
    QList<QByteArray> pieces;
    for (int i = 0; i < 3000; ++i) {
        pieces << (i % 7 == 0 ? QByteArray() : QByteArray::number(i) + "\r\n");
    }
    const textfile::Pieces file(pieces);
    ASSERT_TRUE(textfile::writeBytes(dir.file("Users/ledger.csv"), file));
    EXPECT_EQ(dir.read("Users/ledger.csv"), pieces.join());
    EXPECT_EQ(file.joined(), pieces.join());

    test::FullDisk full(4000);
    EXPECT_FALSE(
        textfile::writeBytes(dir.file("Users/ledger.csv"), QList<QByteArray>{"x", pieces.join()}));
    EXPECT_EQ(dir.read("Users/ledger.csv"), pieces.join());
}

TEST(TextFile, MissingFileIsNoLines) {
    test::TempFolder dir;
    EXPECT_FALSE(textfile::readLines(dir.file("nothing.txt")));
}

TEST(TextFile, AFailedWriteLeavesTheOldFileWhole) {
    test::TempFolder dir;
    dir.write("Users/list.txt", "Bob\r\n");
    // A folder standing where the file should go makes the write fail without harm.
    dir.write("Users/blocked/file.txt", "x");
    EXPECT_FALSE(textfile::writeLines(dir.file("Users/blocked"), {"Ann"}));
    EXPECT_EQ(dir.read("Users/list.txt"), QByteArray("Bob\r\n"));
}

TEST(TextFile, AWriteThatRunsOutOfRoomKeepsTheOldFileAndSaysWhy) {
    test::TempFolder dir;
    dir.write("Users/list.txt", "Bob\r\nAnn\r\n");
    const Result<> written = [&] {
        test::FullDisk full;
        return textfile::writeLines(dir.file("Users/list.txt"), {"Cid", "Dan", "Zed"});
    }();
    ASSERT_FALSE(written);
    EXPECT_EQ(dir.read("Users/list.txt"), QByteArray("Bob\r\nAnn\r\n"));
    EXPECT_EQ(written.reason(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(QDir(dir.file("Users")).entryList(QDir::Files), QStringList{"list.txt"});
}

TEST(TextFile, ARewrittenFileKeepsItsPermissions) {
    test::TempFolder dir;
    dir.write("Users/list.txt", "Bob\r\n");
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(dir.file("Users/list.txt"), mode));
    ASSERT_TRUE(textfile::writeLines(dir.file("Users/list.txt"), {"Ann"}));
    constexpr int ownerGroupOther = 0x7077; // the user bits only repeat the owner bits
    EXPECT_EQ(QFile::permissions(dir.file("Users/list.txt")) & ownerGroupOther, mode);
}

// A list changed as the lists are (entries added, changed in place, replaced by the same text,
// taken out, the list cleared), its file made again after every few changes: the same bytes as
// made whole.
TEST(TextFile, KeptLinesMakeTheBytesOfTheWholeList) {
    std::mt19937 random(31);
    const auto pick = [&](qsizetype size) {
        return std::uniform_int_distribution<qsizetype>(0, size - 1)(random);
    };
    const QStringList words{
        "Bob", "Ann (Plank)", "", "\u00c9mile", "Zed\u4e2d (Deserter)", "Kate Kim", "x"};
    QStringList list;
    th::KeptLines kept;
    for (int step = 0; step < 2000; ++step) {
        const int roll = std::uniform_int_distribution<int>(0, 9)(random);
        if (roll < 4 || list.isEmpty()) {
            list.insert(pick(list.size() + 1), words[pick(words.size())] + QString::number(step));
        } else if (roll < 6) {
            list[pick(list.size())] += QLatin1Char('!');
        } else if (roll < 7) {
            const qsizetype i = pick(list.size());
            list[i] = QString(list[i].constData(), list[i].size());
        } else if (roll < 9) {
            list.removeAt(pick(list.size()));
        } else if (step % 300 == 0) {
            list.clear();
        }
        if (step % 3 == 0) {
            ASSERT_EQ(kept.bytes(list).joined(), th::textfile::linesBytes(list)) << "step " << step;
        }
    }
    EXPECT_EQ(kept.bytes(list).joined(), th::textfile::linesBytes(list));
}
