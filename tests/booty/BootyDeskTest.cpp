/*
 * Drives a BootyDesk without a window: a call such as pay() or askRestore() puts up a panel,
 * answer() presses one of its three buttons, and the checks then read the panel, the shared
 * pillage state and the payment run. Desk, run and grid model work on the same Context, so a
 * change made through one is seen through the others. Back-ups are written in the background, so a
 * test waits for the writer before it reads a file.
 */
#include "booty/BootyDesk.h"
#include "booty/BootyRecords.h"
#include "booty/PillageGridModel.h"

#include "BootyFixture.h"
#include "FullDisk.h"
#include "RefusalText.h"

#include <cerrno>
#include <cstring>
#include <functional>

using namespace th;
using th::test::refusalText;

namespace {

using Button = BootyDesk::PanelButton;
// Column numbers of the menu, which do not count the Grd column: the first KB is 4 here, while the
// grid's titles have Grd at 4 and the first KB at 5.
constexpr int kbColumn1 = 4;

class BootyDeskTest : public test::BootyFixture {
protected:
    // Slot 2 becomes the live back-up, so a restore reads PillageBU1.txt and the table is then
    // saved to PillageBU2.txt.
    void SetUp() override { BootyManager(ctx).startNewBackUp(2); }
    // A notice has a message and one button on the right; the empty texts are the left and middle
    // buttons. Tests therefore close it with Button::Right.
    BootyPanel notice(const char* message) const { return {message, "", "", "Close"}; }

    // Declared before the desk, which takes its address: members are built in this order and
    // destroyed in reverse, so the run is there for the desk's whole life.
    PaymentRun run{ctx};
    BootyDesk desk{ctx, &run};
};

// Takes grid rows, which count from 0, while table and menu rows count from 1: Bob in grid row 1
// is menu row 2.
QString cell(const PillageGridModel& grid, int row, int column) {
    return grid.index(row, column).data().toString();
}

} // namespace

// Asks each question twice on the same prepared table, answering No and then Yes. The No round
// must leave table and chest alone; the Yes round must satisfy the question's own done().
TEST_F(BootyDeskTest, EachQuestionActsOnlyOnItsYes) {
    const struct {
        const char* what;
        std::function<void()> ask;
        BootyPanel panel;
        Button yes;
        // Looks at state that the preparation in the loop has made non-empty, so it can only hold
        // once the Yes has acted.
        std::function<bool()> done;
    } questions[] = {
        {"Remove All",
         [&] { desk.runMenu(PillageMenuEntry::RemoveAll, 1, 0); },
         {"Are you sure you wish to remove all pirates from the table?", "", "Yes", "No"},
         Button::Middle,
         [&] { return names().isEmpty(); }},
        {"Clear All Shares",
         [&] { desk.runMenu(PillageMenuEntry::ClearAllShares, -1, -1); },
         {"Are you sure you wish to clear all shares from the table?", "", "Yes", "No"},
         Button::Middle,
         [&] { return row("Ann").battles == 0 && row("Ann").kb[0] == 0; }},
        {"Reset",
         [&] { desk.askResetTotals(); },
         {"This will reset the battle, payment, and booty chest totals. Please use the rightclick "
          "menu to reset the booty table. Do you wish to continue?",
          "", "Yes", "No"},
         Button::Middle,
         [&] {
             // Reset clears the totals but keeps the table, so both pirates must still be listed.
             return ctx.pillage.victories == 0 && ctx.pillage.chest == 0 && names().size() == 2;
         }},
    };
    for (const auto& q : questions) {
        SCOPED_TRACE(q.what);
        // The question before has emptied or changed the table, so each pass builds it again: two
        // pirates with one battle each and a Kraken Blood shared between them.
        table().clear();
        BootyRecords(ctx).recordVictory({"Ann", "Bob"});
        ctx.pillage.chest = 900;
        ctx.pillage.splitMode = PillageState::SplitMode::Everyone;
        desk.addKrakenBlood();
        // A copy, taken after the last preparing change; a reference would follow the table and
        // the comparison below could not fail.
        const PillageRows before = table();

        q.ask();
        EXPECT_EQ(desk.panel(), q.panel);
        desk.answer(Button::Right); // No
        EXPECT_FALSE(desk.panel().has_value());
        EXPECT_EQ(table(), before);
        EXPECT_EQ(ctx.pillage.chest, 900);

        q.ask();
        desk.answer(q.yes);
        EXPECT_FALSE(desk.panel().has_value());
        EXPECT_TRUE(q.done());
    }
}

