/*
 * Checks how the settings file is read, peeked at and written, using real files in a temporary
 * folder and the WindowSettings filled from them. The first five lines carry the values, in the
 * order horizontal chat window, time stamps, focus lock, geometry, Universal Pirate; a write has
 * to carry over the lines after them. Reading may create or replace the file, while peekSettings()
 * leaves it as it was. Whole file contents are compared, so line order and line endings count too.
 */
#include "settings/SettingsFile.h"

#include "Lines.h"
#include "TempFolder.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace th;
using test::crlf;
using test::fixture;

// When the sign-in reads the file; a damaged one kept aside is named from it.
const QDateTime signInTime(QDate(2024, 1, 6), QTime(19, 0));

namespace {
const QString settingsFile = QStringLiteral("Users/Settings.txt");
}

TEST(SettingsFile, MissingFileIsCreatedWithItsDefaults) {
    test::TempFolder dir;
    WindowSettings settings;
    // Both fields start at the opposite of their defaults, so the checks below fail if the read
    // leaves the caller's values in place.
    settings.chatTimeStamps = true;
    settings.universalPirate = false;
    ASSERT_TRUE(readSettings(dir.file(settingsFile), settings, signInTime));
    EXPECT_EQ(dir.read(settingsFile), fixture("Settings-new.txt"));
    EXPECT_TRUE(settings.chatWindowHorizontal);
    EXPECT_FALSE(settings.chatTimeStamps);
    EXPECT_FALSE(settings.chatFocusLock);
    EXPECT_EQ(settings.chatWindowGeometry, "XX");
    EXPECT_TRUE(settings.universalPirate);
}

TEST(SettingsFile, OnlyAnExactPlusIsOn) {
    test::TempFolder dir;
    dir.write(settingsFile, crlf({"+ ", "+", "on", "10^20^", "+"}));
    WindowSettings settings;
    ASSERT_TRUE(readSettings(dir.file(settingsFile), settings, signInTime));
    EXPECT_FALSE(settings.chatWindowHorizontal);
    EXPECT_TRUE(settings.chatTimeStamps);
    EXPECT_FALSE(settings.chatFocusLock);
    EXPECT_EQ(settings.chatWindowGeometry, "10^20^");
    EXPECT_TRUE(settings.universalPirate);
}

TEST(SettingsFile, WriterChangesTheValueLinesAndKeepsTheRest) {
    test::TempFolder dir;
    const QString path = dir.file(settingsFile);
    WindowSettings settings;
    ASSERT_TRUE(readSettings(path, settings, signInTime));

    // Time stamps on, restart: they stay on and the alignment is as it was.
    settings.chatTimeStamps = true;
    settings.chatWindowGeometry = "1^2^3^4^5^6^7^8^9^10^11^12^";
    ASSERT_TRUE(writeSettings(path, settings, false));
    WindowSettings reread;
    ASSERT_TRUE(readSettings(path, reread, signInTime));
    EXPECT_TRUE(reread.chatTimeStamps);
    EXPECT_TRUE(reread.chatWindowHorizontal);
    EXPECT_EQ(reread.chatWindowGeometry, "XX"); // no chat window this run: geometry untouched

    // With true as the last argument the geometry line is replaced as well, so the value set
    // before the first write reaches the file now.
    ASSERT_TRUE(writeSettings(path, settings, true));
    QStringList expected = {"+", "+", "-", "1^2^3^4^5^6^7^8^9^10^11^12^", "+"};
    // Everything from the sixth line on must still be the text of a new file after two writes.
    expected += newSettingsLines().mid(5);
    EXPECT_EQ(dir.read(settingsFile), crlf(expected));
}

TEST(SettingsFile, WriterCompletesAShortFile) {
    test::TempFolder dir;
    dir.write(settingsFile, crlf({"-", "-"}));
    WindowSettings settings;
    // There is no read before this write: the two old lines are replaced from the struct, and the
    // lines the file lacks come from newSettingsLines(). Index 4 is the Universal Pirate line, the
    // one value here that differs from a new file.
    settings.universalPirate = false;
    ASSERT_TRUE(writeSettings(dir.file(settingsFile), settings, false));
    QStringList expected = newSettingsLines();
    expected[4] = "-";
    EXPECT_EQ(dir.read(settingsFile), crlf(expected));
}

// A damaged file would turn Universal Pirate off, and the shared lists with it: it is kept aside,
// the officer told, and the defaults used and written; a check only reads.
TEST(SettingsFile, ADamagedFileIsKeptAsideAndTheDefaultsUsed) {
    const QDateTime now(QDate(2024, 1, 6), QTime(19, 0, 5));
    // Three kinds of damage: an empty file, one that stops after two lines, and one with all five
    // lines whose last holds control bytes instead of a sign.
    for (const QByteArray& damaged :
         {QByteArray(), QByteArray("+\r\n-\r\n"), crlf({"+", "-", "-", "XX", "\x01\x02"})}) {
        test::TempFolder dir;
        dir.write(settingsFile, damaged);
        WindowSettings peeked;
        peeked.universalPirate = false;
        EXPECT_EQ(peekSettings(dir.file(settingsFile), peeked), FileFound::Damaged);
        EXPECT_TRUE(peeked.universalPirate);
        EXPECT_EQ(dir.read(settingsFile), damaged);

        WindowSettings settings;
        settings.universalPirate = false;
        QString notice;
        // The read still succeeds on a damaged file; the notice is what tells the caller that
        // something was replaced. The time passed in, 19:00:05 on 6 January 2024, becomes the
        // ending 20240106-190005.
        EXPECT_TRUE(readSettings(dir.file(settingsFile), settings, now, &notice));
        EXPECT_TRUE(settings.universalPirate);
        EXPECT_EQ(dir.read("Users/Settings.txt.damaged-20240106-190005"), damaged);
        EXPECT_EQ(dir.read(settingsFile), fixture("Settings-new.txt"));
        EXPECT_EQ(notice, "- Settings.txt was damaged; it is kept as "
                          "Settings.txt.damaged-20240106-190005, and the default settings are "
                          "used instead.");
    }
}
