// The booty manager as the replay tool drives it: actions, notices and the final table.
#include "TempFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

using namespace th;

namespace {

const QString emptySlots = QStringLiteral("0000000^").repeated(9);

// A program folder with the shipped reference data, its booty split set to `splitPercent`, and
// the English patterns.
class BootyReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"Config.txt", "Languages/English.txt"}) {
            QFile shipped(QStringLiteral(TALLYHAND_SHARE_DIR "/") + QLatin1String(file));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            QByteArray bytes = shipped.readAll();
            if (QLatin1String(file) == QLatin1String("Config.txt")) {
                const qsizetype split = bytes.indexOf("BOOTY SPLIT %");
                ASSERT_GE(split, 0);
                const qsizetype value = bytes.indexOf("100", split);
                ASSERT_GT(value, split);
                bytes.replace(value, 3, splitPercent);
            }
            folder.write(QLatin1String(file), bytes);
        }
    }
    static constexpr const char* splitPercent = "70";
    // The prompt, totals and pillage lines of a replay of the fixture log.
    QStringList replay(const char* log) {
        return replayLines(log, {}, {"prompt\t", "totals\t", "pillage\t"});
    }
    // The lines of a replay of the fixture log, with more arguments, that begin with one of
    // `kinds`.
    QStringList replayLines(const char* log, const QStringList& extra, const QStringList& kinds) {
        QProcess process;
        process.start(QStringLiteral(TALLYHAND_REPLAY),
                      QStringList{"--folder", folder.path(), "--pirate", "me", "--ocean", "Emerald",
                                  "--date", "2024-01-06"} +
                          extra + QStringList{QStringLiteral(TALLYHAND_TEST_DATA "/booty/") + log});
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QStringList lines;
        for (const QString& line :
             QString::fromLatin1(process.readAllStandardOutput()).split('\n')) {
            if (std::any_of(kinds.begin(), kinds.end(),
                            [&](const QString& kind) { return line.startsWith(kind); })) {
                lines << line;
            }
        }
        return lines;
    }

    test::TempFolder folder;
};

} // namespace

TEST_F(BootyReplayTest, ActionsChangeTheTableAndRestoreReadsThePreviousSignIn) {
    EXPECT_EQ(replay("booty-actions.log"),
              QStringList({
                  "prompt\t\tThat Pirate is already on the list Captain!",
                  "prompt\t\tTallyhand was not able to load the Pillage back-up. The file may be "
                  "missing or corrupted",
                  "totals\tvictories=0\tbattles=0\tpay=0\tchest=0",
                  "pillage\tBob~~~~~~~~~~~~~~~~~^00^00^00^0050000^" + emptySlots,
                  "pillage\tSmithjr~~~~~~~~~~~~~^00^00^00^0050000^" + emptySlots,
              }));
    EXPECT_TRUE(folder.exists("Users/PillageBU1.txt"));

    // The next sign-in starts empty in slot 2 and restores slot 1.
    EXPECT_EQ(replay("restore-next-signin.log"),
              QStringList({
                  "prompt\t\tThe Pillage data table has been successfully restored.",
                  "totals\tvictories=0\tbattles=0\tpay=0\tchest=0",
                  "pillage\tBob~~~~~~~~~~~~~~~~~^00^00^00^0050000^0033333^" + emptySlots.mid(8),
                  "pillage\tCid~~~~~~~~~~~~~~~~~^00^00^00^0000000^0033333^" + emptySlots.mid(8),
                  "pillage\tSmithjr~~~~~~~~~~~~~^00^00^00^0050000^0033333^" + emptySlots.mid(8),
              }));
    EXPECT_TRUE(folder.read("Users/PillageBU2.txt").contains("\r\nCid~~~"));
}

TEST_F(BootyReplayTest, ABattleWonThenLostFillsTheTableTheChestAndMyPay) {
    // Won: 1,001 into the chest at 70% is 700 (700.7, fraction dropped); the second chest line
    // has no win before it and takes 100 away; after the lost battle 300 more go.
    EXPECT_EQ(replay("battle-booty.log"),
              QStringList({
                  "totals\tvictories=1\tbattles=2\tpay=1637\tchest=300",
                  "pillage\tAnn~~~~~~~~~~~~~~~~~^01^01^00^0033333^" + emptySlots,
                  "pillage\tBob~~~~~~~~~~~~~~~~~^01^00^01^0033333^" + emptySlots,
                  "pillage\tMe~~~~~~~~~~~~~~~~~~^01^00^00^0033333^" + emptySlots,
              }));
}

