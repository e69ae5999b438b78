// The voyage ledger: battles as the monitor reports them, the ledger file written and read back,
// and the greedy hits the pay entry pays.
#include "BootyFixture.h"

#include "booty/BattleLedger.h"
#include "booty/LedgerFile.h"
#include "booty/PaymentRun.h"

#include <QDir>

#include <functional>
#include <utility>
#include <vector>

using namespace th;

namespace {

using Result = BattleRecord::Result;

class BattleLedgerTest : public test::BootyFixture {
protected:
    void SetUp() override {
        ctx.identity = {QStringLiteral("Me"), QStringLiteral("Emerald")};
        ledger.open();
    }
    QByteArray file() const { return dir.read("Users/Me_Emerald/VoyageLedger.csv"); }

    BattleLedger ledger{ctx};
};

TEST_F(BattleLedgerTest, ABattleRunsFromItsStartOrGrappleToItsResultAndTakesItsPlunderOnce) {
    ledger.greedyHit(QStringLiteral("Bob")); // the log began in the middle of a fight
    ledger.battleBegun(QStringLiteral("Cheap Mako"));
    ledger.battleBegun(QStringLiteral("Mean Shad")); // the grapple: the enemy stays
    ledger.greedyHit(QStringLiteral("Bob"));
    ledger.scoreSent(QStringLiteral("< Us > 3.5 : 7.0 < Them >"));
    ledger.battleEnded(Result::Won, {"Me", "Bob"});
    ledger.plundered(82738, 13);
    ledger.plundered(100, 0); // a second plunder line is no battle's
    ctx.files.waitUntilWritten();

    ASSERT_EQ(ctx.ledger.battles.size(), 1);
    const BattleRecord& b = ctx.ledger.battles.first();
    EXPECT_EQ(b.enemy, "Cheap Mako");
    EXPECT_EQ(b.greedies, (QMap<QString, int>{{"Bob", 2}}));
    EXPECT_EQ(b.plunder, 82738);
    EXPECT_EQ(b.goods, 13);
    EXPECT_FALSE(ctx.ledger.current.has_value());
    EXPECT_EQ(ledgerfile::read(file()), ctx.ledger.battles);

    // A disengaged battle takes no plunder; the plunder of the battle before is not touched.
    ledger.battleBegun({});
    ledger.battleEnded(Result::Disengaged, {});
    ledger.plundered(500, 1);
    EXPECT_EQ(ctx.ledger.battles.last().plunder, 0);
    EXPECT_EQ(ctx.ledger.battles.first().plunder, 82738);
}

TEST_F(BattleLedgerTest, TheFileComesBackAtTheNextSignInAndBrokenLinesAreLeftOut) {
    ledger.battleBegun(QStringLiteral("Shifty, \"the\" Shiner"));
    ledger.greedyHit(QStringLiteral("Shane Fortune-seekin'"));
    ledger.greedyHit(QStringLiteral("Seajay-East"));
    ledger.scoreSent(QStringLiteral("[Hits Sustained] < Us > 1.0/9.0 : 2.5/9.0 < Them >"));
    ledger.battleEnded(Result::Lost, {"Shane Fortune-seekin'", "Seajay-East"});
    ctx.files.waitUntilWritten();
    const QList<BattleRecord> written = ctx.ledger.battles;

    dir.write("Users/Me_Emerald/VoyageLedger.csv",
              file() + "not,a,battle\r\n2024-13-01 19:00:00,x,,won,0,0,,,,no\r\n");
    ledger.open();
    EXPECT_EQ(ctx.ledger.battles, written);
    EXPECT_TRUE(ctx.channels.lines(QStringLiteral("THLog")).last().contains("2 lines"));
}

TEST_F(BattleLedgerTest, UnpaidGreediesArePaidWithTheItemsAndClearedOnce) {
    ledger.greedyHit(QStringLiteral("Ann"));
    ledger.greedyHit(QStringLiteral("Bob"));
    ledger.greedyHit(QStringLiteral("Bob"));
    ledger.battleEnded(Result::Won, {"Ann", "Bob"});
    ledger.greedyHit(QStringLiteral("Bob")); // still fighting: not payable yet
    EXPECT_EQ(greedies::unpaidByPirate(ctx.ledger), (QMap<QString, int>{{"Ann", 1}, {"Bob", 2}}));
    EXPECT_EQ(greedies::voyage(ctx.ledger, QStringLiteral("Bob")), 3);
    EXPECT_EQ(greedies::lastBattle(ctx.ledger, QStringLiteral("Bob")), 2);

    const PaymentRun::Items greedyAndFruit{.fruit = true, .greedy = true};
    const PaymentRun::Values values{.fruit = 10, .greedy = 500};
    PillageRow bob{.name = QStringLiteral("Bob"), .fruit = 3};
    EXPECT_EQ(PaymentRun::amount(bob, greedyAndFruit, values, 2), 1030);
    EXPECT_EQ(PaymentRun::amount(bob, {.fruit = true}, values, 2), 30);

    ledger.markGreediesPaid(1);
    EXPECT_TRUE(greedies::unpaidByPirate(ctx.ledger).isEmpty());
    ledger.battleEnded(Result::Won, {"Bob"});
    EXPECT_EQ(greedies::unpaidByPirate(ctx.ledger), (QMap<QString, int>{{"Bob", 1}}));
    EXPECT_EQ(greedies::voyage(ctx.ledger, QStringLiteral("Bob")), 3);
}

TEST_F(BattleLedgerTest, ANewVoyageKeepsTheOldFileBesideTheNewOne) {
    ledger.battleEnded(Result::Won, {"Me"});
    ledger.startNewVoyage();
    ctx.files.waitUntilWritten();
    EXPECT_TRUE(ctx.ledger.battles.isEmpty());
    EXPECT_EQ(ledgerfile::read(file()), QList<BattleRecord>());
    const QStringList kept = QDir(dir.file("Users/Me_Emerald"))
                                 .entryList({QStringLiteral("VoyageLedger-*.csv")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ledgerfile::read(dir.read("Users/Me_Emerald/" + kept.first())).size(), 1);
}

TEST_F(BattleLedgerTest, TheFileIsTheWholeLedgerAfterEveryKindOfChange) {
    // Each step through a ledger of its own, as the monitor and the windows make them: the file
    // written after it is the whole ledger as csv() formats it, the battles not touched included.
    const std::vector<std::pair<const char*, std::function<void(BattleLedger&)>>> steps{
        {"first battle",
         [](BattleLedger& l) {
             l.battleEnded(Result::Won, {"Me", "Bob"});
         }},
        {"its plunder", [](BattleLedger& l) { l.plundered(82738, 13); }},
        {"second battle",
         [](BattleLedger& l) {
             l.greedyHit(QStringLiteral("Bob"));
             l.battleEnded(Result::Lost, {"Ann, \"the\" Bold"});
         }},
        {"third battle", [](BattleLedger& l) { l.battleEnded(Result::Disengaged, {}); }},
        {"score of the last", [](BattleLedger& l) { l.scoreSent(QStringLiteral("< Us > 1 : 2")); }},
        {"earlier battles paid", [](BattleLedger& l) { l.markGreediesPaid(2); }},
        {"new voyage", [](BattleLedger& l) { l.startNewVoyage(); }},
        {"after it", [](BattleLedger& l) { l.battleEnded(Result::Won, {"Me"}); }},
    };
    for (const auto& [name, step] : steps) {
        BattleLedger own(ctx);
        step(own);
        ctx.files.waitUntilWritten();
        EXPECT_EQ(file(), ledgerfile::csv(ctx.ledger.battles)) << name;
    }
}

// A long voyage is kept in pieces of battles: a change in any piece, at a piece's edge or in the
// last one, still writes the whole ledger as csv() formats it.
TEST_F(BattleLedgerTest, ALongLedgerIsWholeAfterChangesInAnyOfItsPieces) {
    const auto expectWhole = [&](const char* step) {
        ctx.files.waitUntilWritten();
        EXPECT_EQ(file(), ledgerfile::csv(ctx.ledger.battles)) << step;
    };
    for (int i = 0; i < 200; ++i) {
        ledger.battleBegun(QStringLiteral("Sloop %1").arg(i));
        ledger.battleEnded(i % 3 == 0 ? Result::Lost : Result::Won, {QStringLiteral("Me")});
        if (i % 50 == 0 || i == 63 || i == 64 || i == 127 || i == 128) {
            expectWhole("battle added");
        }
    }
    ledger.plundered(1000, 2);
    expectWhole("plunder of the last");
    ledger.markGreediesPaid(70);
    expectWhole("the first 70 paid");
    ledger.scoreSent(QStringLiteral("< Us > 3 : 1"));
    ledger.markGreediesPaid(200);
    expectWhole("all paid, the last scored");
    ledger.startNewVoyage();
    ledger.battleEnded(Result::Won, {QStringLiteral("Me")});
    expectWhole("a new voyage");
}

} // namespace

// Every change of the ledger is told, to the report window and to the booty manager (whose
// greedy column reads the ledger); a plunder line no battle takes changes nothing.
TEST_F(BattleLedgerTest, EveryChangeIsToldToTheLedgersAndTheTablesWindows) {
    int ledgerNotices = 0;
    int pillageNotices = 0;
    QObject::connect(&ctx.ledger, &VoyageLedger::changed, [&] { ++ledgerNotices; });
    QObject::connect(&ctx.pillage, &PillageState::changed, [&] { ++pillageNotices; });
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"begun", [&] { ledger.battleBegun(QStringLiteral("Cheap Mako")); }},
        {"greedy", [&] { ledger.greedyHit(QStringLiteral("Bob")); }},
        {"score", [&] { ledger.scoreSent(QStringLiteral("< Us > 1.0 : 2.0 < Them >")); }},
        {"won",
         [&] {
             ledger.battleEnded(BattleRecord::Result::Won, {"Me", "Bob"});
         }},
        {"plunder", [&] { ledger.plundered(1000, 2); }},
        {"paid", [&] { ledger.markGreediesPaid(1); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const int ledgerBefore = ledgerNotices;
        const int pillageBefore = pillageNotices;
        c.change();
        EXPECT_GT(ledgerNotices, ledgerBefore);
        EXPECT_GT(pillageNotices, pillageBefore);
    }
    const int before = ledgerNotices;
    ledger.plundered(100, 0);
    EXPECT_EQ(ledgerNotices, before);
}
