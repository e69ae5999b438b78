// The booty manager as the replay tool drives it: actions, notices and the final table.
#include "TempFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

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
        QProcess process;
        process.start(QStringLiteral(TALLYHAND_REPLAY),
                      {"--folder", folder.path(), "--pirate", "me", "--ocean", "Emerald", "--date",
                       "2024-01-06", QStringLiteral(TALLYHAND_TEST_DATA "/booty/") + log});
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QStringList lines;
        for (const QString& line :
             QString::fromLatin1(process.readAllStandardOutput()).split('\n')) {
            if (line.startsWith("prompt\t") || line.startsWith("totals\t") ||
                line.startsWith("pillage\t")) {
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
