/*
 * Checks the score line that DamageReport builds from a DamageCounter and a DamageSettings, both
 * as plain text and as the chat message with /vessel in front. The score tests load the shared
 * ship table, pick a ship for each side, feed in hits one at a time and compare whole strings. The
 * ships and hit counts are chosen so that the 60 % mark and the sinking count fall on whole hits.
 * The last test covers the step before that, reading the settings out of an OptionStore.
 */
#include "ShipFixture.h"
#include "core/OptionEntries.h"

#include "battle/DamageCounter.h"
#include "battle/ScoreText.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// One scenario with both expected texts. The chat text is written out in full because it can
// differ from the preview by more than its prefix: the full percentage form says "Dmg %" in the
// preview and "Dmg Percentage" in chat.
struct ScoreCase {
    const char* what;
    int homeHits;
    int enemyHits;
    // Sets what a percentage is measured against: the 60 % mark in a pillage, the sinking count in
    // a war. Nine home hits are 9/9 = 100 in a pillage but 9/15 = 60 in a war.
    bool war;
    DisplayKind display;
    bool full;
    // Matters to the BlocksRows display, which runs to 36 blocks in a sword fight and to 6 rows in
    // a rumble. Five enemy hits in a pillage are a third of the 15 allowed, so they show as 12
    // blocks or 2 rows.
    BoardMode mode;
    const char* preview;
    const char* chat;
};

// Home: capacity 60 taking large balls (9 hits = 60 %, 15 sink it).
// Enemy: capacity 100 taking large balls (15 hits = 60 %, 25 sink it).
TEST(ScoreText, EveryForm) {
    using enum DisplayKind;
    const auto sword = BoardMode::SwordFight;
    const auto rumble = BoardMode::Rumble;
    // "Max" and "Maxed" follow different rules. In the short form "Max" replaces the hit count,
    // and in a war it waits until the ship is sunk. In the full form "Maxed" stands beside the
    // side's name from the 60 % mark on, even in a war, so nine home hits in a war read 9.0 in the
    // short form but are marked Maxed in the full one.
    const ScoreCase cases[] = {
        {"simplified hits, pillage, home maxed", 9, 5, false, CannonballHits, false, sword,
         "< Us > Max : 5.0 < Them >", "/vessel < Us > Max : 5.0 < Them >"},
        {"simplified hits, war: maxed only when sunk", 9, 5, true, CannonballHits, false, sword,
         "< Us > 9.0 : 5.0 < Them >", "/vessel < Us > 9.0 : 5.0 < Them >"},
        {"simplified hits, war, enemy sunk", 2, 25, true, CannonballHits, false, sword,
         "< Us > 2.0 : Max < Them >", "/vessel < Us > 2.0 : Max < Them >"},
        {"simplified percentage never says Max", 9, 15, false, Percentage, false, sword,
         "< Us > 100 : 100 < Them >", "/vessel < Us > 100 : 100 < Them >"},
        {"simplified percentage, war", 9, 5, true, Percentage, false, sword,
         "< Us > 60 : 20 < Them >", "/vessel < Us > 60 : 20 < Them >"},
        {"simplified blocks", 9, 5, false, BlocksRows, false, sword, "< Us > 36 : 12 < Them >",
         "/vessel < Us > 36 : 12 < Them >"},
        {"simplified rows", 9, 5, false, BlocksRows, false, rumble, "< Us > 6 : 2 < Them >",
         "/vessel < Us > 6 : 2 < Them >"},
        {"full hits, pillage", 9, 5, false, CannonballHits, true, sword,
         "[Hits Sustained] < Maxed - Us > 9.0/9.0 : 5.0/15.0 < Them >",
         "/vessel [Hits Sustained] < Maxed - Us > 9.0/9.0 : 5.0/15.0 < Them >"},
        {"full hits, war, maxed by the 60 % rule", 9, 15, true, CannonballHits, true, sword,
         "[Hits Sustained] < Maxed - Us > 9.0/15.0 : 15.0/25.0 < Them - Maxed >",
         "/vessel [Hits Sustained] < Maxed - Us > 9.0/15.0 : 15.0/25.0 < Them - Maxed >"},
        {"full percentage, war", 9, 5, true, Percentage, true, sword,
         "[Sinking Dmg %] < Maxed - Us > 60 : 20 < Them >",
         "/vessel [Sinking Dmg Percentage] < Maxed - Us > 60 : 20 < Them >"},
        {"full percentage, pillage", 4, 5, false, Percentage, true, sword,
         "[Melee Dmg %] < Us > 44 : 33 < Them >",
         "/vessel [Melee Dmg Percentage] < Us > 44 : 33 < Them >"},
        {"full blocks", 9, 5, false, BlocksRows, true, sword,
         "[Dmg Blocks] < Maxed - Us > 36/36 : 12/36 < Them >",
         "/vessel [Dmg Blocks] < Maxed - Us > 36/36 : 12/36 < Them >"},
        {"full rows", 0, 5, false, BlocksRows, true, rumble,
         "[Dmg Blocks] < Us > 0/6 : 2/6 < Them >",
         "/vessel [Dmg Blocks] < Us > 0/6 : 2/6 < Them >"},
    };
    const ReferenceData ref = test::battleShipTable();
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new counter for each case keeps the hits of one case out of the next.
        DamageCounter counter(ref);
        counter.chooseShipType(Side::Home, "Merchant Galleon");
        counter.chooseShipType(Side::Enemy, "War Frigate");
        counter.setBoardMode(c.mode);
        for (int i = 0; i < c.homeHits; ++i) {
            counter.hit(Side::Home);
        }
        for (int i = 0; i < c.enemyHits; ++i) {
            counter.hit(Side::Enemy);
        }
        const DamageReport report(counter, {.war = c.war, .display = c.display, .full = c.full});
        EXPECT_EQ(report.scoreText(), c.preview);
        EXPECT_EQ(report.chatMessage(), c.chat);
    }
}

