// A pillage voyage in the game's own words, replayed with the shipped program folder: two won
// battles, the second with a Winners line of 150 players and swabbies over 2,000 characters,
// hyphenated and apostrophe names, amounts with thousands commas, hearty and crewmate log-ons,
// the four greedy hits and the game's other pillage lines.
#include "ReplayFixture.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace th;

namespace {

const QString voyage = QStringLiteral(TALLYHAND_TEST_DATA "/replay/real/pillage-voyage.log");

// The names of the voyage's last Winners line, as the game lists them.
QStringList lastWinners() {
    QFile log(voyage);
    EXPECT_TRUE(log.open(QIODevice::ReadOnly));
    QString winners;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.contains("Game over.  Winners: ")) {
            winners = text.section("Winners: ", 1);
        }
    }
    winners.chop(1); // the full stop
    return winners.split(", ");
}

class RealVoyageReplayTest : public test::ReplayFixture {
protected:
    QStringList replay() {
        const auto [status, output] = runReplay(standardArguments(voyage));
        EXPECT_EQ(status, 0);
        return QString::fromLatin1(output).split('\n', Qt::SkipEmptyParts);
    }
    static QStringList starting(const QStringList& lines, const QString& prefix) {
        QStringList kept;
        for (const QString& line : lines) {
            if (line.startsWith(prefix)) {
                kept << line.mid(prefix.size());
            }
        }
        return kept;
    }
};

} // namespace

TEST_F(RealVoyageReplayTest, EveryWinnerIsAboardAndInTheShares) {
    const QStringList lines = replay();
    const QStringList winners = lastWinners();
    ASSERT_EQ(winners.size(), 150);

    // Aboard after the last battle: exactly its winners, players and swabbies alike.
    const QStringList aboard = starting(lines, "list\tVesselList\t");
    EXPECT_EQ(QSet<QString>(aboard.begin(), aboard.end()),
              QSet<QString>(winners.begin(), winners.end()));
    EXPECT_EQ(aboard.size(), 150);

    // Every player among them has a share row; the swabbies, whose names have blanks, none.
    QStringList rows;
    for (const QString& row : starting(lines, "pillage\t")) {
        rows << row.section('^', 0, 0).remove('~');
    }
    QStringList players = winners;
    players.removeIf([](const QString& name) { return name.contains(' '); });
    ASSERT_EQ(players.size(), 144);
    EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()),
              QSet<QString>(players.begin(), players.end()));
    EXPECT_TRUE(rows.contains("Seajay-East"));
    EXPECT_TRUE(rows.contains("Grossman-East"));

    // Both chests as the game counts them (82,738 and 233,596 at the shipped split of 100%), and
    // the two cuts (387 and 1,250).
    EXPECT_EQ(starting(lines, "totals\t"),
              QStringList({"victories=2\tbattles=2\tpay=1637\tchest=316334"}));
    // The pirates seen boarding have their records, the swabby none.
    EXPECT_EQ(starting(lines, "record\tEmerald-Seajay-East\t").size(), 1);
    EXPECT_EQ(starting(lines, "record\tEmerald-Grossman-East\t").size(), 1);
    EXPECT_TRUE(starting(lines, "record\tEmerald-Heartless").isEmpty());
}

TEST_F(RealVoyageReplayTest, HeartyAndCrewmateLogOnsSoundAndGameLinesAreNoSpeech) {
    const QStringList lines = replay();
    EXPECT_TRUE(lines.contains("sound\tHearty.wav"));
    EXPECT_TRUE(lines.contains("sound\tCrewMember.wav"));
    EXPECT_TRUE(lines.contains("post\tOtherLog\tYer hearty, Seajay-East, has logged on."));
    EXPECT_TRUE(lines.contains("post\tTellLog\tYe told Bob, \"welcome aboard\""));
    EXPECT_TRUE(lines.contains("post\tRoyaltyLog\tBob flag royalty chats, \"hail\""));
    for (const char* greedy :
         {"Seajay-East swings a devious blow against Dizzy Carter, jarring some treasure loose!",
          "Grossman-East performs a powerful attack against Gray Rob, and steals some loot in the "
          "process!",
          "Shane Fortune-seekin' executes a masterful strike against Tricky Ray, who drops some "
          "treasure in surprise!",
          "Bob delivers an overwhelming barrage against Odd Jessica, causing some treasure to fall "
          "from their grip!"}) {
        EXPECT_TRUE(lines.contains(QStringLiteral("post\tOtherLog\t") + QLatin1String(greedy)))
            << greedy;
    }
    // The one line of the voyage that is a pirate's own doing, not the game's: an emote.
    EXPECT_EQ(starting(lines, "post\tSpeakLog\t"), QStringList({"Bob shrugs"}));
}
