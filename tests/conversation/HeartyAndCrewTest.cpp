/*
 * Feeds chat lines about hearties and crew members to a whole Program and checks what they change:
 * the hearty table and list, the crew rosters, pirate records, posts, sounds and panels. The tests
 * prepare the shared context by hand, play lines through `run` or a log through `replay`, then
 * read the state back. State carries over between the calls within one test, so the order of the
 * lines matters; the next test starts with a fresh fixture.
 */
#include "Program.h"
#include "core/OptionEntries.h"

#include <QRegularExpression>

using namespace th;
using th::test::Program;

namespace {

class HeartyAndCrewTest : public ::testing::Test {
protected:
    HeartyAndCrewTest() {
        // Set in the constructor body, when the members already exist, so the callback can count
        // into this fixture's own `refreshes`.
        p.talk->hearties.setRefresh([this] { ++refreshes; });
        // The position is the rank's number in `rankRosters`: roster 4 belongs to "Pirate" and
        // roster 5 to "Cabin Person", the lowest.
        p.ctx.reference.crewRanks = {"Captain", "Senior Officer", "Fleet Officer",
                                     "Officer", "Pirate",         "Cabin Person"};
    }
    QStringList heartyNames() const {
        QStringList names;
        for (int r = 1; r <= HeartyTable::rowCount; ++r) {
            names << p.ctx.heartyTable.row(r)[0];
        }
        // Only empty names at the end are dropped. A gap between two hearties stays in the list as
        // an empty string and fails the comparison, which is how the tests see that the table is
        // packed.
        while (!names.isEmpty() && names.last().isEmpty()) {
            names.removeLast();
        }
        return names;
    }
    QStringList linesFor(const QStringList& names, const char* text) const {
        QStringList lines;
        for (const QString& name : names) {
            lines << QStringLiteral("[19:00:00] ") + name + QLatin1String(text);
        }
        return lines;
    }
    // A pirate without a record comes back as a default one, so a check on him fails by comparison
    // instead of by reading an empty optional.
    PirateRecord record(const QString& name) const {
        return p.table->find("Emerald", name).value_or(PirateRecord{});
    }

    // Must be declared before `p`, which is built from it: members are constructed in the order of
    // their declaration.
    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    Program p{"Tally", clock};
    int refreshes = 0;
};

} // namespace

TEST_F(HeartyAndCrewTest, NewHeartiesFillTheTablePackedWithTheirRatings) {
    PirateRecord bob = PirateRecord::make("Emerald", "Bob");
    bob.bNav = 3;
    bob.guns = 5;
    bob.rumble = 9;
    ASSERT_TRUE(p.table->create(bob));
    p.ctx.heartyList = {"012Cid"};

    p.run(linesFor({"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus"}, " is now your hearty."));
    EXPECT_EQ(heartyNames(), QStringList({"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus"}));
    // Column 0 is the name and column 1 the online mark; bNav 3 lands in column 2, guns 5 in
    // column 3 and rumble 9 in column 10.
    EXPECT_EQ(p.ctx.heartyTable.row(2),
              HeartyTable::Row({"Bob", "+", "3", "5", "0", "0", "0", "0", "0", "0", "9", ""}));
    EXPECT_EQ(p.ctx.heartyTable.row(1)[2], "0");
    // Cid keeps the 012 he was listed with, while a hearty new to the list is entered with 999
    // before the name.
    EXPECT_EQ(p.ctx.heartyList,
              QStringList({"012Cid", "999Ann", "999Bob", "999Dee", "999Eve", "999Fay", "999Gus"}));

    // Removing the fifth moves the sixth and seventh up and leaves the rest free.
    p.run({"[19:00:10] Eve is no longer your hearty."});
    EXPECT_EQ(heartyNames(), QStringList({"Ann", "Bob", "Cid", "Dee", "Fay", "Gus"}));
    EXPECT_EQ(p.ctx.heartyTable.row(7), HeartyTable::Row{});
    EXPECT_FALSE(p.ctx.heartyList.contains("999Eve"));

    // One already there is only marked online again.
    p.run({"[19:00:11] Yer hearty, Fay, has logged off."});
    EXPECT_EQ(p.ctx.heartyTable.row(5)[1], "-");
    p.run({"[19:00:12] Fay is now your hearty."});
    EXPECT_EQ(p.ctx.heartyTable.row(5)[1], "+");
    EXPECT_EQ(heartyNames().size(), 6);
    EXPECT_EQ(p.ctx.heartyList.count("999Fay"), 1);
    // Ten lines have run, with one refresh each: seven new hearties, Eve's removal, Fay's logging
    // off, and Fay's return, which adds no row.
    EXPECT_EQ(refreshes, 10);
    EXPECT_TRUE(p.posts.contains("OtherLog\tEve is no longer your hearty."));
}

