// Chat that other players write must never steer the program: lines without a time stamp and
// names no pirate can have type nothing and change nothing.
#include "booty/BootyRecords.h"
#include "core/OptionEntries.h"
#include "monitor/VesselEvents.h"

#include "Program.h"

using namespace th;
using th::test::Program;

namespace {

// A program with every automatic answer on: auto plank, auto jobbing with third party requests,
// auto responses (one that answers "rates"); the own crew is "Blades".
struct EagerProgram {
    // The response file must be written before loadAutoResponses() reads it, and the vessel events
    // must exist before the tick can be given them.
    explicit EagerProgram(test::FakeClock& clock) : p("Tally", clock) {
        Context& ctx = p.ctx;
        ctx.options.pillage.set(pillageoption::autoJobbing, true);
        ctx.options.pillage.set(pillageoption::autoPlank, true);
        ctx.options.pillage.set(pillageoption::thirdPartyRequests, true);
        ctx.options.general.set(generaloption::autoResponses, true);
        ctx.ownCrew.name = QStringLiteral("Blades");
        p.dir.write(QStringLiteral("Users/AutoResponses.txt"),
                    "<<BEGIN>>\r\n<<NEW RECORD>>\r\nrates\r\nPARTIAL MATCH=ON\r\n"
                    "/global <PIRATENAME> asks for rates\r\n<<END>>\r\n");
        p.talk->jobs.loadAutoResponses();
        vessel =
            std::make_unique<VesselEvents>(ctx, p.patterns, *p.table, booty, p.panel, &p.sound);
        p.tick.attachVessel(*vessel);
    }

    // booty refers to the program's context and vessel to both, so p stands first and is destroyed
    // last.
    Program p;
    BootyRecords booty{p.ctx};
    std::unique_ptr<VesselEvents> vessel;
};

} // namespace

