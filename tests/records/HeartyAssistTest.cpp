/*
 * Checks the hearty list against hearties set up by hand: how it is sorted and filtered, what its
 * commands queue, and how the notes beside it survive a rewrite. A test adds hearties to the
 * context's list and table, sets a choice or runs a command, then fills the list and compares the
 * rows. Filling is more than a read, since it also rewrites the sort keys in the context's list.
 * Notes are saved through the context's file writer, so a test waits for it before it looks at the
 * disk.
 */
#include "RecordsFixture.h"

#include "RefusalText.h"
#include "records/HeartyAssist.h"

#include <QFile>

#include <unistd.h>

using namespace th;
using namespace th::test;

namespace {

class HeartyAssistTest : public RecordsFixture {
protected:
    HeartyAssistTest() {
        // The notes file does not exist yet, so loading creates it. Waiting here keeps that write
        // from landing on a file a test puts there itself.
        notes.load(notesPath());
        ctx.files.waitUntilWritten();
    }

    QString notesPath() const { return folder.file("Users/HeartyNotes.txt"); }
    // A hearty with a table row: online mark and ratings in BNav ... Rumble order.
    void hearty(const QString& name, const QString& online, const QStringList& ratings) {
        // The three digits before the name are a sort key that a fill replaces; 999 sorts last.
        ctx.heartyList << "999" + name;
        // Null, not merely empty, means no table row: the hearty stands in the list alone.
        if (online.isNull()) {
            return;
        }
        HeartyTable::Row row{};
        row[0] = name;
        row[1] = online;
        for (int k = 0; k < ratings.size(); ++k) {
            // Cells 0 and 1 are taken, so the fourth rating, Sails, lands in cell 5.
            row[std::size_t(k + 2)] = ratings[k];
        }
        ctx.heartyTable.setRow(++rows, row);
    }
    QStringList names() {
        QStringList out;
        for (const auto& row : assist.fill()) {
            out << row.name;
        }
        return out;
    }

    int rows = 0;
    HeartyChoices choices;
    HeartyNotes notes{ctx.files};
    // Members are built in the order declared, so the choices and notes must stay above the assist
    // that is given them.
    HeartyAssist assist{ctx, *table, choices, notes};
};

const QStringList sailsNine{"1", "2", "3", "9", "0", "0", "0", "0", "0"};
const QStringList sailsFive{"5", "5", "5", "5", "5", "5", "5", "5", "x"};

} // namespace

TEST_F(HeartyAssistTest, SortsByAPuzzleBestFirstWithNamesBreakingTies) {
    hearty("Zed", "+", sailsFive);
    hearty("Ann", QString(), {});
    hearty("Bob", "-", sailsNine);
    hearty("Cid", "-", sailsFive);
    EXPECT_EQ(names(), QStringList({"Ann", "Bob", "Cid", "Zed"}));

    assist.setSortColumn(6); // Sails
    EXPECT_EQ(names(), QStringList({"Bob", "Cid", "Zed", "Ann"}));
    // The key is 10 less the rating, so the best comes first: 9 gives 001, 5 gives 005. Ann has no
    // row and keeps 999. The keys are those left by the fill inside names() just above.
    EXPECT_EQ(ctx.heartyList, QStringList({"001Bob", "005Cid", "005Zed", "999Ann"}));
    // A rating that is not a number sorts last and draws nothing.
    assist.setSortColumn(11); // Rumble
    const auto rows = assist.fill();
    EXPECT_EQ(rows.last().name, "Zed");
    EXPECT_EQ(rows.last().ratings[8], -1);
    EXPECT_EQ(rows.last().ratings[3], 5);
    EXPECT_EQ(rows.first().online, "-");
}

TEST_F(HeartyAssistTest, OnlineOnlyListsTheHeartiesMarkedOnline) {
    hearty("Ann", "+", sailsNine);
    hearty("Bob", "-", sailsNine);
    hearty("Cid", QString(), {});
    assist.setOnlineOnly(true);
    EXPECT_EQ(names(), QStringList{"Ann"});
    assist.flipOnline("Bob");
    EXPECT_EQ(names(), QStringList({"Ann", "Bob"}));
    assist.flipOnline("Ann");
    EXPECT_EQ(names(), QStringList{"Bob"});
    assist.setOnlineOnly(false);
    EXPECT_EQ(assist.fill()[0].online, "-");
    // Cid has no table row, so his mark is empty rather than "-", and the online filter above left
    // him out.
    EXPECT_EQ(assist.fill()[2].online, "");
}

