// The session as every driver builds it: the start-up's pirate table, the one game window
// look-up, and the voyage that the handlers outliving it prompt on.
#include "ActionLog.h"
#include "FakeClock.h"
#include "FakeGameWindow.h"
#include "FakeInput.h"
#include "FakeWindows.h"
#include "FedLines.h"
#include "RecordingPrompter.h"
#include "RecordingTyper.h"
#include "SessionDesktop.h"
#include "TempFolder.h"

#include "bridge/GameInput.h"
#include "session/ProgramSession.h"
#include "startup/PirateTable.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

class ProgramSessionTest : public ::testing::Test, protected test::SessionDesktop {
protected:
    ProgramSessionTest() {
        session.ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        session.patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                              session.ctx.identity.name, session.ctx.identity.ocean);
    }

    ProgramSession session{dir.path(), clock, {&typer, nullptr, &gameInput, &windows, &lines}};
};

} // namespace

// A program folder without a pirate table gets an empty one only where it is asked for (a first
// start); otherwise the start-up stops with the reason, naming the file.
TEST_F(ProgramSessionTest, ThePirateTableIsMadeOnlyWhenAskedFor) {
    const Result<> refused = session.openPirateTable(PirateTable::defaultKey(), false);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.reason().contains(QLatin1String("NewTHData.db")))
        << refused.reason().toStdString();
    const Result<> made = session.openPirateTable(PirateTable::defaultKey(), true);
    ASSERT_TRUE(made) << made.reason().toStdString();
    EXPECT_EQ(session.table().count(), 0);
    // The handlers are made on it and pay through its booty desk.
    EXPECT_FALSE(session.talk().payment.windowOpen());
    EXPECT_TRUE(session.bootyDesk().canPay());
}

// The game window is found by the title the pirate's patterns give it, in this one place, for
// raising it, lowering it and the tick's docking alike.
TEST_F(ProgramSessionTest, TheGameWindowIsLookedUpByThePiratesTitle) {
    EXPECT_EQ(session.findGameWindow(), 0u);
    session.lowerGame();
    EXPECT_TRUE(log.actions().isEmpty());

    const WindowId game = windows.add(session.patterns.gameWindowTitle(), {0, 0, 800, 600});
    windows.add(QStringLiteral("Puzzle Pirates - Bob on the Emerald ocean"), {0, 0, 800, 600});
    EXPECT_EQ(session.findGameWindow(), game);
    session.lowerGame();
    EXPECT_EQ(log.actions(), QStringList({QStringLiteral("not topmost %1").arg(game)}));
}

// The handlers that outlive a voyage prompt on the voyage of the pirate signed in now: after a
// pirate change, the new main window's panel, never the old one's.
TEST_F(ProgramSessionTest, TheHandlersPromptOnTheVoyageRunningNow) {
    ASSERT_TRUE(session.openPirateTable(PirateTable::defaultKey(), true));
    test::FakeGameWindow gameWindow;
    VoyageView view;
    test::RecordingPrompter first;
    test::RecordingPrompter second;
    session.startVoyage({first, gameWindow, view}, true).open(false);
    session.voyage()->proceed({false, false, false, false});
    ASSERT_TRUE(session.stopped());

    session.startVoyage({second, gameWindow, view}, false).open(false);
    EXPECT_FALSE(session.stopped());
    first.shown.clear();
    session.panel().show({QStringLiteral("CrewUpdate"),
                          QStringLiteral("You have joined a new crew."),
                          QStringLiteral("Yes"),
                          QStringLiteral("No"),
                          {}});
    EXPECT_TRUE(first.shown.isEmpty());
    EXPECT_EQ(second.codes(), QStringList({"CrewUpdate"}));
}
