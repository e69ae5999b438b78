/*
 * Exercises BootyManager and the table menu on one pillage state: how a Kraken Blood is split and
 * split again, which names are accepted, and how the table is saved to and restored from numbered
 * back-up slots. Shares are whole numbers out of 100000 per KB slot. Saving is done in the
 * background, so files are compared only after waitUntilWritten(); where a write shall fail, the
 * wait happens while the disk is still full.
 */
#include "booty/BootyManager.h"
#include "booty/BootyRecords.h"
#include "booty/PillageBackUp.h"
#include "booty/PillageMenu.h"

#include "BootyFixture.h"
#include "FullDisk.h"
#include "RefusalText.h"

#include <QFile>

#include <cerrno>
#include <cstring>

using namespace th;

namespace {

constexpr int kbColumn1 = 4; // grid column of KB slot 1

// Stands in for an open window and counts how often it is asked to redraw.
class RecordingView : public PillageView {
public:
    void redraw() override { ++redraws; }
    int redraws = 0;
};

class BootyManagerTest : public test::BootyFixture {
protected:
    void SetUp() override { manager.startNewBackUp(3); }
    void everyone() { ctx.pillage.splitMode = PillageState::SplitMode::Everyone; }
    // Looked up anew at each use, since adding or removing a pirate can move the rows.
    int rowOf(const QString& name) const { return pillage::findRow(ctx.pillage.table, name); }
    QByteArray fixture(const QString& name) const {
        QFile file(QStringLiteral(TALLYHAND_TEST_DATA "/booty/") + name);
        // An EXPECT because the function returns a value; a fixture that cannot be opened fails
        // the test by its name.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    BootyManager manager{ctx};
};

} // namespace

// A slot's shares are worked out again from the number of sharers: three get 100000 / 3 = 33333
// each, with the remainder dropped, and two get 50000.
TEST_F(BootyManagerTest, AKrakenBloodIsSharedEquallyAndReSharedWhenASharerLeaves) {
    addRows({"Ann", "Bob", "Cid"});
    everyone();
    EXPECT_EQ(test::refusalText(manager.addKrakenBlood()), QString());
    EXPECT_EQ(shares(1, {"Ann", "Bob", "Cid"}), QList<int>({33333, 33333, 33333}));
    // In a back-up row a share is filled up with zeros to seven digits.
    EXPECT_TRUE(table().at(1).format().contains("^0033333^0000000^"));

    EXPECT_TRUE(runPillageMenu(ctx, PillageMenuEntry::Minus, rowOf("Bob"), kbColumn1));
    EXPECT_EQ(shares(1, {"Ann", "Bob", "Cid"}), QList<int>({50000, 0, 50000}));

    // Bob is a sharer again, so all three hold 33333 before Ann's removal leaves the slot to two.
    EXPECT_TRUE(runPillageMenu(ctx, PillageMenuEntry::Add, rowOf("Bob"), kbColumn1));
    EXPECT_TRUE(runPillageMenu(ctx, PillageMenuEntry::RemovePirate, rowOf("Ann"), 0));
    EXPECT_EQ(shares(1, {"Bob", "Cid"}), QList<int>({50000, 50000}));
}

TEST_F(BootyManagerTest, MinusOnTheOnlySharerEmptiesTheSlot) {
    addRows({"Ann", "Bob"});
    // The split is not set to everyone, so the roster of the last battle decides who shares: Ann
    // alone.
    ctx.pillage.lastBattleRoster = {"Ann"};
    EXPECT_TRUE(manager.addKrakenBlood());
    EXPECT_EQ(shares(1, {"Ann", "Bob"}), QList<int>({100000, 0}));
    EXPECT_TRUE(runPillageMenu(ctx, PillageMenuEntry::Minus, rowOf("Ann"), kbColumn1));
    EXPECT_EQ(shares(1, {"Ann", "Bob"}), QList<int>({0, 0}));
    // 0 means that no slot holds a share; slots count from 1.
    EXPECT_EQ(pillage::lastMarkedSlot(table()), 0);
}

// The next slot comes from the shares in the table, not from the number of shown columns. Clearing
// slot 3 leaves slot 2 as the last marked one, so the next KB goes to 3 again and the one after it
// to 4.
TEST_F(BootyManagerTest, EachKrakenBloodTakesTheSlotAfterTheLastMarkedOne) {
    addRows({"Ann", "Bob"});
    everyone();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(manager.addKrakenBlood());
    }
    // The last KB loses its sharers: the next one reuses its slot; the shown column stays.
    EXPECT_TRUE(runPillageMenu(ctx, PillageMenuEntry::ColumnClear, 1, kbColumn1 + 2));
    EXPECT_EQ(ctx.pillage.kbColumns, 3);
    EXPECT_TRUE(manager.addKrakenBlood());
    EXPECT_EQ(pillage::lastMarkedSlot(table()), 3);

    EXPECT_TRUE(manager.addKrakenBlood());
    EXPECT_EQ(pillage::lastMarkedSlot(table()), 4);
    EXPECT_EQ(ctx.pillage.kbColumns, 4);
}