// A pirate change that keeps the table signs in on the next back-up slot: the kept table is in
// that slot's file at once, so a crash before the next change loses nothing and the Restore of
// the run after reads it.
TEST_F(BootyReplayTest, TheTableKeptThroughAPirateChangeIsSavedToTheNewSlot) {
    const QString bob = "pillage\tBob~~~~~~~~~~~~~~~~~^00^00^00^0100000^" + emptySlots;
    EXPECT_EQ(replay("kept-through-pirate-change.log"),
              QStringList({"totals\tvictories=0\tbattles=0\tpay=0\tchest=0", bob}));
    EXPECT_TRUE(folder.read("Users/PillageBU1.txt").contains("\r\nBob~~~"));
    EXPECT_TRUE(folder.read("Users/PillageBU2.txt").contains("\r\nBob~~~"));
    EXPECT_EQ(folder.read("Users/BackUpNo.txt"), "3\r\n");
}

// A pillage from the game's own battle sentences: four greedy hits of four kinds (one by a
// swabbie, who has no row to be paid from), the grapple written from both sides, the Winners and
// the plunder with thousands commas and goods; the greedy hits paid with the fruit, then a lost
// battle with one more; the next sign-in reads the ledger back and pays what is left.
TEST_F(BootyReplayTest, GreedyHitsAreCountedRecordedReportedAndPaid) {
    const QString report = folder.path() + QStringLiteral("/report");
    EXPECT_EQ(replayLines("greedy-voyage.log", {"--report", report},
                          {"typed\t", "payment\t", "prompt\t"}),
              QStringList({
                  // A greedy hit needs a value, and Fruit's missing value is told first.
                  "prompt\t\tPlease enter a valid amount higher than zero for the value of each "
                  "Greedy hit before paying.",
                  "prompt\t\tPlease enter a valid amount higher than zero for the value of each "
                  "unit of Fruit before paying.",
                  "payment\tTallyhand will now proceed to payout the shares as specified. You "
                  "will require at least 2010 poe to complete all transactions.",
                  "payment\tOne moment please...",
                  "payment\tNow paying Ann 510 poe. Please confirm paymnent in Puzzle Pirates or "
                  "use the buttons below for other actions.",
                  "typed\t\\r/pay Ann 510",
                  "payment\tSuccessful payment...",
                  "payment\tNow paying Bob 1500 poe. Please confirm paymnent in Puzzle Pirates or "
                  "use the buttons below for other actions.",
                  "typed\t\\r/pay Bob 1500",
                  "payment\tSuccessful payment...",
                  "payment\tAll payments have been made. Would you like the paid shares cleared "
                  "from the table?",
                  "typed\t\\r/vessel Greedy hits against the Shifty Shiner: Bob 1 (1 in all)",
              }));
    const QByteArray ledger =
        "start,end,enemy,result,plunder,goods,greedies,aboard,score,greedies_paid\r\n"
        "2024-01-06 19:00:00,2024-01-06 19:00:08,Cheap Mako,won,82738,13,"
        "Ann=1;Bob=3;Feisty Agatha=1,Me;Bob;Ann;Feisty Agatha,,yes\r\n"
        "2024-01-06 19:01:00,2024-01-06 19:01:05,Shifty Shiner,lost,300,1,Bob=1,Bob,,no\r\n"
        // Greedy hits while the vessel state saw no battle begin: the Winners line ends it all
        // the same.
        "2024-01-06 19:02:00,2024-01-06 19:02:03,,won,1250,0,Ann=1,Me;Ann,,no\r\n";
    EXPECT_EQ(folder.read("Users/Me_Emerald/VoyageLedger.csv"), ledger);
    EXPECT_EQ(folder.read("report/voyage.csv"), ledger);
    const QByteArray html = folder.read("report/voyage.html");
    EXPECT_EQ(html.count("<svg "), 3);
    EXPECT_FALSE(html.contains("src=")) << "the page holds everything it shows";
    for (const char* text : {"Cheap Mako", "Shifty Shiner", "82,738", "100,000",
                             "Feisty Agatha: 1 greedy hits", "Bob: 4 greedy hits"}) {
        EXPECT_TRUE(html.contains(text)) << text;
    }

    // The next sign-in pays only the greedy hits not paid yet.
    EXPECT_EQ(replayLines("greedy-next-signin.log", {}, {"typed\t"}),
              QStringList({"typed\t\\r/pay Ann 500", "typed\t\\r/pay Bob 500"}));
}

TEST_F(BootyReplayTest, HelpNamesTheReportOptionAndItsActions) {
    QProcess process;
    process.start(QStringLiteral(TALLYHAND_REPLAY), {"--help"});
    process.waitForFinished(60000);
    const QByteArray help = process.readAllStandardOutput();
    for (const char* text :
         {"[--report DIR]", "voyage.html", "voyage.csv", "#! report copy vessel|officer",
          "#! pay ITEMS FRUIT GOLD KB [GREEDY]"}) {
        EXPECT_TRUE(help.contains(text)) << text;
    }
}
