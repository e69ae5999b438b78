/*
 * Checks how the answer to a who command is recognised and read. One function decides whether a
 * text is a vessel answer naming the given pirate; the other takes the ship's name from the
 * heading and the pirates from the deck lines below it. Which lines count as decks is decided by a
 * list of deck names passed in, and the parser gives an empty result when no such line is found.
 */
#include "crew/WhoAnswer.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

// Several refused texts do contain "Zegel" after a blank, so the name alone is not enough: the
// heading has to fit a vessel too.
TEST(WhoAnswer, OnlyAVesselAnswerNamingThePirateIsAccepted) {
    const struct {
        const char* answer;
        bool accepted;
    } cases[] = {
        {"Cheap Mako: 3 pirates aboard\nTop deck: Zegel, Bob\nGun deck: Ann", true},
        {"Cheap Mako: 2 pirates aboard\nTop deck: Bob, Ann", false}, // someone else's chat panel
        {"Zegel has joined the game", false},                        // no blank before the name
        {"Outside: Zegel, Bob", false},
        {"Ye Olde Shoppe Stall: Zegel", false},
        {"Greeters: Mary\nTop deck: Zegel", false},
        {"Oceanmasters: Cap\n Zegel", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(who::acceptable(QString::fromLatin1(c.answer), "Zegel"), c.accepted) << c.answer;
    }
}

const QStringList decks{"Top deck", "Gun deck", "Lower deck"};

// Seven names come out in deck order. The blank item between two commas, the trailing comma and
// the empty last deck add nothing, while hyphens, apostrophes and blanks inside a name are kept.
TEST(WhoAnswer, ParsesTheShipAndEveryDecksNames) {
    const auto aboard =
        who::parse("Cheap Mako: 7 pirates aboard\r\nTop deck: Zegel, Feisty Agatha\r\n"
                   "Gun deck: Bob, , Ann, Seajay-East,\r\nLower deck: Shane Fortune-seekin', "
                   "Slimy O'Malley\r\nLower deck:",
                   decks);
    ASSERT_TRUE(aboard);
    EXPECT_EQ(aboard->shipName, "Cheap Mako");
    EXPECT_EQ(aboard->names, QStringList({"Zegel", "Feisty Agatha", "Bob", "Ann", "Seajay-East",
                                          "Shane Fortune-seekin'", "Slimy O'Malley"}));
}

// The later heading wins, so "Old Tub" and Gone are dropped. Bad names are dropped one by one: Ann
// stays although three items after her on the same line are refused.
TEST(WhoAnswer, OnlyTheAnswersOwnLinesCount) {
    // A copied chat panel: chat with colons around the answer, an older answer above it, names
    // no pirate can have inside it.
    const auto aboard = who::parse("Evil says, \"Top deck: Hacker\"\n"
                                   "Evil: Hacker, Other\n"
                                   "Old Tub: 2 pirates aboard\n"
                                   "Top deck: Zegel, Gone\n"
                                   "Bob says, \"hi: there\"\n"
                                   "Cheap Mako: 3 pirates aboard\n"
                                   "Top deck: Zegel, Bob\n"
                                   "Gun deck: Ann, Evil/who, Bad2, Ev\til\n"
                                   "Poop deck: Hacker\n"
                                   "Evil says, \"Gun deck: Hacker\"",
                                   decks);
    ASSERT_TRUE(aboard);
    EXPECT_EQ(aboard->shipName, "Cheap Mako");
    EXPECT_EQ(aboard->names, QStringList({"Zegel", "Bob", "Ann"}));
}

TEST(WhoAnswer, NoDeckLineNoAnswer) {
    const char* const panels[] = {
        "Mako: 2 aboard\r\nPoop deck: Zegel, Bob", // not a deck of the reference data
        "Mako: 2 aboard\r\nTop deck:Zegel",        // no blank after the colon
        "Evil says, \"Top deck: Hacker\"",
        "",
    };
    for (const char* panel : panels) {
        EXPECT_FALSE(who::parse(QString::fromLatin1(panel), decks)) << panel;
    }
    // With no deck names given, even a well-formed deck line is not recognised.
    EXPECT_FALSE(who::parse("Top deck: Zegel", {}));
}

// The name ends before the colon, or else before the last character, as in "Cheap Mako." A missing
// heading gives an empty name, not a failure.
TEST(WhoAnswer, AHeadingWithoutColonGivesTheShipLessItsLastCharacter) {
    EXPECT_EQ(who::parse("Cheap Mako.\nTop deck: Zegel", decks)->shipName, "Cheap Mako");
    EXPECT_EQ(who::parse(": 3 aboard\nTop deck: Zegel", decks)->shipName, "");
    EXPECT_EQ(who::parse("Top deck: Zegel", decks)->shipName, "");
}

} // namespace
