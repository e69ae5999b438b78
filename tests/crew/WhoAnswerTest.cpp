#include "crew/WhoAnswer.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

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

TEST(WhoAnswer, ADeckLineNeedsAShipDeckFollowedByColonAndBlank) {
    const QStringList decks{"Top deck", "Gun deck", "Lower deck"};
    EXPECT_TRUE(who::namesADeck("Mako: 2 aboard\r\nGun deck: Zegel, Bob", decks));
    EXPECT_FALSE(who::namesADeck("Mako: 2 aboard\r\nPoop deck: Zegel, Bob", decks));
    EXPECT_FALSE(who::namesADeck("Mako: 2 aboard\r\nTop deck:Zegel", decks));
    EXPECT_FALSE(who::namesADeck("Top deck: Zegel", {}));
}

TEST(WhoAnswer, ParsesTheShipAndEveryDecksNames) {
    const who::Aboard aboard =
        who::parse("Cheap Mako: 4 pirates aboard\r\nTop deck: Zegel, Feisty Agatha\r\n"
                   "Gun deck: Bob, , Ann,\r\nno colon, Nobody\r\nLower deck: \r\n");
    EXPECT_EQ(aboard.shipName, "Cheap Mako");
    EXPECT_EQ(aboard.names, QStringList({"Zegel", "Feisty Agatha", "Bob", "Ann"}));
}

TEST(WhoAnswer, FirstLineWithoutColonGivesTheShipLessItsLastCharacter) {
    EXPECT_EQ(who::parse("Cheap Mako.\nTop deck: Zegel").shipName, "Cheap Mako");
    EXPECT_EQ(who::parse(": 3 aboard\nTop deck: Zegel").shipName, "");
    EXPECT_EQ(who::parse("").shipName, "");
    EXPECT_TRUE(who::parse("").names.isEmpty());
}

} // namespace