// Cid is on the table but not on the roster and gets nothing. Zed is added with one battle, while
// the two-word name gets neither a row nor a share, so the KB is split by two.
TEST_F(BootyManagerTest, LastWinSharesWithTheRosterAndAppendsMissingPirates) {
    addRows({"Bob", "Cid"});
    ctx.pillage.lastBattleRoster = {"Zed", "Bob", "Feisty Agatha"};
    EXPECT_TRUE(manager.addKrakenBlood());
    EXPECT_EQ(names(), QStringList({"Bob", "Cid", "Zed"}));
    EXPECT_EQ(shares(1, {"Bob", "Cid", "Zed"}), QList<int>({50000, 0, 50000}));
    EXPECT_EQ(row("Zed").battles, 1);
}

TEST_F(BootyManagerTest, AnEleventhKrakenBloodIsRefused) {
    addRows({"Ann"});
    everyone();
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(test::refusalText(manager.addKrakenBlood()), QString());
    }
    // Copied before the refused call, to show that the refusal leaves all ten shares as they were.
    const PillageRow before = table().at(1);
    EXPECT_EQ(test::refusalText(manager.addKrakenBlood()),
              "All ten Kraken Blood columns hold shares Captain! Pay "
              "them out or delete a KB before adding another.");
    EXPECT_EQ(table().at(1), before);

    // Deleting a KB frees the last slot again.
    EXPECT_TRUE(runPillageMenu(ctx, PillageMenuEntry::ColumnDelete, 1, kbColumn1));
    EXPECT_EQ(ctx.pillage.kbColumns, 9);
    EXPECT_EQ(test::refusalText(manager.addKrakenBlood()), QString());
}