// The window lists again from the assist's notice: each choice, mark and removal tells it, with
// the list as it then stands; the commands that leave the list alone tell nothing.
TEST_F(HeartyAssistTest, EveryChangeOfTheListIsTold) {
    hearty("Ann", "+", sailsNine);
    hearty("Bob", "-", sailsFive);
    QStringList told;
    // The list is filled inside the notice, so a fill must not send the notice itself or this
    // would never end.
    QObject::connect(&assist, &HeartyAssist::listChanged, [&] { told << names().join(','); });
    assist.setSortColumn(6);
    assist.setOnlineOnly(true);
    assist.flipOnline("Bob");
    assist.flipOnline("Nobody");
    assist.remove("Ann");
    assist.who("Bob");
    assist.tell("Bob", "ahoy");
    EXPECT_EQ(told, (QStringList{"Ann,Bob", "Ann", "Ann,Bob", "Bob"}));
}

TEST_F(HeartyAssistTest, CommandsActOnTheChosenHearty) {
    hearty("Bob", "+", sailsNine);
    hearty("Ann", "+", sailsNine);
    hearty("Bob", "+", sailsNine);
    assist.remove("Bob");
    // Bob was listed twice, and one removal takes out both entries.
    EXPECT_EQ(ctx.heartyList, QStringList{"999Ann"});

    EXPECT_TRUE(assist.tell("Ann", "ahoy"));
    EXPECT_FALSE(assist.tell("Ann", ""));
    assist.who("Ann");
    EXPECT_EQ(ctx.chatQueue.slot(2), "/tell Ann ahoy");
    // The empty message queued nothing, so the /who follows the /tell in the very next slot.
    EXPECT_EQ(ctx.chatQueue.slot(3), "/who Ann");

    EXPECT_EQ(test::refusalText(assist.edit("Ann")),
              "The pirate \"Ann\" was not found in your Tallyhand Pirate Database.");
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Bob")));
    EXPECT_EQ(assist.edit("Ann").value_or(QString()), "Ann");
    EXPECT_EQ(assist.edit("Ann the Bold").value_or(QString()), "Ann");
    // The fallback text tells an empty answer, which is expected here, from a refusal.
    EXPECT_EQ(assist.edit("").value_or(QStringLiteral("refused")), "");
    EXPECT_EQ(HeartyAssist::editedPirate("Ann"), "Ann");
    EXPECT_EQ(HeartyAssist::editedPirate("Ann the Bold"), "Ann");

    EXPECT_EQ(test::refusalText(assist.loadStats("Ann")), "");
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList{"+Ann"});
}

TEST_F(HeartyAssistTest, NotesFileKeepsEveryLineAndDropsEmptiedNotes) {
    // A missing file is created empty.
    EXPECT_TRUE(folder.exists("Users/HeartyNotes.txt"));
    EXPECT_EQ(folder.read("Users/HeartyNotes.txt"), "");

    // LF endings, a Latin-1 byte, a line of another shape and a last line without a break.
    folder.write("Users/HeartyNotes.txt", ":Ann:fine \xE9p\xE9\x65 hand\n:\njunk line\n:Bob:");
    ASSERT_TRUE(notes.load(notesPath()));
    hearty("Ann", "+", sailsNine);
    hearty("Bob", "+", sailsNine);
    hearty("Cid", "+", sailsNine);
    const auto rows = assist.fill();
    // The last e is written \x65 because a plain e after \xE9 would be read as one more hex digit.
    EXPECT_EQ(rows[0].note, QString::fromLatin1("fine \xE9p\xE9\x65 hand"));
    EXPECT_EQ(rows[1].note, "");

    assist.setNote("Cid", "owes 5 PoE\r\nsoon");
    assist.setNote("Ann", "");
    assist.fill();
    notes.save();
    ctx.files.waitUntilWritten();
    // Lines of another shape keep their place, Ann's and Bob's empty notes are gone, and Cid's new
    // one comes last. The CR and the LF in his note each became a blank, so a note stays on one
    // line.
    EXPECT_EQ(folder.read("Users/HeartyNotes.txt"), ":\r\njunk line\r\n:Cid:owes 5 PoE  soon\r\n");

    HeartyNotes again{ctx.files};
    ASSERT_TRUE(again.load(notesPath()));
    EXPECT_EQ(again.note("Cid"), "owes 5 PoE  soon");
}

// Notes that exist but could not be read are never replaced by the few typed since.
TEST_F(HeartyAssistTest, NotesThatCouldNotBeReadAreNeverOverwritten) {
    // Permission bits do not stop the superuser, so the load below would succeed and prove
    // nothing.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads every file";
    }
    folder.write("Users/HeartyNotes.txt", ":Ann:fine hand\r\n:Bob:owes 5 PoE\r\n");
    QFile::setPermissions(notesPath(), QFileDevice::WriteOwner);
    EXPECT_FALSE(notes.load(notesPath()));
    assist.setNote("Cid", "new");
    notes.save();
    ctx.files.waitUntilWritten();
    // Reading is allowed again so that the test itself can compare the contents.
    QFile::setPermissions(notesPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(folder.read("Users/HeartyNotes.txt"), ":Ann:fine hand\r\n:Bob:owes 5 PoE\r\n");
    EXPECT_TRUE(
        ctx.channels.lines(QStringLiteral("THLog")).contains("- Unable to save HeartyNotes.txt"));
}
