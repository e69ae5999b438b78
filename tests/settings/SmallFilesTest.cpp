/*
 * Checks three small files under Users/: the remembered log locations, the last pirate and ocean,
 * and the number of the next pillage back-up. The tests run tables of file contents through the
 * readers, where an empty optional means that no file is written at all. What is written is
 * compared byte for byte, including the CRLF line endings. The back-up number differs from the
 * other two in that one call both reads it and stores the next.
 */
#include "settings/BackUpNoFile.h"
#include "settings/LastPirateFile.h"
#include "settings/LogLocFile.h"

#include "Lines.h"
#include "TempFolder.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace th;
using test::crlf;

// The rows that are refused have no file, three lines instead of four, another mode, or the mode
// in lower case. The last row shows that "not found" is an accepted fourth line and does not spoil
// the rest.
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
    // A fresh folder for each row keeps the file of one row from being found by the row without a
    // file.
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
    // The mode was not set, so its default "Automatic" is written. The empty Yohoho folder still
    // gets its own blank line, which keeps the file at the four lines the reader asks for.
    EXPECT_EQ(dir.read("Users/LogLoc.txt"),
              QByteArray("Automatic\r\n/home/bob/logs/\r\n_chat.log\r\n\r\n"));
}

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
    // The limit is four characters: "Bob" is dropped and its ocean with it, giving Midnight, while
    // "Bobb" keeps Cerulean. A good name without a second line gives an empty ocean, not Midnight.
    // The last row also shows that a plain line feed ends a line as well as CRLF does.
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
    // The slots run from 1 to 5 and then start over: 3 is followed by 4, and 5 by 1. A missing,
    // empty, unreadable or zero number gives slot 1 here, as the folder has no back-ups to judge
    // by, and 2 is stored for the next time.
    for (const auto& c : cases) {
        test::TempFolder dir;
        if (c.bytes) {
            dir.write("Users/BackUpNo.txt", *c.bytes);
        }
        const BackUpSlot taken = takeBackUpSlot(dir.file("Users/BackUpNo.txt"),
                                                QDateTime(QDate(2024, 1, 6), QTime(19, 0)));
        EXPECT_EQ(taken.slot, c.slot);
        // Tells the caller that the next number reached the disk; otherwise the following sign-in
        // would take the same slot again.
        EXPECT_TRUE(taken.stored);
        EXPECT_EQ(dir.read("Users/BackUpNo.txt"), c.next);
    }
}

// The slot number is lost: the sign-in takes the slot after the newest back-up, as the rotation
// would, never slot 1 over a newer table; the damaged file is kept and the officer told.
TEST(BackUpNoFile, ADamagedNumberTakesTheSlotAfterTheNewestBackUp) {
    test::TempFolder dir;
    const QDateTime now(QDate(2024, 1, 6), QTime(19, 0, 5));
    for (int slot : {1, 2, 4}) {
        dir.write(QStringLiteral("Users/PillageBU%1.txt").arg(slot), "table\r\n");
        // The times are set by hand because the three files are written within moments of each
        // other. Slot 2 becomes one day old, slot 1 four days and slot 4 seven days.
        QFile backUp(dir.file(QStringLiteral("Users/PillageBU%1.txt").arg(slot)));
        ASSERT_TRUE(backUp.open(QIODevice::ReadWrite));
        // Slot 2 is the newest.
        ASSERT_TRUE(backUp.setFileTime(now.addDays(slot == 2 ? -1 : -3 - slot),
                                       QFileDevice::FileModificationTime));
    }
    dir.write("Users/BackUpNo.txt", "\x7f\x01garbage\r\n");
    const BackUpSlot taken = takeBackUpSlot(dir.file("Users/BackUpNo.txt"), now);
    // Age decides, not the number: after the newest, slot 2, comes 3, whereas going by the highest
    // number would give 5. The file then holds 4 for the next sign-in.
    EXPECT_EQ(taken.slot, 3);
    EXPECT_TRUE(taken.stored);
    EXPECT_EQ(dir.read("Users/BackUpNo.txt"), "4\r\n");
    EXPECT_EQ(dir.read("Users/BackUpNo.txt.damaged-20240106-190005"), "\x7f\x01garbage\r\n");
    EXPECT_EQ(taken.notice, "- BackUpNo.txt was damaged; it is kept as "
                            "BackUpNo.txt.damaged-20240106-190005, and back-up 3, the one after "
                            "the newest back-up, is used instead.");
    // Taking a slot changes the number file alone; the tables already saved must come through
    // untouched.
    for (int slot : {1, 2, 4}) {
        EXPECT_EQ(dir.read(QStringLiteral("Users/PillageBU%1.txt").arg(slot)), "table\r\n");
    }
}
