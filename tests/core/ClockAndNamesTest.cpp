/*
 * Pins down how dates, times and pirate names become text, mostly through tables of inputs and
 * expected results. Names are tested in three ways: brought to one spelling, judged by a narrow
 * check for players and a wider one for names the game writes, and looked for in a chat line as a
 * whole word. The folder test at the end shows the spelling rule at work in a path. The tests
 * share no state.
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
    // Milliseconds are cut off, not rounded: 23:59:58.999 stays in second 58.
    EXPECT_EQ(timeOfDay(QTime(23, 59, 58, 999)), "23:59:58");
    // A default QTime is invalid and gives empty text, unlike midnight above.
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

// The names of real pirates as the game writes them pass; what could steer a typed command or
// a stored file does not.
TEST(Names, TheGamesOwnNamesPassAndNothingElse) {
    // In this table whatever passes as a player also passes as a game name, but not the reverse:
    // "Slimy O'Malley" needs its first word, since "O'Malley" alone fails both. The last four rows
    // sit on the length limits: 19 + 1 + 20 = 40 characters in two words pass, 41 do not. The NUL
    // goes in through arg() because a plain literal would end there.
    const struct {
        QString name;
        bool player;
        bool game;
    } cases[] = {
        {"Bob", true, true},
        {"Seajay-East", true, true},
        {"Grossman-East", true, true},
        {"Feisty Agatha", false, true},
        {"Shane Fortune-seekin'", false, true},
        {"Slimy O'Malley", false, true},
        {"Philip Bashin'", false, true},
        {"Heartless Bartleby", false, true},
        {"A swabbie", false, true},
        {"O'Malley", false, false},
        {"-East", false, false},
        {"Seajay-", false, false},
        {"Bob2", false, false},
        {"Evil/who", false, false},
        {"Ev\"il", false, false},
        {"Ev\til", false, false},
        {"Ev\ril", false, false},
        {QStringLiteral("Ev%1il").arg(QChar(0)), false, false},
        {QStringLiteral("Ev%1il").arg(QChar(0x1b)), false, false},
        {"Evil<b>", false, false},
        {"Evil>", false, false},
        {"Feisty  Agatha", false, false},
        {" Bob", false, false},
        {"Bob ", false, false},
        {"' '", false, false},
        {"", false, false},
        {QString(maxPlayerNameLength, 'a'), true, true},
        {QString(maxPlayerNameLength + 1, 'a'), false, false},
        {QString(19, 'a') + " " + QString(20, 'b'), false, true},
        {QString(20, 'a') + " " + QString(20, 'b'), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPlayerName(c.name), c.player) << c.name.toStdString();
        EXPECT_EQ(isGameName(c.name), c.game) << c.name.toStdString();
    }
}

// Case is ignored and an apostrophe ends the word, but a letter or hyphen beside the name makes it
// part of a longer one. "Goldsmith and Smith" needs the search to go on past a first hit that
// fails.
TEST(Names, ANameStandsAsAWordOfItsOwn) {
    const struct {
        const char* text;
        const char* name;
        bool found;
    } cases[] = {
        {"Ye have paid 30 pieces of eight to Smith.", "Smith", true},
        {"Ye have paid 30 pieces of eight to smith.", "Smith", true},
        {"Payment failed: Smith is not aboard.", "Smith", true},
        {"Smith's payment failed.", "Smith", true},
        {"Ye have paid 30 pieces of eight to Goldsmith.", "Smith", false},
        {"Ye have paid 30 pieces of eight to Smithy.", "Smith", false},
        {"Ye have paid 30 pieces of eight to Smith-East.", "Smith", false},
        {"Goldsmith and Smith", "Smith", true},
        {"anything", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(containsNameAsWord(QString::fromLatin1(c.text), QString::fromLatin1(c.name)),
                  c.found)
            << c.text;
    }
}

TEST(ProgramFolder, PirateFoldersAreSeparatePerOcean) {
    ProgramFolder folder("/tmp/th");
    // The pirate's name is normalised on the way, so "bob" and "Bob" differ here only by ocean.
    EXPECT_EQ(folder.profileFolder("bob", "Midnight"), "/tmp/th/Users/Bob_Midnight");
    EXPECT_EQ(folder.profileFolder("Bob", "Cerulean"), "/tmp/th/Users/Bob_Cerulean");
    EXPECT_EQ(folder.universalFolder(), "/tmp/th/Users/UniversalPirate_All");
}