// Tries the restore first without a back-up in slot 1 and then with one, and checks that the
// restored table also becomes the content of the live slot.
TEST_F(BootyDeskTest, RestoreSaysWhetherItWorked) {
    desk.askRestore();
    EXPECT_EQ(desk.panel(),
              BootyPanel({"Restoring will load the Pillage data table from your previous log in. "
                          "This should only be done you have lost your data. Do you wish to "
                          "continue?",
                          "Yes", "", "No"}));
    desk.answer(Button::Left);
    EXPECT_EQ(desk.panel(), notice("Tallyhand was not able to load the Pillage back-up. The file "
                                   "may be missing or corrupted"));
    desk.answer(Button::Right);

    // One row as the back-up stores it: the name filled up with ~ to 20 characters, three counts
    // of two digits and ten shares of seven digits, each field closed by ^ and the line by CRLF.
    dir.write("Users/PillageBU1.txt", " +Pillage List BackUp Data+ \r\nAnn~~~~~~~~~~~~~~~~~^02^01^"
                                      "00^0100000^0000000^0000000^0000000^0000000^0000000^"
                                      "0000000^0000000^0000000^0000000^\r\n");
    desk.askRestore();
    desk.answer(Button::Left);
    EXPECT_EQ(desk.panel(), notice("The Pillage data table has been successfully restored."));
    EXPECT_EQ(names(), QStringList{"Ann"});
    // The restored table reaches slot 2 through the background writer; without the wait the file
    // could still hold the old bytes.
    ctx.files.waitUntilWritten();
    EXPECT_EQ(dir.read("Users/PillageBU2.txt"), dir.read("Users/PillageBU1.txt"));
}

// addPirate() returns the text the name box shall show next: empty after a success, the normalised
// name after a refusal, so that the player can correct it.
TEST_F(BootyDeskTest, TheNameBoxEmptiesOnlyWhenThePirateWasAdded) {
    EXPECT_EQ(desk.addPirate(" sMITH jr"), "");
    EXPECT_EQ(names(), QStringList{"smithjr"});
    EXPECT_FALSE(desk.panel().has_value());
    // Normalised to Smithjr, which differs from the stored smithjr only in its first letter; names
    // are compared without regard to case, so it is a duplicate.
    EXPECT_EQ(desk.addPirate("SmithJR"), "Smithjr");
    EXPECT_EQ(desk.panel(), notice("That Pirate is already on the list Captain!"));
    EXPECT_EQ(desk.addPirate(""), "");
}

// What is not a digit is dropped, then leading zeros, and an empty rest becomes 0. So 1,250 poe
// gives 1250, and -7 gives 7 because the sign is dropped too.
TEST_F(BootyDeskTest, NumberBoxesKeepOnlyTheirDigits) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"", "0"},       {"abc", "0"},          {"000", "0"},
                 {"0120", "120"}, {"1,250 poe", "1250"}, {"-7", "7"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BootyDesk::digitsOf(c.typed), c.kept) << c.typed;
    }
    // Each unit value box keeps the same digits, the greedy hit's too.
    EXPECT_EQ(desk.setValue(BootyDesk::UnitValue::KrakenBlood, "10,000"), "10000");
    EXPECT_EQ(desk.setValue(BootyDesk::UnitValue::Greedy, "1,000 poe"), "1000");
    EXPECT_EQ(desk.value(BootyDesk::UnitValue::Greedy), "1000");
    EXPECT_EQ(desk.setTotal(BootyDesk::Total::Chest, "12,000"), "12000");
    EXPECT_EQ(ctx.pillage.chest, 12000);
    // No digit is left of the x, so the total becomes 0 and no notice is needed.
    EXPECT_EQ(desk.setTotal(BootyDesk::Total::MyPay, "x"), "0");

    // Too large to keep: refused, the stored total comes back.
    EXPECT_EQ(desk.setTotal(BootyDesk::Total::Chest, "99999999999999999999"), "12000");
    EXPECT_EQ(desk.panel(), notice("That number is too large to keep Captain!"));
    EXPECT_EQ(ctx.pillage.chest, 12000);
}

