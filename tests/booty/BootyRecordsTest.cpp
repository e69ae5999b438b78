/*
 * Checks how battle results, forage and booty payments turn into pillage totals and table rows.
 * Each test calls the records object and then reads the shared context: victories and forage add
 * rows for new pirates, while chest booty and booty shares change only the totals checked here.
 * Row counts stop at 99 because each has two digits in the fixed-width line.
 */
#include "booty/BootyRecords.h"

#include "BootyFixture.h"

using namespace th;

namespace {

class BootyRecordsTest : public test::BootyFixture {
protected:
    BootyRecords records{ctx};
};

} // namespace

TEST_F(BootyRecordsTest, AVictoryCountsTheRosterAndAddsNewPiratesInOrder) {
    addRows({"Bob"});
    records.recordVictory({"Zed", "Bob", "alice", "Feisty Agatha"});
    EXPECT_EQ(ctx.pillage.victories, 1);
    EXPECT_EQ(ctx.pillage.battles, 1);
    EXPECT_EQ(names(), QStringList({"alice", "Bob", "Zed"})); // no row for a name with a blank
    EXPECT_EQ(row("Bob").battles, 1);
    EXPECT_EQ(row("Zed").battles, 1);
    // The roster is kept as it was given, in battle order and with the name that got no row.
    EXPECT_EQ(ctx.pillage.lastBattleRoster, QStringList({"Zed", "Bob", "alice", "Feisty Agatha"}));

    records.recordVictory({"Bob"});
    records.recordDefeat();
    EXPECT_EQ(ctx.pillage.victories, 2);
    EXPECT_EQ(ctx.pillage.battles, 3);
    // Two victories with Bob on the roster make 2. The defeat raised the battle total to 3 but
    // carries no roster, so no row changes.
    EXPECT_EQ(row("Bob").battles, 2);
    // Rows match names exactly: "bob" gets a row of its own, sorted by the rest of the line
    // ("^01" before Bob's "^02").
    records.recordVictory({"bob"});
    EXPECT_EQ(names(), QStringList({"alice", "bob", "Bob", "Zed"}));
}

TEST_F(BootyRecordsTest, ForageCountsGoldOreAsGoldAndEverythingElseAsFruit) {
    records.recordForage("Bob", "gold ore");
    records.recordForage("Bob", "lemons");
    records.recordForage("Ann", "limes");
    records.recordForage("Vargas the", "limes");
    // "Vargas the" has a blank in it, so its forage is dropped without a row.
    EXPECT_EQ(names(), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(row("Bob").gold, 1);
    EXPECT_EQ(row("Bob").fruit, 1);
    EXPECT_EQ(row("Ann").fruit, 1);
    EXPECT_EQ(row("Ann").gold, 0);
}

TEST_F(BootyRecordsTest, CountsStopAt99AndTooLongNamesGetNoRow) {
    table().append(PillageRow{.name = "Bob", .battles = 99, .fruit = 99});
    records.recordVictory({"Bob", "Abcdefghijklmnopqrstu"});
    records.recordForage("Bob", "limes");
    EXPECT_EQ(names(), QStringList({"Bob"}));
    EXPECT_EQ(row("Bob").battles, 99);
    EXPECT_EQ(row("Bob").fruit, 99);
    // A count of 100 would take three digits and push the later fields of the line out of place.
    EXPECT_EQ(table().at(1).format().size(), PillageRow::width);
    EXPECT_TRUE(thLog().contains("- Pillage table: Bob's battle count stays at 99"));
    EXPECT_TRUE(thLog().contains("- Pillage table: Bob's fruit count stays at 99"));
    EXPECT_TRUE(thLog().contains("- Pillage table: no row for Abcdefghijklmnopqrstu, the name "
                                 "does not fit"));
    EXPECT_EQ(ctx.pillage.victories, 1); // the totals are not limited by the row format
}

TEST_F(BootyRecordsTest, ChestBootyAfterAWinAddsTheSplitAndAfterALossTakesItAway) {
    ctx.reference.bootySplit = 0.29; // "BOOTY SPLIT %" 29
    records.recordChestBooty(1001, true);
    EXPECT_EQ(ctx.pillage.chest, 290); // 290.29, fraction dropped
    records.recordChestBooty(100, true);
    EXPECT_EQ(ctx.pillage.chest, 319); // 29 exactly, not 28.999...
    records.recordChestBooty(300, false);
    // A loss is taken in full, without the split: 319 - 300 = 19.
    EXPECT_EQ(ctx.pillage.chest, 19);
    records.recordChestBooty(50, false);
    // Taking 50 from 19 stops at zero, so the chest does not go negative.
    EXPECT_EQ(ctx.pillage.chest, 0);
}

TEST_F(BootyRecordsTest, BootyShareAddsToMyPay) {
    // The result is optional, so the dereference relies on text that does parse. 1250 + 387 gives
    // the 1637 below.
    records.recordBootyShare(*readBootyAmount("1,250 pieces of eight"));
    records.recordBootyShare(*readBootyAmount("387"));
    EXPECT_EQ(ctx.pillage.myPay, 1637);
}

TEST(BootyAmount, ReadsDigitsUpToTheFirstBlankSkippingCommas) {
    const struct {
        const char* text;
        std::optional<qint64> amount;
    } cases[] = {
        {"387 pieces of eight", 387}, {"1,250 pieces", 1250},
        {"1,234,567", 1234567},       {"0", 0},
        {"", std::nullopt},           {" 387", std::nullopt},
        {"12a", std::nullopt},        {"-5", std::nullopt},
        {"+5", std::nullopt},         {"99999999999999999999", std::nullopt},
    };
    // An amount must start with a digit, so a leading blank or sign gives no amount, and neither
    // does a number too large for qint64. "0" is a real amount and differs from no amount.
    for (const auto& c : cases) {
        EXPECT_EQ(readBootyAmount(c.text), c.amount) << c.text;
    }
}

TEST_F(BootyRecordsTest, EveryRecordSavesTheBackUp) {
    // There is no manager in this test, so the slot number is set by hand; it picks the file
    // PillageBU3.txt.
    ctx.pillage.backUpNo = 3;
    records.recordForage("Bob", "gold ore");
    ctx.files.waitUntilWritten();
    // The line holds the name padded with "~", then battles, fruit and gold, then ten empty
    // shares. Gold ore counted once shows as "01" in the third count.
    EXPECT_EQ(dir.read("Users/PillageBU3.txt"), " +Pillage List BackUp Data+ \r\n"
                                                "Bob~~~~~~~~~~~~~~~~~^00^00^01^" +
                                                    QByteArray("0000000^").repeated(10) + "\r\n");
}
