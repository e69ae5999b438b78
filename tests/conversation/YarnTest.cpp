/*
 * Tests the yarn teller in two ways: on its own with a small made-up yarn table, and inside the
 * full program with the shipped yarns. In the first, pass() does the tick's work by hand; the
 * program's sender does not run, so the queued lines are collected and cleared there. Setting the
 * picker makes the chosen yarn known beforehand.
 */
#include "core/OptionEntries.h"
#include "monitor/YarnTeller.h"

#include "Program.h"

using namespace th;
using th::test::Program;

namespace {

const QString fortyFive = QString(45, 'y');

class YarnTest : public ::testing::Test {
protected:
    YarnTest() {
        p.ctx.options.general.set(generaloption::easterEggs, true);
        // Returns the highest number on offer, the second yarn of the table. The text "never"
        // belongs to the first yarn and would give away a wrong choice.
        teller.setPicker([](int n) { return n; });
    }
    // A line pass as the tick runs it (pacing first, then the lines); returns what was queued.
    QStringList pass(const QStringList& lines = {}) {
        teller.pace();
        for (const QString& line : lines) {
            ChatLine chat = ChatLine::fromRaw(line);
            // The stamp and its space take 11 characters; the speaker is the word after them.
            chat.speaker = line.mid(11).section(' ', 0, 0);
            teller.spoken(chat);
        }
        QStringList queued;
        for (int n = 1; n <= ChatQueue::slotCount && !p.ctx.chatQueue.slot(n).isEmpty(); ++n) {
            queued << p.ctx.chatQueue.slot(n);
        }
        p.ctx.chatQueue.clear();
        return queued;
    }

    test::FakeClock clock;
    Program p{"Tally", clock};
    test::RecordingPrompter panel;
    YarnTeller teller{
        p.ctx, panel, {"002", "<<001>>", "never", "", "<<002>>", fortyFive, "short", ""}};
};

} // namespace

TEST_F(YarnTest, EachLineWaitsAPassPerFifteenCharactersOfTheLineBefore) {
    EXPECT_EQ(pass({"[19:00:00] Ann says, \"TALLY! Tell us a yarn mate\""}),
              QStringList({"\rAye mate, if ye like..."}));
    EXPECT_EQ(panel.showing, "YarnTell");
    EXPECT_EQ(panel.shown.last().message, "Telling a yarn...");
    QStringList told;
    int passes = 0;
    while (teller.telling() && passes < 20) {
        ++passes;
        for (const QString& line : pass()) {
            told << QString::number(passes) + ":" + line;
        }
    }
    // Three passes' pause, then the first line; 45 characters hold the next for four passes.
    EXPECT_EQ(told, QStringList({"4:\r" + fortyFive, "9:\rshort", "11:\rHarrr!"}));
    EXPECT_TRUE(panel.showing.isEmpty());
}

TEST_F(YarnTest, OnlyAnotherPiratesRequestStartsAYarnAndOnlyOne) {
    EXPECT_TRUE(pass({"[19:00:00] Tally says, \"Tally! tell us a yarn mate\""}).isEmpty());
    EXPECT_TRUE(pass({"[19:00:00] Ann says, \"Bob! tell us a yarn mate\""}).isEmpty());
    // Ann and Cid ask in the same pass; the single answer shows that the second request was
    // dropped.
    EXPECT_EQ(pass({"[19:00:00] Ann says, \"Tally! tell us a yarn mate\"",
                    "[19:00:00] Cid says, \"Tally! tell us a yarn mate\""}),
              QStringList({"\rAye mate, if ye like..."}));
    teller.abort();
    EXPECT_EQ(pass(), QStringList({"\rArrr, I will finish this one another time mates."}));
    EXPECT_FALSE(teller.telling());

    // After a change of pirate the request must name the new one.
    p.ctx.identity.name = "Bob";
    EXPECT_TRUE(pass({"[19:00:00] Ann says, \"Tally! tell us a yarn mate\""}).isEmpty());
    EXPECT_EQ(pass({"[19:00:00] Ann says, \"Bob! tell us a yarn mate\""}),
              QStringList({"\rAye mate, if ye like..."}));
}

TEST(ShippedYarns, EveryYarnCanBeToldToItsEnd) {
    test::FakeClock clock;
    Program p{"Tally", clock};
    p.ctx.options.general.set(generaloption::easterEggs, true);
    const int count = songbook::yarnLines().value(0).toInt();
    ASSERT_GT(count, 0);
    for (int n = 1; n <= count; ++n) {
        p.talk->yarns.setPicker([n](int) { return n; });
        p.typer.typed.clear();
        p.run({"[19:00:00] Ann says, \"Tally! tell us a yarn mate\""});
        // The bound keeps a yarn that does not end from hanging the test; the tick after the loop
        // lets a last queued line be typed.
        for (int i = 0; i < 100 && p.talk->yarns.telling(); ++i) {
            p.run();
        }
        p.run();
        // The opening, at least one line of the yarn, and the closing.
        ASSERT_GE(p.typer.typed.size(), 3) << n;
        EXPECT_EQ(p.typer.typed.first(), "\rAye mate, if ye like...");
        EXPECT_EQ(p.typer.typed.last(), "\rHarrr!");
    }
}