// Ann alone has something to be paid. The refused rounds show that unit values are judged only
// when the chosen items are confirmed: no window opens and paying stays possible. The last round
// is accepted and then broken off.
TEST_F(BootyDeskTest, PayAsksForTheItemsThenChecksTheirValues) {
    addRows({"Ann", "Bob"});
    table().set(1, PillageRow{.name = "Ann", .fruit = 99, .gold = 2});
    desk.pay();
    EXPECT_EQ(desk.panel(), BootyPanel({"Please choose the items you wish to pay.", "Cont..", "",
                                        "Cancel", true}));
    // The ticks that come with the answer; the first two are fruit and gold.
    const PaymentRun::Items fruitAndGold{true, true, false};
    // The rounds go from a zero value, over one value past 2147483647, to values that pass singly
    // but not as a sum: 99 x 2147483647 + 2 x 1 = 212600881055.
    const struct {
        const char* fruit;
        const char* gold;
        const char* notice;
    } refused[] = {
        {"0", "0",
         "Please enter a valid amount higher than zero for the value of each unit of Fruit before "
         "paying."},
        {"10", "2147483648",
         "The value of each unit of Gold is more than the game can pay. Please enter an amount no "
         "higher than 2147483647 before paying."},
        {"99999999999999999999999", "1",
         "The value of each unit of Fruit is more than the game can pay. Please enter an amount "
         "no higher than 2147483647 before paying."},
        // Each value is payable, but Ann's 99 fruit are not.
        {"2147483647", "1",
         "Ann's share comes to 212600881055 poe, more than the game can pay at once (2147483647). "
         "Please lower the values before paying."},
    };
    for (const auto& r : refused) {
        // Even a number of 23 digits is taken here without a check of the result, because a unit
        // value is refused at payment, unlike a total, which is refused when typed.
        desk.setValue(BootyDesk::UnitValue::Fruit, r.fruit);
        desk.setValue(BootyDesk::UnitValue::Gold, r.gold);
        // The panel of the round before is still up; pay() puts the item question in its place.
        desk.pay();
        desk.answer(Button::Left, fruitAndGold);
        EXPECT_EQ(desk.panel(), notice(r.notice)) << r.fruit << " " << r.gold;
        EXPECT_FALSE(run.windowOpen());
        EXPECT_TRUE(desk.canPay());
    }
    // The refused rounds have queued no chat line: the first free place is still 1.
    EXPECT_EQ(ctx.chatQueue.nextFree(), 1);

    // Typed as a player writes them; the boxes keep the digits.
    EXPECT_EQ(desk.setValue(BootyDesk::UnitValue::Fruit, "10 poe"), "10");
    EXPECT_EQ(desk.setValue(BootyDesk::UnitValue::Gold, "20,000"), "20000");
    desk.pay();
    desk.answer(Button::Left, fruitAndGold);
    EXPECT_FALSE(desk.panel().has_value());
    EXPECT_TRUE(run.windowOpen());
    EXPECT_FALSE(desk.canPay());
    // Ann's 99 fruit at 10 and 2 gold at 20000 make 990 + 40000 = 40990; Bob adds nothing.
    EXPECT_EQ(run.screen().message, "Tallyhand will now proceed to payout the shares as "
                                    "specified. You will require at least 40990 poe to complete "
                                    "all transactions.");

    // The close box of a payment window that has begun stops the run and says so.
    run.press(PaymentRun::Button::Left);
    desk.paymentWindowClosed();
    EXPECT_EQ(desk.panel(), notice("The current payment sequence has been aborted."));
    EXPECT_FALSE(run.active());
    EXPECT_TRUE(desk.canPay());
}