TEST(HostileChat, TypesNothingAndAddsNothing) {
    const struct {
        const char* what;
        QStringList lines;
        QStringList names; // must have no record, no list entry, no hearty
    } cases[] = {
        // The game writes every message whole on its line; a line without a stamp after a
        // quote, closed or not, is never a part of it nor an event.
        {"boarding after an unclosed quote, on a line without a stamp",
         {"[19:00:01] Evil says, \"a long message that goes on", "Hacker has come aboard.",
          "and that ends here\""},
         {"Hacker"}},
        {"tell after a closed quote, on a line without a stamp",
         {"[19:00:01] Evil says, \"hi\"", "Hacker tells ye, \"job me\""},
         {"Hacker"}},
        {"auto response trigger on a line without a stamp",
         {"[19:00:01] Evil global chats, \"a long message", "Hacker tells ye, \"rates\"", "end\""},
         {"Hacker"}},
        {"third party request on a line without a stamp",
         {"[19:00:01] Evil says, \"a long message\"", "Hacker says, \"job Friend\""},
         {"Hacker", "Friend"}},
        {"crew join, job taken and a win on lines without a stamp",
         {"[19:00:01] Evil officer chats, \"a long message\"",
          "Hacker has joined the crew 'Blades'.", "Hacker has taken a job with 'Blades'.",
          "Hacker is now your hearty.", "Game over.  Winners: Hacker, Tally.",
          "You received 99,999 pieces of eight as your cut of the booty!"},
         {"Hacker"}},
        {"lines without a valid time stamp",
         {"Hacker has come aboard.", "===== 2026/12/14 =====", "[25:00:01] Hacker has come aboard.",
          "[19:0a:01] Hacker has come aboard.", "[19:00:01]Hacker has come aboard.",
          " [19:00:01] Hacker has come aboard."},
         {"Hacker"}},
        {"names with slashes, digits and control characters",
         {"[19:00:01] Evil/who has come aboard.", "[19:00:01] Bob2 has come aboard.",
          QStringLiteral("[19:00:01] Ev%1il has come aboard.").arg(QChar(0)),
          "[19:00:01] Ev\til has come aboard.", "[19:00:01] Feisty  Agatha has come aboard.",
          "[19:00:01] Evil/who has joined the crew 'Blades'.",
          "[19:00:01] Evil/who has taken a job with 'Blades'.",
          "[19:00:01] Evil/who is now your hearty."},
         {"Evil/who", "Bob2", QStringLiteral("Ev%1il").arg(QChar(0)), "Ev\til", "Feisty  Agatha"}},
        {"names with angle brackets, quotes or far longer than the game allows",
         {"[19:00:01] Ev<b>il has come aboard.", "[19:00:01] Evil> has come aboard.",
          "[19:00:01] Ev\"il has come aboard.", "[19:00:01] O'Hacker has come aboard.",
          "[19:00:01] Aaaaaaaaaaaaaaaaaaaaa has come aboard.",
          "[19:00:01] Aaaaaaaaaaaaaaaaaaaa Bbbbbbbbbbbbbbbbbbbb has come aboard.",
          "[19:00:01] Aaaaaaaaaaaaaaaaaaaaa tells ye, \"job me\""},
         {"Ev<b>il", "Evil>", "Ev\"il", "O'Hacker", "Aaaaaaaaaaaaaaaaaaaaa"}},
        {"speakers with slashes and digits",
         {"[19:00:01] Evil/who tells ye, \"job me\"", "[19:00:01] Evil/who tells ye, \"rates\"",
          "[19:00:01] Bob2 says, \"job Friend\""},
         {"Evil/who", "Bob2", "Friend"}},
    };
    for (const auto& c : cases) {
        test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
        EagerProgram program(clock);
        Program& p = program.p;
        p.run(c.lines);
        p.run();
        p.run();
        const char* what = c.what;
        EXPECT_TRUE(p.typer.typed.isEmpty())
            << what << ": " << p.typer.typed.join('|').toStdString();
        EXPECT_EQ(p.ctx.chatQueue.nextFree(), 1) << what;
        EXPECT_TRUE(p.ctx.lists.vesselList.isEmpty()) << what;
        EXPECT_TRUE(p.ctx.heartyList.isEmpty()) << what;
        EXPECT_EQ(p.table->count(), 0) << what;
        for (const auto& roster : p.ctx.ownCrew.rankRosters) {
            EXPECT_TRUE(roster.isEmpty()) << what;
        }
        for (const QString& name : c.names) {
            EXPECT_FALSE(p.ctx.boarding.recentSpeakers.contains(name)) << what;
            EXPECT_FALSE(p.ctx.boarding.requestList.contains(name)) << what;
        }
    }
}

// A quote left open in one line, or an odd quote in an emote, hides nothing that the game writes
// after it, in the same second or the next tick.
TEST(HostileChat, AnOddQuoteHidesNoEventAfterIt) {
    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    EagerProgram program(clock);
    Program& p = program.p;
    p.ctx.options.pillage.set(pillageoption::autoPlank, false);
    p.run({"[19:00:01] Evil says, \"a message that never closes", "[19:00:01] Bob has come aboard.",
           "[19:00:01] Evil waves \"hello\" at Bob.", "[19:00:01] Ann has come aboard."});
    p.run({"[19:00:02] Zed has come aboard."});
    EXPECT_EQ(p.ctx.lists.vesselList, QStringList({"Ann", "Bob", "Zed"}));
    EXPECT_TRUE(p.posts.contains("THLog\t- Crew Add: Ann"));
    EXPECT_TRUE(p.posts.contains("THLog\t- Crew Add: Bob"));
}

TEST(HostileChat, NonPlayerPiratesKeepTheirTwoWordNames) {
    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    EagerProgram program(clock);
    Program& p = program.p;
    // The name passes with its blanks, though a name with a doubled blank is refused in the first
    // test. Auto plank is on here, so the empty queue shows that no order was given.
    p.run({"[19:00:01] Vargas the Mad has come aboard."});
    EXPECT_EQ(p.ctx.lists.vesselList, QStringList{"Vargas the Mad"});
    // A non-player pirate is never planked.
    EXPECT_EQ(p.ctx.chatQueue.nextFree(), 1);
}
