/*
 * Pins down the formats of three small files in the Users folder: the log locations, the last
 * pirate with its ocean, and the number of the next back-up slot. The reading tests run through
 * tables of contents, where std::nullopt stands for a file that does not exist, with a new folder
 * per row so that nothing carries over. Missing or malformed content must lead to a default or to
 * no value, and written lines end in CR LF.
 */
#include "startup/BackUpNoFile.h"
#include "startup/LastPirateFile.h"
#include "startup/LogLocFile.h"

#include "Lines.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace th;
using test::crlf;

// Both the mode and the line count must fit: "Manual" with three lines is refused, and so is
// "manual" with four, because case matters.
TEST(LogLocFile, OnlyAManualFileOfFourLinesIsUsed) {
    const struct {
        std::optional<QStringList> lines;
        bool used;
    } cases[] = {
        {std::nullopt, false},
        {QStringList{"Manual", "/home/bob/logs/", "_chat.log"}, false},
        {QStringList{"Automatic", "/home/bob/logs/", "_chat.log", "not found"}, false},
        {QStringList{"manual", "/home/bob/logs/", "_chat.log", "not found"}, false},
        {QStringList{"Manual", "/home/bob/logs/", "_chat.log", "not found"}, true},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        if (c.lines) {
            dir.write("Users/LogLoc.txt", crlf(*c.lines));
        }
        const auto logs = readManualLogLocations(dir.file("Users/LogLoc.txt"));
        ASSERT_EQ(logs.has_value(), c.used)
            << c.lines.value_or(QStringList()).join('|').toStdString();
        if (logs) {
            EXPECT_EQ(logs->mode, "Manual");
            EXPECT_EQ(logs->chatLogFolder, "/home/bob/logs/");
            EXPECT_EQ(logs->chatLogSuffix, "_chat.log");
            // "not found" is an ordinary value here and is passed on as it stands.
            EXPECT_EQ(logs->yohohoFolder, "not found");
        }
    }
}

TEST(LogLocFile, WritesFourLines) {
    test::TempFolder dir;
    LogLocations logs;
    logs.chatLogFolder = "/home/bob/logs/";
    logs.chatLogSuffix = "_chat.log";
    ASSERT_TRUE(writeLogLocations(dir.file("Users/LogLoc.txt"), logs));
    // The mode was not set, so "Automatic" is its default. The empty last folder still gets a
    // line, which keeps the count at the four that the reader asks for.
    EXPECT_EQ(dir.read("Users/LogLoc.txt"),
              QByteArray("Automatic\r\n/home/bob/logs/\r\n_chat.log\r\n\r\n"));
}

// "Bob" has three characters and is dropped along with its ocean, so Cerulean gives way to
// Midnight; "Bobb" with four is kept. Midnight goes only with a refused pirate: "Zegelstein"
// without a second line gets an empty ocean.
TEST(LastPirateFile, ShortOrMissingFirstLineMeansNoPirateOnMidnight) {
    const struct {
        std::optional<QByteArray> bytes;
        QString pirate;
        QString ocean;
    } cases[] = {
        {std::nullopt, "", "Midnight"},
        {QByteArray(), "", "Midnight"},
        {QByteArray("Bob\r\nCerulean\r\n"), "", "Midnight"},
        {QByteArray("Bobb\r\nCerulean\r\n"), "Bobb", "Cerulean"},
        {QByteArray("Zegelstein\n"), "Zegelstein", ""},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        if (c.bytes) {
            dir.write("Users/all.txt", *c.bytes);
        }
        const LastPirate last = readLastPirate(dir.file("Users/all.txt"));
        EXPECT_EQ(last.pirate, c.pirate) << c.bytes.value_or("(missing)").toStdString();
        EXPECT_EQ(last.ocean, c.ocean) << c.bytes.value_or("(missing)").toStdString();
    }
    test::TempFolder dir;
    ASSERT_TRUE(writeLastPirate(dir.file("Users/all.txt"), {"Zegelstein", "Emerald"}));
    EXPECT_EQ(dir.read("Users/all.txt"), QByteArray("Zegelstein\r\nEmerald\r\n"));
}

// Slots run from 1 to 5 and then start over: a stored 3 is taken and 4 written, a stored 5 is
// taken and 1 written. A missing or empty file, text or 0 counts as slot 1, so 2 is written.
TEST(BackUpNoFile, TakesTheSlotAndWritesTheNext) {
    const struct {
        std::optional<QByteArray> bytes;
        int slot;
        QByteArray next;
    } cases[] = {
        {std::nullopt, 1, "2\r\n"},        {QByteArray("3\r\n"), 3, "4\r\n"},
        {QByteArray("5\r\n"), 5, "1\r\n"}, {QByteArray("x\r\n"), 1, "2\r\n"},
        {QByteArray("0\r\n"), 1, "2\r\n"}, {QByteArray(), 1, "2\r\n"},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        if (c.bytes) {
            dir.write("Users/BackUpNo.txt", *c.bytes);
        }
        const BackUpSlot taken = takeBackUpSlot(dir.file("Users/BackUpNo.txt"));
        EXPECT_EQ(taken.slot, c.slot);
        // The next number has to reach the file even where none existed, or the following call
        // would take the same slot again.
        EXPECT_TRUE(taken.stored);
        EXPECT_EQ(dir.read("Users/BackUpNo.txt"), c.next);
    }
}