// A count stops at 99 and the refusal is told on the panel, while the same entry on a KB column
// makes the pirate a sharer. Ann is the only one there, so she gets the whole 100000.
TEST_F(BootyDeskTest, MenuChangesThatCannotBeMadeShowANotice) {
    addRows({"Ann"});
    table().set(1, PillageRow{.name = "Ann", .fruit = 99});
    desk.runMenu(PillageMenuEntry::Add, 1, 2);
    EXPECT_EQ(desk.panel(), notice("A count on the table cannot go past 99 Captain!"));
    desk.answer(Button::Right);
    desk.runMenu(PillageMenuEntry::Add, 1, kbColumn1);
    EXPECT_FALSE(desk.panel().has_value());
    EXPECT_EQ(row("Ann").kb[0], 100000);
}

TEST_F(BootyDeskTest, TheGridShowsTheTableAsItIsNow) {
    PillageGridModel grid(ctx.pillage, ctx.ledger);
    // An empty table still shows the grid's least size: 17 rows, and two KB columns after the five
    // fixed ones.
    EXPECT_EQ(grid.rowCount(), 17);
    EXPECT_EQ(grid.columnCount(), 7);
    QStringList titles;
    for (int c = 0; c < grid.columnCount(); ++c) {
        titles << grid.headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(titles, QStringList({"Pirate", "Btls", "Fruit", "Gold", "Grd", "KB", "KB"}));

    // An event changes the table: the grid reads it without a copy of its own.
    BootyRecords(ctx).recordVictory({"Bob", "Ann"});
    BootyRecords(ctx).recordForage("Bob", "gold ore");
    // Ann comes first although Bob led the roster, because the table is kept sorted by name.
    EXPECT_EQ(cell(grid, 0, 0), "Ann");
    EXPECT_EQ(cell(grid, 1, 1), "1");
    EXPECT_EQ(cell(grid, 1, 3), "1");
    EXPECT_EQ(cell(grid, 1, 2), "0");
    // Grid rows past the last pirate are blank, not missing.
    EXPECT_EQ(cell(grid, 2, 0), "");

    // A KB shared by Bob alone in slot 3 shows three KB columns after a refresh.
    EXPECT_TRUE(runPillageMenu(ctx, PillageMenuEntry::Add, 2, kbColumn1 + 2));
    // Cell texts are read live, but the number of rows and columns is checked only after a
    // refresh: here five fixed columns and three for KB make 8.
    grid.refresh();
    EXPECT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(cell(grid, 1, PillageGridModel::firstKbColumn + 2), " X");
    EXPECT_EQ(cell(grid, 0, PillageGridModel::firstKbColumn + 2), "");

    // More pirates than the grid's least rows: one grid row each.
    QStringList roster;
    for (int i = 0; i < 40; ++i) {
        // Two digits with a leading zero make the order by name the same as the order by number,
        // so Pirate39 is last.
        roster << QStringLiteral("Pirate%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    BootyRecords(ctx).recordVictory(roster);
    grid.refresh();
    EXPECT_EQ(grid.rowCount(), 42);
    // Ann and Bob take rows 0 and 1 and the forty new pirates rows 2 to 41.
    EXPECT_EQ(cell(grid, 41, 0), "Pirate39");
}

// The officer hears of a back-up the disk refused in the booty manager itself, once, and never
// over a question that waits for an answer.
TEST_F(BootyDeskTest, AFailedBackUpIsToldOnThePanelOnce) {
    // Puts a question up first, so that the failed back-up finds the panel taken.
    desk.askResetTotals();
    {
        test::FullDisk full;
        desk.addPirate("cid");
        // The wait belongs inside the block: the write must be tried while the disk still refuses
        // it.
        ctx.files.waitUntilWritten();
    }
    desk.tellBackUpProblem();
    EXPECT_EQ(desk.panel()->button(1), QStringLiteral("Yes")) << "the question stays up";
    desk.answer(Button::Right);
    // The first call found the question up and must not have used up the message, so it appears
    // now.
    desk.tellBackUpProblem();
    ASSERT_TRUE(desk.panel());
    EXPECT_EQ(desk.panel()->message,
              QStringLiteral("Could not save PillageBU2.txt: ") + std::strerror(EFBIG) +
                  ". The shares are kept: make room, and the next change saves them.");
    desk.answer(Button::Right);
    // The problem has been shown and closed; with no new failure there is nothing more to tell.
    desk.tellBackUpProblem();
    EXPECT_FALSE(desk.panel());
}

// `tallyhand --open payment`: Pay and Cont.. with the owed items ticked, or the reason why no run
// can start.
TEST_F(BootyDeskTest, OpenPaymentTicksWhatIsOwedOrSaysWhyNot) {
    // With an empty table the reason is only returned, and the panel stays empty.
    EXPECT_EQ(refusalText(desk.openPayment()), "the pillage table holds no pirate to pay");
    EXPECT_FALSE(desk.panel().has_value());
    EXPECT_FALSE(run.windowOpen());

    addRows({"Ann", "Bob"});
    table().set(1, PillageRow{.name = "Ann", .fruit = 3});
    table().set(2, PillageRow{.name = "Bob", .gold = 1});
    // Bob's gold is owed, so gold counts as ticked and its zero value stops the run.
    desk.setValue(BootyDesk::UnitValue::Gold, "0");
    EXPECT_EQ(refusalText(desk.openPayment()),
              "Please enter a valid amount higher than zero for the value of "
              "each unit of Gold before paying.");
    EXPECT_FALSE(run.windowOpen());

    desk.answer(Button::Right);
    desk.setValue(BootyDesk::UnitValue::Gold, "20000");
    EXPECT_EQ(refusalText(desk.openPayment()), "");
    EXPECT_TRUE(run.windowOpen());
    // The fruit value is not set in this test: 20030 less Bob's 20000 leaves 30 for Ann's 3 fruit,
    // so it stands at 10 from the start.
    EXPECT_EQ(run.screen().message, "Tallyhand will now proceed to payout the shares as "
                                    "specified. You will require at least 20030 poe to complete "
                                    "all transactions.");
}

// The window draws the panel from the desk's notice: each question, notice and answer tells it,
// with the panel as it stands afterwards; a split choice is told as a change of the table.
TEST_F(BootyDeskTest, ThePanelAndTheSplitTellTheirChanges) {
    // Keeps the panel as it is at the moment of each signal, so a signal sent before the panel was
    // changed would show up here.
    QList<std::optional<BootyPanel>> told;
    QObject::connect(&desk, &BootyDesk::panelChanged, [&] { told << desk.panel(); });
    int tableChanges = 0;
    QObject::connect(&ctx.pillage, &PillageState::changed, [&] { ++tableChanges; });

    desk.askRestore();
    ASSERT_EQ(told.size(), 1);
    ASSERT_TRUE(told[0].has_value());
    EXPECT_EQ(told[0]->button(0), "Yes");
    desk.answer(Button::Right);
    ASSERT_EQ(told.size(), 2);
    EXPECT_FALSE(told[1].has_value());
    desk.addPirate("smith");
    desk.addPirate("smith"); // already on the table: a notice
    // The first smith was added without a word on the panel; only the duplicate makes the third
    // entry.
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[2]->button(2), "Close");

    // Counts afresh, so that changes told by the adds above do not hide how often the split choice
    // is told.
    tableChanges = 0;
    desk.chooseSplit(PillageState::SplitMode::Everyone);
    EXPECT_EQ(tableChanges, 1);
    EXPECT_EQ(ctx.pillage.splitMode, PillageState::SplitMode::Everyone);
}