TEST_F(BootyManagerTest, AddingByNameNormalisesAndRefusesDuplicatesAndLongNames) {
    // The cases share one table and depend on their order: each duplicate needs the name accepted
    // before it. The long name has 21 letters, one too many, and ^ is the field separator of a
    // back-up row.
    const struct {
        const char* typed;
        const char* notice;
    } cases[] = {
        {" sMITH jr", ""}, // the blank is the first character: stored as smithjr
        {"sMITH jr", "That Pirate is already on the list Captain!"},
        {"bob", ""},
        {"BOB", "That Pirate is already on the list Captain!"},
        {"", ""},
        {"Abcdefghijklmnopqrstu",
         "That name is too long for the table Captain! A name holds at most 20 letters."},
        {"Bo^b", "That name cannot go on the table Captain!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::refusalText(manager.addPirate(c.typed)), QString(c.notice)) << c.typed;
    }
    // Refused and empty names have left no row behind.
    EXPECT_EQ(names(), QStringList({"Bob", "smithjr"}));
}

TEST_F(BootyManagerTest, RestoreLoadsThePreviousSignInsBackUp) {
    // The previous sign-in (slot 2) left its table.
    dir.write("Users/PillageBU2.txt", fixture("previous-signin.txt"));
    addRows({"Ann"});
    EXPECT_EQ(manager.restore(), "The Pillage data table has been successfully restored.");
    // Ann is gone: a restore replaces the live table and does not merge the two.
    EXPECT_EQ(names(), QStringList({"Bob", "Zed", "Cid", "Dan"})); // kept in file order
    EXPECT_EQ(row("Bob").battles, 3);
    EXPECT_EQ(row("Dan").battles, 4);
    EXPECT_EQ(ctx.pillage.kbColumns, 3);
    ctx.files.waitUntilWritten();
    // The restored table is saved to the live slot 3, while slot 2, its source, is only read.
    EXPECT_EQ(dir.read("Users/PillageBU3.txt"), fixture("restored.txt"));
    EXPECT_EQ(dir.read("Users/PillageBU2.txt"), fixture("previous-signin.txt"));
}

TEST_F(BootyManagerTest, RestoreWithoutAPreviousBackUpChangesNothing) {
    manager.startNewBackUp(1); // the previous slot is 5, never written
    addRows({"Ann"});
    const PillageRows before = table();
    EXPECT_EQ(manager.restore(), "Tallyhand was not able to load the Pillage back-up. The file "
                                 "may be missing or corrupted");
    EXPECT_EQ(table(), before);
}

// A damaged back-up is refused with the reason, the live table and both files left as they were.
TEST_F(BootyManagerTest, RestoreRefusesADamagedBackUp) {
    const QByteArray header = " +Pillage List BackUp Data+ \r\n";
    // A sound row, from which the cases below make damaged ones. Its first 60 characters end
    // inside the fourth share: 30 for the name and the counts, 24 for three shares, then 6 of 7
    // digits.
    const QByteArray bob = "Bob~~~~~~~~~~~~~~~~~^03^00^01^0050000^0000000^0100000^0000000^0000000^"
                           "0000000^0000000^0000000^0000000^0000000^\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"torn last row", fixture("torn-backup.txt"), "is torn or damaged at line 6"},
        {"empty file", "", "has no back-up header"},
        {"header only", header, "holds no pirate"},
        {"garbage", QByteArray("\x01\x02 PK\x03\x04 garbage\r\n"), "has no back-up header"},
        {"no header", bob, "has no back-up header"},
        {"a row cut short", header + bob.left(60) + "\r\n", "is torn or damaged at line 2"},
        {"letters in a share", header + QByteArray(bob).replace("0050000", "00x0000"),
         "is torn or damaged at line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("Users/PillageBU2.txt", c.bytes);
        // Each case starts from the same one-pirate table, whatever the case before has done.
        table().clear();
        addRows({"Ann"});
        const PillageRows before = table();
        EXPECT_EQ(manager.restore(),
                  QStringLiteral("Tallyhand did not restore the Pillage back-up: PillageBU2.txt "
                                 "%1. The table was left as it was.")
                      .arg(QLatin1String(c.reason)));
        EXPECT_EQ(table(), before);
        EXPECT_EQ(dir.read("Users/PillageBU2.txt"), c.bytes);
    }
}

// Follows the file of slot 3 from the bare header, through three changes, back to the bare header
// after everything is cleared.
TEST_F(BootyManagerTest, EveryChangeRewritesTheBackUpAndRedrawsAnOpenWindow) {
    RecordingView view;
    ctx.pillage.view = &view;
    ctx.files.waitUntilWritten();
    EXPECT_EQ(dir.read("Users/PillageBU3.txt"), " +Pillage List BackUp Data+ \r\n");
    EXPECT_TRUE(manager.addPirate("bob"));
    everyone();
    EXPECT_TRUE(manager.addKrakenBlood());
    BootyRecords(ctx).recordVictory({"Ann", "Bob"});
    ctx.files.waitUntilWritten();
    EXPECT_EQ(dir.read("Users/PillageBU3.txt"), fixture("after-kb-and-victory.txt"));
    // One redraw each for the added pirate, the KB and the victory; everyone() only sets a field
    // and asks for none.
    EXPECT_EQ(view.redraws, 3);

    ctx.pillage.chest = 500;
    manager.clearEverything();
    ctx.files.waitUntilWritten();
    EXPECT_EQ(dir.read("Users/PillageBU3.txt"), " +Pillage List BackUp Data+ \r\n");
    EXPECT_EQ(ctx.pillage.victories + ctx.pillage.battles + ctx.pillage.chest, 0);
}

TEST_F(BootyManagerTest, AFullDiskKeepsTheLastBackUpAndSaysSo) {
    EXPECT_TRUE(manager.addPirate("bob"));
    ctx.files.waitUntilWritten();
    const QByteArray before = dir.read("Users/PillageBU3.txt");
    // Makes sure there is a saved row to lose; otherwise an unchanged file would prove nothing.
    ASSERT_TRUE(before.contains("Bob~"));
    {
        test::FullDisk full;
        EXPECT_TRUE(manager.addPirate("cid"));
        ctx.files.waitUntilWritten();
    }
    // A failed write leaves the earlier file whole, neither emptied nor half written.
    EXPECT_EQ(dir.read("Users/PillageBU3.txt"), before);
    EXPECT_EQ(thLog().last(), QStringLiteral("- Could not save the pillage back-up ") +
                                  dir.file("Users/PillageBU3.txt") + ": " + std::strerror(EFBIG));
    // Room again: the next change writes the whole table.
    EXPECT_TRUE(manager.addPirate("dan"));
    ctx.files.waitUntilWritten();
    // Cid was added while the disk was full. A save holds the whole table and not only the last
    // change, so Dan's save brings Cid to the file as well.
    EXPECT_TRUE(dir.read("Users/PillageBU3.txt").contains("Cid~"));
}

TEST_F(BootyManagerTest, ANewBackUpLeavesTheSlotBeforeWithItsLastTable) {
    // Changes made just now are still gathering for the writer when the next slot begins.
    EXPECT_TRUE(manager.addPirate("bob"));
    // Beginning slot 4 also empties the table, which is why Bob is not found in the new file
    // below.
    manager.startNewBackUp(4);
    EXPECT_TRUE(manager.addPirate("cid"));
    ctx.files.waitUntilWritten();
    EXPECT_TRUE(dir.read("Users/PillageBU3.txt").contains("Bob~"));
    EXPECT_FALSE(dir.read("Users/PillageBU3.txt").contains("Cid~"));
    EXPECT_TRUE(dir.read("Users/PillageBU4.txt").contains("Cid~"));
    EXPECT_FALSE(dir.read("Users/PillageBU4.txt").contains("Bob~"));
}

// The victory raises the battle totals and Ann's own count; the reset clears the totals and the
// pay but must not touch the count in her row.
TEST_F(BootyManagerTest, ResetTotalsLeavesTheTable) {
    addRows({"Ann"});
    BootyRecords(ctx).recordVictory({"Ann"});
    BootyRecords(ctx).recordBootyShare(100);
    manager.resetTotals();
    EXPECT_EQ(ctx.pillage.victories, 0);
    EXPECT_EQ(ctx.pillage.battles, 0);
    EXPECT_EQ(ctx.pillage.myPay, 0);
    EXPECT_EQ(row("Ann").battles, 1);
}