TEST(ScoreText, CustomTemplateReplacesEveryToken) {
    const ReferenceData ref = test::battleShipTable();
    DamageCounter counter(ref);
    counter.chooseShipType(Side::Home, "Merchant Galleon");
    counter.chooseShipType(Side::Enemy, "War Frigate");
    for (int i = 0; i < 9; ++i) {
        counter.hit(Side::Home);
    }
    for (int i = 0; i < 5; ++i) {
        counter.hit(Side::Enemy);
    }
    // The full flag is on, yet the expected text has no heading or side names: with the Custom
    // display the template alone shapes the line.
    DamageSettings settings{.war = true, .display = DisplayKind::Custom, .full = true};
    settings.customTemplate = "Us [Home%-Dmg]% them [Enemy%-Dmg]% ([Home%-Dmg]) "
                              "[HomeCB-Dmg]/[HomeCB-Max] [EnemyCB-Dmg]/[EnemyCB-Max] "
                              "[HomeBR-Dmg]:[EnemyBR-Dmg] of [BlocksRows-Max] [homecb-dmg]";
    // Home is 9/15 = 60 % and enemy 5/25 = 20 %, which in blocks is 36 and 12. The last token
    // stays as typed because its lower-case spelling does not match.
    const QString expected = "Us 60% them 20% (60) 9.0/15.0 5.0/25.0 36:12 of 36 [homecb-dmg]";
    EXPECT_EQ(DamageReport(counter, settings).scoreText(), expected);
    EXPECT_EQ(DamageReport(counter, settings).chatMessage(), "/vessel " + expected);

    settings.war = false;
    settings.customTemplate = "[Home%-Dmg] [BlocksRows-Max]";
    // The hits already counted survive the change of board. Home's nine hits now read 100 because
    // the pillage limit is 9, and the maximum drops from 36 blocks to 6 rows.
    counter.setBoardMode(BoardMode::Rumble);
    EXPECT_EQ(DamageReport(counter, settings).scoreText(), "100 6");
}

TEST(ScoreText, SettingsFollowTheDamageOptions) {
    OptionStore options;
    options.resetToDefaults();
    DamageSettings s = DamageSettings::read(options);
    EXPECT_FALSE(s.war);
    EXPECT_EQ(s.display, DisplayKind::CannonballHits);
    EXPECT_FALSE(s.full);

    // The choices are stored as separate flags, so the test turns the old one off as well as the
    // new one on.
    options.damage.set(damageoption::pillage, false);
    options.damage.set(damageoption::war, true);
    options.damage.set(damageoption::cannonballHits, false);
    options.damage.set(damageoption::blocksRows, true);
    options.damage.set(damageoption::fullScore, true);
    options.damage.set(damageoption::simplifiedScore, false);
    options.damageScoreMessage = "[HomeBR-Dmg]";
    s = DamageSettings::read(options);
    EXPECT_TRUE(s.war);
    EXPECT_EQ(s.display, DisplayKind::BlocksRows);
    EXPECT_TRUE(s.full);
    // The template is read even though the chosen display is BlocksRows, not Custom.
    EXPECT_EQ(s.customTemplate, "[HomeBR-Dmg]");
}

} // namespace
} // namespace th
