/*
 * Checks the small text helpers for stamps, pirate names and profile folders against fixed
 * examples, including empty and invalid input.
 */
#include "core/Clock.h"
#include "core/Names.h"
#include "core/ProgramFolder.h"

#include <gtest/gtest.h>

using namespace th;

TEST(Clock, StampsAreTwoDigitsEach) {
    EXPECT_EQ(todayStamp(QDate(2024, 1, 6)), "24/01/06");
    EXPECT_EQ(todayStamp(QDate(2000, 12, 31)), "00/12/31");
    EXPECT_EQ(timeOfDay(QTime(7, 5, 9)), "07:05:09");
    EXPECT_EQ(timeOfDay(QTime(0, 0, 0)), "00:00:00");
    // Milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(timeOfDay(QTime(23, 59, 58, 999)), "23:59:58");
    // A default QTime is invalid and gives empty text.
    EXPECT_EQ(timeOfDay(QTime()), "");
}

TEST(Names, FirstLetterUpperRestLower) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"bob", "Bob"}, {"BOB", "Bob"}, {"bOBBY", "Bobby"}, {"", ""}, {"x", "X"}};
    for (const auto& c : cases) {
        EXPECT_EQ(normaliseName(c.in), c.out);
    }
}

TEST(ProgramFolder, PirateFoldersAreSeparatePerOcean) {
    ProgramFolder folder("/tmp/th");
    // The name is normalised on the way, so bob and Bob share a folder on the same ocean.
    EXPECT_EQ(folder.profileFolder("bob", "Midnight"), "/tmp/th/Users/Bob_Midnight");
    EXPECT_EQ(folder.profileFolder("Bob", "Cerulean"), "/tmp/th/Users/Bob_Cerulean");
    EXPECT_EQ(folder.universalFolder(), "/tmp/th/Users/UniversalPirate_All");
}
