/*
 * Checks the battle damage arithmetic in two layers. The DamageFigures tests call the pure
 * functions that turn damage and capacity into percentages, blocks, rows and hit counts. The
 * DamageCounterTest cases drive a DamageCounter through hits, rocks, rams, undo, reset and
 * reopening, and compare its counters, damage and text history. Ships come from a test table, and
 * the expected numbers depend on the capacities and ball sizes in it.
 */
#include "ShipFixture.h"

#include "battle/DamageCounter.h"
#include "battle/DamageFigures.h"
#include "battle/ScoreText.h"

#include <gtest/gtest.h>

namespace th {
namespace {

using damage::unit;

// One input pair with the figures expected from it. Capacity is in whole units but damage in
// twentieths, so 1666 against a capacity of 5000 means 1666 of 100000, or 1.666 %.
struct FigureCase {
    const char* what;
    qint64 damage; // twentieths of a unit
    int capacity;
    int sinking;
    int melee;
    int blocks;
    int rows;
    int bar;
};

TEST(DamageFigures, PercentagesBlocksRowsAndBar) {
    // The cases sit on either side of each threshold, and all results are truncated. Melee is
    // measured against 60 % of capacity: 20 of 60 is 33.3 % sunk and 55.5 % of the melee limit,
    // giving 33 and 55. Blocks come every 1.666 % up to 36, and rows at 5 %, 15 % and so on up to
    // 6. Beyond 60 % the bar gains one step per 2 %, so 63 % gives 1 and 100 % gives 20. Zero
    // capacity must give zeros, not a division by zero.
    const FigureCase cases[] = {
        {"nothing", 0, 60, 0, 0, 0, 0, 0},
        {"20 of 60", 20 * unit, 60, 33, 55, 20, 3, 0},
        {"just below 1.666 %", 1665, 5000, 1, 2, 0, 0, 0},
        {"exactly 1.666 %", 1666, 5000, 1, 2, 1, 0, 0},
        {"exactly 3.333 %", 3333, 5000, 3, 5, 2, 0, 0},
        {"just below 5 %", 5 * unit - 1, 100, 4, 8, 2, 0, 0},
        {"exactly 5 %", 5 * unit, 100, 5, 8, 3, 1, 0},
        {"exactly 55 %", 55 * unit, 100, 55, 91, 33, 6, 0},
        {"just below 60 %", 60 * unit - 1, 100, 59, 99, 35, 6, 0},
        {"exactly 60 %", 30 * unit, 50, 60, 100, 36, 6, 0},
        {"63 %, bar truncated", 63 * unit, 100, 63, 105, 36, 6, 1},
        {"sunk", 50 * unit, 50, 100, 166, 36, 6, 20},
        {"no capacity", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(damage::sinkingPercent(c.damage, c.capacity), c.sinking);
        EXPECT_EQ(damage::meleePercent(c.damage, c.capacity), c.melee);
        EXPECT_EQ(damage::blocks(c.damage, c.capacity), c.blocks);
        EXPECT_EQ(damage::rows(c.damage, c.capacity), c.rows);
        EXPECT_EQ(damage::overflowBar(c.damage, c.capacity), c.bar);
        EXPECT_EQ(damage::pastMelee(c.damage, c.capacity), c.sinking >= 60);
    }
}

TEST(DamageFigures, HitsFigureTruncatesToOneDecimal) {
    EXPECT_EQ(damage::hitsFigure(7 * unit, 2), "3.5");
    EXPECT_EQ(damage::hitsFigure(0, 2), "0.0");
    EXPECT_EQ(damage::hitsFigure(20 * unit, 3), "6.6");
    // Without the war flag the limit is 60 % of capacity, 12 of 20 units, or 6.0 hits of 2. With
    // it the whole 20 count, and 20 / 3 is cut to 6.6.
    EXPECT_EQ(damage::hitsFigure(damage::maximumDamage(20, false), 2), "6.0");
    EXPECT_EQ(damage::hitsFigure(damage::maximumDamage(20, true), 3), "6.6");
}

TEST(DamageFigures, RowIsFullOnlyWhenTheNextRowIsReached) {
    // Row 1 is full because 20 % is past the 15 % where row 2 starts; row 2 is not, as row 3
    // starts at 25 %. Row 6 has no successor, so it is not full even at 100 %.
    const qint64 twentyPercent = 20 * unit; // capacity 100: rows at 5 and 15 reached
    EXPECT_TRUE(damage::rowFull(twentyPercent, 100, 1));
    EXPECT_FALSE(damage::rowFull(twentyPercent, 100, 2));
    EXPECT_FALSE(damage::rowFull(100 * unit, 100, 6));
}

class DamageCounterTest : public ::testing::Test {
protected:
    // Must be declared before counter, since members are initialised in order of declaration and
    // the counter is built from this table.
    ReferenceData ref = test::battleShipTable();
    DamageCounter counter{ref};

    void ships(const char* home, const char* enemy) {
        counter.chooseShipType(Side::Home, QString::fromLatin1(home));
        counter.chooseShipType(Side::Enemy, QString::fromLatin1(enemy));
    }
};

// Each large ball costs 4 units, so five hits make 20 of 60. In war the limit is all 60 units,
// 15.0 hits; in a pillage it is 36 units, 9.0 hits. The same damage therefore reads 33% or 55%.
TEST_F(DamageCounterTest, CapacitySixtyAgainstLargeBalls) {
    ships("Merchant Galleon", "War Frigate");
    for (int i = 0; i < 5; ++i) {
        counter.hit(Side::Home);
    }
    EXPECT_EQ(counter.damage(Side::Home), 20 * unit);
    EXPECT_EQ(counter.history(Side::Home), QString(":HMHT:").repeated(5));

    DamageSettings war{.war = true, .display = DisplayKind::Percentage};
    DamageSettings pillage{.war = false, .display = DisplayKind::Percentage};
    EXPECT_EQ(DamageReport(counter, war).figure(Side::Home), "33%");
    EXPECT_EQ(DamageReport(counter, pillage).figure(Side::Home), "55%");
    EXPECT_EQ(DamageReport(counter, {.display = DisplayKind::CannonballHits}).figure(Side::Home),
              "5.0");
    EXPECT_EQ(DamageReport(counter, {.display = DisplayKind::BlocksRows}).figure(Side::Home), "20");
    // The custom display has no text figure, which is reported as an empty optional and not as an
    // empty string.
    EXPECT_EQ(DamageReport(counter, {.display = DisplayKind::Custom}).figure(Side::Home),
              std::nullopt);
    EXPECT_EQ(DamageReport(counter, war).capacityLabel(Side::Home), "Sk:15.0");
    EXPECT_EQ(DamageReport(counter, pillage).capacityLabel(Side::Home), "Mx:9.0");
}

TEST_F(DamageCounterTest, RockCostsFivePercentOfTheShipsOwnCapacity) {
    ships("Junk", "Sloop");
    counter.rock(Side::Home);
    // Five percent of the Junk's 80 units.
    EXPECT_EQ(counter.damage(Side::Home), 4 * unit);
    EXPECT_EQ(counter.rocks(Side::Home), 1);
    EXPECT_EQ(counter.history(Side::Home), ":HMRK:");
    EXPECT_EQ(counter.undoHint(Side::Home), "Undo the last damage entry to your home ship. (Rock)");
}

TEST_F(DamageCounterTest, RamDamagesEachShipByTheOthersRamFigure) {
    ships("Sloop", "War Brig");
    counter.ram();
    EXPECT_EQ(counter.damage(Side::Home), 4 * unit);
    EXPECT_EQ(counter.damage(Side::Enemy), 1 * unit);
    EXPECT_EQ(counter.history(Side::Home), ":RAM!:");
    EXPECT_EQ(counter.history(Side::Enemy), ":RAM!:");
    EXPECT_EQ(counter.undoHint(Side::Enemy), "Undo the last damage entry to the enemy ship. (Ram)");
}

// A ram is a single event recorded in both histories, so undoing it from one side must also take
// it out of the other, even where it is no longer the last entry there. Each pass first undoes the
// entry made after the ram on the chosen side, then the ram itself.
TEST_F(DamageCounterTest, UndoingARamOnEitherSideTakesItFromBoth) {
    for (const Side side : {Side::Home, Side::Enemy}) {
        SCOPED_TRACE(side == Side::Home ? "home" : "enemy");
        ships("Sloop", "War Brig");
        // The counter is shared by both passes, so the second must not start with the first one's
        // entries.
        counter.reset();
        counter.hit(Side::Home);
        counter.ram();
        counter.rock(Side::Enemy);
        counter.hit(Side::Home);
        if (side == Side::Home) {
            counter.undo(Side::Home); // the later hit first
        } else {
            counter.undo(Side::Enemy); // the rock first
        }
        counter.undo(side);
        EXPECT_EQ(counter.rams(Side::Home), 0);
        EXPECT_EQ(counter.rams(Side::Enemy), 0);
        // Undone from the enemy side, the ram goes from between the two home hits, and both stay:
        // 2 hits of 3 units leave 6. Undone from the home side, one hit and 3 units remain.
        EXPECT_EQ(counter.history(Side::Home), side == Side::Home ? ":HMHT:" : ":HMHT::HMHT:");
        EXPECT_EQ(counter.history(Side::Enemy), side == Side::Home ? ":ENRK:" : "");
        EXPECT_EQ(counter.damage(Side::Home), (side == Side::Home ? 3 : 6) * unit);
        EXPECT_EQ(counter.undoHint(Side::Home),
                  "Undo the last damage entry to your home ship. (CB Hit)");
        EXPECT_EQ(counter.undoHint(Side::Enemy),
                  side == Side::Home ? "Undo the last damage entry to the enemy ship. (Rock)"
                                     : "Undo the last damage entry to the enemy ship.");
    }
}

// Five hits of 4 units fill the Sloop's 20, so the sixth hit and the rock add history entries but
// no counts. That makes seven entries of six characters each.
TEST_F(DamageCounterTest, EntriesAtCapacityOnlyGrowTheHistory) {
    ships("Sloop", "Grand Frigate"); // 20 units, 4 a hit
    for (int i = 0; i < 6; ++i) {
        counter.hit(Side::Home);
    }
    counter.rock(Side::Home);
    EXPECT_EQ(counter.hits(Side::Home), 5);
    EXPECT_EQ(counter.rocks(Side::Home), 0);
    EXPECT_EQ(counter.damage(Side::Home), 20 * unit);
    EXPECT_EQ(counter.history(Side::Home).size(), 7 * 6);

    counter.undo(Side::Home); // the rock that never counted stays at 0
    EXPECT_EQ(counter.rocks(Side::Home), 0);
    EXPECT_EQ(counter.damage(Side::Home), 20 * unit);
    // This removes the sixth hit's entry, and the hit counter still drops from 5 to 4. Undo goes
    // by the kind of entry, not by whether that entry had been counted.
    counter.undo(Side::Home);
    EXPECT_EQ(counter.hits(Side::Home), 4);
    EXPECT_EQ(counter.damage(Side::Home), 16 * unit);
}

TEST_F(DamageCounterTest, RamCountsWhileEitherShipIsBelowCapacity) {
    ships("Sloop", "Sloop");
    for (int i = 0; i < 10; ++i) {
        counter.hit(Side::Home);
    }
    // The home ship is already full at 10 hits of 2 units, but the enemy is not, so the ram counts
    // for both. Home damage stays capped at 20.
    counter.ram();
    EXPECT_EQ(counter.rams(Side::Home), 1);
    EXPECT_EQ(counter.damage(Side::Home), 20 * unit);
    EXPECT_EQ(counter.damage(Side::Enemy), 1 * unit);
    for (int i = 0; i < 10; ++i) {
        counter.hit(Side::Enemy);
    }
    // Now both ships are at capacity, so this ram enters the history but leaves the ram counters
    // at 1.
    counter.ram();
    EXPECT_EQ(counter.rams(Side::Enemy), 1);
    EXPECT_EQ(counter.history(Side::Enemy).count(u":RAM!:"), 2);
}

TEST_F(DamageCounterTest, ChoosingAShipRecomputesBothSidesFromTheCounters) {
    ships("Sloop", "Sloop");
    counter.hit(Side::Home);
    EXPECT_EQ(counter.damage(Side::Home), 2 * unit);
    counter.chooseShipType(Side::Enemy, "War Frigate");
    // The one hit is priced again at the new enemy's 4 units instead of 2: damage is derived from
    // the counters, not accumulated.
    EXPECT_EQ(counter.damage(Side::Home), 4 * unit);
    // A record without a ball letter keeps the previous size.
    counter.chooseShipType(Side::Enemy, "Raft");
    EXPECT_EQ(counter.perHit(Side::Home), 4);
    EXPECT_EQ(counter.capacity(Side::Enemy), 0);
}

// Reset clears damage, history and undo hint only. The War Brig's capacity of 50 shows that the
// ship choice survives.
TEST_F(DamageCounterTest, ResetKeepsShipsAndBoardMode) {
    ships("War Brig", "Cutter");
    counter.setBoardMode(BoardMode::Rumble);
    counter.hit(Side::Enemy);
    counter.ram();
    counter.reset();
    EXPECT_EQ(counter.damage(Side::Home), 0);
    EXPECT_EQ(counter.damage(Side::Enemy), 0);
    EXPECT_TRUE(counter.history(Side::Home).isEmpty());
    EXPECT_EQ(counter.undoHint(Side::Enemy), "Undo the last damage entry to the enemy ship.");
    EXPECT_EQ(counter.boardMode(), BoardMode::Rumble);
    EXPECT_EQ(counter.capacity(Side::Home), 50);
}

// Unlike reset, open also replaces the ships and the ball size carried over from the last battle.
// The board mode is the one setting that must survive closing and reopening.
TEST_F(DamageCounterTest, OpeningStartsEverythingAfreshButTheBoardMode) {
    counter.open("War Frigate");
    EXPECT_TRUE(counter.isOpen());
    EXPECT_EQ(counter.ship(Side::Enemy).slot, 7);
    counter.setBoardMode(BoardMode::Rumble);
    counter.chooseShipType(Side::Enemy, "Raft"); // keeps the large balls
    counter.hit(Side::Home);
    ASSERT_EQ(counter.perHit(Side::Home), 4);
    counter.close();
    EXPECT_FALSE(counter.isOpen());

    // A ship without a ball letter takes small balls at the next opening, not the last ones.
    counter.open("Raft");
    EXPECT_EQ(counter.ship(Side::Home).sizeIndex, 1);
    EXPECT_EQ(counter.perHit(Side::Home), 2);
    EXPECT_EQ(counter.perHit(Side::Enemy), 2);
    EXPECT_EQ(counter.hits(Side::Home), 0);
    EXPECT_TRUE(counter.history(Side::Home).isEmpty());
    EXPECT_EQ(counter.boardMode(), BoardMode::Rumble);

    // A ship type the table lacks leaves both sides at the small-ball ship of capacity 20.
    counter.open("Longboat");
    for (const Side side : {Side::Home, Side::Enemy}) {
        EXPECT_EQ(counter.ship(side).slot, 0);
        EXPECT_EQ(counter.capacity(side), 20);
        EXPECT_EQ(counter.perHit(side), 2);
    }
}

// No ship has been chosen here either, so this also covers a counter fresh from construction; the
// hit count must not fall below zero.
TEST_F(DamageCounterTest, UndoOnAnEmptyHistoryDoesNothing) {
    counter.undo(Side::Home);
    EXPECT_EQ(counter.hits(Side::Home), 0);
    EXPECT_TRUE(counter.history(Side::Home).isEmpty());
}

} // namespace
} // namespace th
