/*
 * Opens and runs the booty table's cell menu on a small pillage and checks its captions, its
 * switches and what each tested entry changes. pillageMenu builds the items from the pillage state
 * and a cell; runPillageMenu changes that state through the shared ctx and gives back what it
 * refused. Rows count from 1, Ann first and Bob second, and a click may fall below the last
 * pirate. Steps within a test build on each other, since ctx carries the changes on.
 */
#include "booty/PillageMenu.h"

#include "BootyFixture.h"
#include "RefusalText.h"

using namespace th;
using Entry = PillageMenuEntry;

namespace {

// KB n sits in column kbColumn1 + n - 1, so kbColumn1 + 1 is KB 2.
constexpr int nameColumn = 0, battlesColumn = 1, fruitColumn = 2, kbColumn1 = 4;

class PillageMenuTest : public test::BootyFixture {
protected:
    void SetUp() override {
        addRows({"Ann", "Bob"});
        ctx.pillage.victories = 7;
    }
    // What the entry was refused with; empty when it was done in full.
    QString run(Entry entry, int row, int column) {
        return test::refusalText(runPillageMenu(ctx, entry, row, column));
    }
    // "caption" for an entry that is on, "(caption)" for one that is off.
    QStringList menu(int row, int column) const {
        QStringList out;
        for (const PillageMenuItem& item : pillageMenu(ctx.pillage, row, column)) {
            out << (item.enabled ? item.caption : "(" + item.caption + ")");
        }
        return out;
    }
};

} // namespace

TEST_F(PillageMenuTest, CaptionsAndSwitchesFollowTheCell) {
    EXPECT_EQ(
        menu(1, nameColumn),
        QStringList({"(+ Add)", "(- Minus)", "(Max)", "(Zero)", "(Max Column)", "(Clear Column)",
                     "(Zero Column)", "Remove Pirate", "Clear All Shares", "Remove All", "/who"}));
    EXPECT_EQ(menu(1, battlesColumn), QStringList({"+ Add", "- Minus", "Max", "Zero", "Max Column",
                                                   "Clear Column", "Zero Column", "Remove Pirate",
                                                   "Clear All Shares", "Remove All", "/who"}));
    // Max is off here because the victory count fills battles alone; the column entries step each
    // fruit count by one instead, hence Add All and Minus All.
    EXPECT_EQ(menu(2, fruitColumn), QStringList({"+ Add", "- Minus", "(Max)", "Zero", "Add All",
                                                 "Minus All", "Zero Column", "Remove Pirate",
                                                 "Clear All Shares", "Remove All", "/who"}));
    EXPECT_EQ(menu(1, kbColumn1 + 1), QStringList({"+ Add", "- Minus", "(Max)", "(Zero)", "Add All",
                                                   "Minus All", "Delete KB", "Remove Pirate",
                                                   "Clear All Shares", "Remove All", "/who"}));
    // A grid row below the last pirate.
    EXPECT_EQ(menu(3, battlesColumn),
              QStringList({"(+ Add)", "(- Minus)", "(Max)", "(Zero)", "(Max Column)",
                           "(Clear Column)", "(Zero Column)", "(Remove Pirate)", "Clear All Shares",
                           "Remove All", "(/who)"}));
}

TEST_F(PillageMenuTest, CountsStayBetweenZeroAnd99) {
    const QString full = "A count on the table cannot go past 99 Captain!";
    EXPECT_EQ(run(Entry::Minus, 1, fruitColumn), QString());
    EXPECT_EQ(row("Ann").fruit, 0);
    EXPECT_EQ(run(Entry::Max, 1, battlesColumn), QString());
    EXPECT_EQ(row("Ann").battles, 7);

    ctx.pillage.victories = 120;
    // 120 does not fit, so both rows stop at 99; the notice comes with the capped change and does
    // not undo it.
    EXPECT_EQ(run(Entry::ColumnAll, 1, battlesColumn), full);
    EXPECT_EQ(row("Ann").battles, 99);
    EXPECT_EQ(row("Bob").battles, 99);
    EXPECT_EQ(run(Entry::Add, 2, battlesColumn), full);
    EXPECT_EQ(row("Bob").battles, 99);
    for (const PillageRow& r : table()) {
        EXPECT_EQ(r.format().size(), PillageRow::width);
    }
}

TEST_F(PillageMenuTest, ColumnEntriesActOnEveryPirate) {
    // Ann and Bob go to 1 and 1, then 1 and 2 with Bob's Add, 0 and 1 with ColumnClear, and
    // ColumnDelete zeroes whatever is left.
    run(Entry::ColumnAll, 2, fruitColumn);
    run(Entry::Add, 2, fruitColumn);
    EXPECT_EQ(row("Ann").fruit, 1);
    EXPECT_EQ(row("Bob").fruit, 2);
    run(Entry::ColumnClear, 1, fruitColumn);
    EXPECT_EQ(row("Ann").fruit, 0);
    EXPECT_EQ(row("Bob").fruit, 1);
    run(Entry::ColumnDelete, 1, fruitColumn);
    EXPECT_EQ(row("Bob").fruit, 0);
    // A click on an entry that is off changes nothing.
    run(Entry::Max, 1, fruitColumn);
    EXPECT_EQ(row("Ann").fruit, 0);
}

TEST_F(PillageMenuTest, DeleteKbMovesLaterSlotsLeft) {
    run(Entry::ColumnAll, 1, kbColumn1); // KB 1: both
    run(Entry::Add, 1, kbColumn1 + 1);   // KB 2: Ann
    run(Entry::Add, 2, kbColumn1 + 2);   // KB 3: Bob
    ctx.pillage.kbColumns = 3;
    run(Entry::ColumnDelete, 1, kbColumn1 + 1);
    // Deleting KB 2 drops Ann's 100000 there and moves Bob's 100000 from KB 3 into its place; KB 1
    // keeps its even split and KB 3 ends empty.
    EXPECT_EQ(shares(1, {"Ann", "Bob"}), QList<int>({50000, 50000}));
    EXPECT_EQ(shares(2, {"Ann", "Bob"}), QList<int>({0, 100000}));
    EXPECT_EQ(shares(3, {"Ann", "Bob"}), QList<int>({0, 0}));
    EXPECT_EQ(ctx.pillage.kbColumns, 2);
    run(Entry::ColumnDelete, 1, kbColumn1 + 1);
    EXPECT_EQ(ctx.pillage.kbColumns, 2); // never fewer than two
}

TEST_F(PillageMenuTest, TableWideEntries) {
    run(Entry::Who, 2, nameColumn);
    // The message goes to slot 2, the place a delayed message takes when nothing else waits.
    EXPECT_EQ(ctx.chatQueue.slot(2), "/who Bob");

    run(Entry::Add, 1, battlesColumn);
    run(Entry::ColumnAll, 1, kbColumn1);
    // Row 5 holds no pirate, yet table-wide entries still act. Names stay, while the battle and
    // the KB share set above return to zero.
    run(Entry::ClearAllShares, 5, nameColumn);
    EXPECT_EQ(names(), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(table().at(1), PillageRow{.name = "Ann"});

    run(Entry::RemoveAll, 5, nameColumn);
    EXPECT_TRUE(table().isEmpty());
}
