/*
 * Plays the Flash Gordon sing-along between whole programs that reach each other only through crew
 * chat. Ann's line calls for singers, the others answer, Ann announces three of them, and that
 * announcement is the shared signal to start the music and the parts. The programs share one
 * clock, and heard carries each second's messages into the next, also from one sing() call to the
 * following one. A test therefore sets heard before its first sing().
 */
#include "core/OptionEntries.h"
#include "monitor/SongBook.h"

#include "Program.h"

using namespace th;
using th::test::Program;

namespace {

// Several programs in one crew: every message one of them types is heard by all of them the
// next second, as crew chat.
class CrewChat : public ::testing::Test {
protected:
    // The song needs the easter egg option, so it is switched on here. Boarding order is also the
    // order in which the programs take their turn each second.
    void board(const QStringList& names) {
        for (const QString& name : names) {
            auto program = std::make_unique<Program>(name, clock);
            program->ctx.options.general.set(generaloption::easterEggs, true);
            crew.push_back(std::move(program));
        }
    }
    QString said(const QString& name, const QString& text) const {
        return clock.now().toString("[HH:mm:ss] ") + name + " crew chats, \"" + text + "\"";
    }
    // Runs `seconds` ticks of every program; each hears what was said the second before.
    void sing(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            // Messages are collected apart from heard, so a program late in the loop does not hear
            // an earlier one within the same second.
            QStringList next;
            for (auto& program : crew) {
                // The typer's list keeps growing; the old size marks where this tick's messages
                // begin.
                const qsizetype before = program->typer.typed.size();
                program->run(heard);
                for (const QString& message : program->typer.typed.mid(before)) {
                    EXPECT_TRUE(message.startsWith('\r')) << message.toStdString();
                    next << said(program->ctx.identity.name, message.mid(1));
                }
            }
            heard = next;
            clock.advanceSeconds(1);
        }
    }
    // What a program said, without the leading carriage returns.
    QStringList words(int program) const {
        QStringList out;
        for (const QString& message : crew[std::size_t(program)]->typer.typed) {
            out << message.mid(1);
        }
        return out;
    }

    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(20, 0, 0))};
    std::vector<std::unique_ptr<Program>> crew;
    QStringList heard;
};

} // namespace

// Answers from one second are heard in boarding order, which gives Ann to Dee the parts 1 to 4 and
// leaves Eve without one. The expected words are built from the song's own lines: a line for parts
// 1 and 3, say, goes to Ann and Cid, and a line for all four goes into each of the four lists.
TEST_F(CrewChat, FourProgramsSingTheWholeSongInParts) {
    board({"Ann", "Bob", "Cid", "Dee", "Eve"});
    heard = {said("Ann", "Flash Gordon")};
    sing(400);

    QList<QStringList> expected(4);
    expected[0] << "Bob, Cid, Dee, lets Flash!";
    for (int part = 2; part <= 4; ++part) {
        expected[part - 1] << "Flash Gordon? Count me in!";
    }
    int chorus = 0;
    for (const QString& stored : songbook::songLines()) {
        const songbook::SongLine line = songbook::parseSongLine(stored);
        ASSERT_FALSE(line.parts.isEmpty()) << stored.toStdString();
        for (int part : line.parts) {
            expected[part - 1] << line.text;
        }
        chorus += line.parts.size() == 4;
    }
    // Without a line for all four parts, singing together would go untested.
    EXPECT_GT(chorus, 0);
    expected[0] << "Yar! Nicely sung mates!";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(words(i), expected[i]) << "singer " << i + 1;
        EXPECT_EQ(crew[std::size_t(i)]->talk->singAlong.part(), i + 1);
        EXPECT_FALSE(crew[std::size_t(i)]->talk->singAlong.active());
        EXPECT_TRUE(crew[std::size_t(i)]->panel.showing.isEmpty());
        EXPECT_EQ(crew[std::size_t(i)]->panel.shown.size(), 1);
    }
    EXPECT_EQ(crew[0]->talk->singAlong.singers(),
              (std::array<QString, 4>{"Ann", "Bob", "Cid", "Dee"}));
    // Eve answered too late: no part, her music starts and she stops at once, silently.
    EXPECT_EQ(words(4), QStringList({"Flash Gordon? Count me in!"}));
    EXPECT_FALSE(crew[4]->talk->singAlong.active());
    EXPECT_TRUE(crew[4]->panel.shown.isEmpty());
    for (const auto& program : crew) {
        EXPECT_EQ(program->sound.played, QStringList({program->dir.file("Sounds/flash.mid")}));
    }
}

// If the leader began on typing the announcement, she would be a second ahead of the others, who
// hear it only on the next tick.
TEST_F(CrewChat, TheLeaderKeepsTimeWithTheSingersFromItsAnnouncement) {
    board({"Ann", "Bob", "Cid", "Dee"});
    heard = {said("Ann", "Flash Gordon")};
    sing(3);
    // The announcement is typed; nobody has started yet.
    EXPECT_EQ(words(0), QStringList({"Bob, Cid, Dee, lets Flash!"}));
    for (const auto& program : crew) {
        EXPECT_TRUE(program->sound.played.isEmpty());
    }
    // The announcement comes back to everyone the next second and all four start together.
    sing(2);
    for (const auto& program : crew) {
        EXPECT_EQ(program->sound.played.size(), 1);
        EXPECT_EQ(program->panel.showing, "FlashGordon");
    }
}

TEST_F(CrewChat, TooFewSingersEndWithTheLeadersComplaint) {
    board({"Ann", "Bob"});
    heard = {said("Ann", "Flash Gordon")};
    sing(12);
    EXPECT_EQ(words(0), QStringList({"Arrr, seems we dont have enough mates for Flash."}));
    EXPECT_EQ(words(1), QStringList({"Flash Gordon? Count me in!"}));
    for (const auto& program : crew) {
        EXPECT_FALSE(program->talk->singAlong.active());
        EXPECT_TRUE(program->sound.played.isEmpty());
    }
}

TEST_F(CrewChat, AbortStopsTheMusicAndTheSinging) {
    board({"Ann", "Bob", "Cid", "Dee"});
    heard = {said("Ann", "Flash Gordon")};
    sing(20);
    Program& bob = *crew[1];
    ASSERT_TRUE(bob.talk->singAlong.active());
    // Makes the sound recorder look as if music were playing, so that the abort can be seen to
    // stop it.
    bob.sound.busy = true;
    EXPECT_TRUE(bob.talk->abort("FlashGordon"));
    EXPECT_FALSE(bob.sound.busy);
    EXPECT_FALSE(bob.talk->singAlong.active());
    EXPECT_TRUE(bob.panel.showing.isEmpty());
    const qsizetype said = bob.typer.typed.size();
    // Whatever the others type in this minute still reaches Bob, and must not bring him back in.
    sing(60);
    EXPECT_EQ(bob.typer.typed.size(), said);
    EXPECT_FALSE(bob.talk->abort("PTBOn"));
}

TEST_F(CrewChat, NothingStartsWithoutEasterEggs) {
    board({"Ann", "Bob"});
    crew[1]->ctx.options.general.set(generaloption::easterEggs, false);
    heard = {said("Ann", "Flash Gordon")};
    sing(3);
    EXPECT_TRUE(words(1).isEmpty());
}