TEST_F(HeartyAndCrewTest, AFullTableTakesNoNewHeartyAndUnknownLoginsOnlySound) {
    for (int r = 1; r <= HeartyTable::rowCount; ++r) {
        p.ctx.heartyTable.setRow(r, {QStringLiteral("P%1").arg(r), "-"});
    }
    p.ctx.options.sounds.set(soundoption::heartyLogin, true);
    p.ctx.options.sounds.set(soundoption::crewmateLogin, true);
    p.run({"[19:00:01] Zoe is now your hearty.", "[19:00:02] Yer hearty, Zoe, has logged on.",
           "[19:00:03] Yer hearty, P7, has logged on.",
           "[19:00:04] Yer crew member Bob has logged on."});
    // Rows count from 1, so 0 means that no row holds the name.
    EXPECT_EQ(p.ctx.heartyTable.find("Zoe"), 0);
    EXPECT_EQ(p.ctx.heartyTable.row(7)[1], "+");
    // Zoe's login sounds although she has no row; P7's does too, and also sets his mark.
    EXPECT_EQ(p.sound.played,
              QStringList({p.dir.file("Sounds/Hearty.wav"), p.dir.file("Sounds/Hearty.wav"),
                           p.dir.file("Sounds/CrewMember.wav")}));
    // The one refresh is P7's, the only line here that altered a row.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(HeartyAndCrewTest, OnlyLinesNamingTheOwnCrewChangeRostersAndRecords) {
    OwnCrew& crew = p.ctx.ownCrew;
    crew.name = "Salty Dogs";
    crew.flagName = "Iron Flag";
    crew.crewId = "4711";
    crew.rankRosters[4] = {"Cid", "Dee"};
    crew.rankRosters[5] = {"Zak"};
    PirateRecord cid = PirateRecord::make("Emerald", "Cid");
    cid.rank = "Pirate";
    cid.crew = "Salty Dogs";
    cid.flag = "Iron Flag";
    // A count that must survive his leaving the crew, when rank, crew and flag are overwritten.
    cid.jobTotal = 4;
    ASSERT_TRUE(p.table->create(cid));
    PirateRecord eve = PirateRecord::make("Emerald", "Eve");
    eve.crew = "Other Crew";
    ASSERT_TRUE(p.table->create(eve));

    p.replay("crew-membership.log");

    const PirateRecord bob = record("Bob");
    EXPECT_EQ(QStringList({bob.rank, bob.crew, bob.flag, bob.firstJob, bob.lastJob}),
              QStringList({"Cabin Person", "Salty Dogs", "Iron Flag", "00/00/00", "00/00/00"}));
    EXPECT_EQ(bob.jobTotal, 0);
    const PirateRecord cidNow = record("Cid");
    EXPECT_EQ(QStringList({cidNow.rank, cidNow.crew, cidNow.flag}),
              QStringList({"Jobber", "Unknown", "Unknown"}));
    EXPECT_EQ(cidNow.jobTotal, 4);
    // Dee was given only a place in a roster above, yet after her removal she has a record.
    EXPECT_EQ(record("Dee").rank, "Jobber");
    EXPECT_EQ(record("Eve").crew, "Other Crew");
    // Another crew's lines and, after the user left, his old crew's lines are not followed.
    EXPECT_FALSE(p.table->find("Emerald", "Ann"));
    EXPECT_FALSE(p.table->find("Emerald", "Fay"));

    QStringList thLog = p.posts.filter(QRegularExpression("^THLog\t- "));
    EXPECT_EQ(thLog, QStringList({"THLog\t- New Crew Member: Bob", "THLog\t- Crew Member Rmvd: Cid",
                                  "THLog\t- Crew Member Rmvd: Dee"}));
    EXPECT_EQ(p.posts.filter(QRegularExpression("^OtherLog\t")).size(), 8);

    // Leaving reset the own crew; joining another asked to update it.
    EXPECT_FALSE(crew.known());
    EXPECT_TRUE(crew.crewId.isEmpty());
    // Leaving empties the rosters, so they cannot show where a joiner was placed; the next test
    // checks that without anyone leaving.
    for (const QStringList& roster : crew.rankRosters) {
        EXPECT_TRUE(roster.isEmpty());
    }
    // Files are written apart from the chat handling, so the wait has to come before the read.
    p.ctx.files.waitUntilWritten();
    EXPECT_EQ(p.dir.read("Users/Tally_Emerald/CrewName.txt"), "Unknown\r\nUnknown\r\nUnknown\r\n");
    ASSERT_EQ(p.panel.shown.size(), 2);
    EXPECT_EQ(p.panel.shown[0].actionCode, "Close");
    EXPECT_EQ(p.panel.shown[0].message,
              "You have left your crew. Your crew status has been set to unknown.");
    EXPECT_EQ(p.panel.shown[1].actionCode, "CrewUpdate");
    EXPECT_EQ(p.panel.shown[1].firstCaption, "Yes");
}

TEST_F(HeartyAndCrewTest, JoinersGoToTheLowestRankSorted) {
    p.ctx.ownCrew.name = "Salty Dogs";
    p.ctx.ownCrew.rankRosters[5] = {"Zak"};
    // The same line twice must leave one entry, and Bob must sort before Zak, who was there first.
    p.run({"[19:00:01] Bob has joined the crew 'Salty Dogs'.",
           "[19:00:02] Bob has joined the crew 'Salty Dogs'."});
    EXPECT_EQ(p.ctx.ownCrew.rankRosters[5], QStringList({"Bob", "Zak"}));
}
