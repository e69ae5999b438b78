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
#include "core/TextFile.h"
#include "crew/ListFiles.h"
#include "database/PirateTable.h"
#include "session/ProgramSession.h"

#include <gtest/gtest.h>

#include <QDir>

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
    session.startVoyage({first, gameWindow, view}).open(false);
    session.changePirate({false, false, false, false});
    ASSERT_TRUE(session.stopped());

    session.startVoyage({second, gameWindow, view}).open(false);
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

// The pirate change as the main window's Proceed, the replay and a relog make it: what is ticked
// is reset, the lists are written and the voyage stops, once; the next sign-in loads the next
// pirate, and his voyage opens on the lists kept.
TEST_F(ProgramSessionTest, APirateChangeResetsWhatIsTickedAndTheNextPirateSailsOn) {
    ASSERT_TRUE(session.openPirateTable(PirateTable::defaultKey(), true));
    Context& ctx = session.ctx;
    QStringList speech;
    ctx.channels.setPostObserver([&speech](const QString& log, const QString& text) {
        if (log == QLatin1String("SpeakLog")) {
            speech << text;
        }
    });
    test::FakeGameWindow gameWindow;
    VoyageView view;
    test::RecordingPrompter panel;
    session.startVoyage({panel, gameWindow, view}).open(false);
    session.voyage()->addByName(QStringLiteral("Bob"));
    ctx.lists.payCutList = QStringList({QStringLiteral("Bob")});
    ctx.lists.goldList = QStringList({QStringLiteral("Ann")});

    session.changePirate({true, true, false, false});
    ASSERT_TRUE(session.stopped());
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Zegel"}));
    EXPECT_TRUE(ctx.lists.payCutList.isEmpty());
    ctx.files.waitUntilWritten();
    EXPECT_EQ(textfile::readLines(QDir(listfiles::listFolder(ctx)).filePath("GoldList.txt"))
                  .value_or(QStringList()),
              QStringList({"Ann"}));
    session.changePirate({true, true, true, true});
    EXPECT_EQ(speech, QStringList({"- Data Reset ( Vessel. Pay Cuts. )"}));

    ctx.identity = {QStringLiteral("Bob"), QStringLiteral("Emerald")};
    session.load({.displayVersion = QStringLiteral("2.5"), .rememberSignIn = false}, nullptr, {},
                 false);
    session.startVoyage({panel, gameWindow, view}).open(false);
    EXPECT_FALSE(session.stopped());
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Zegel"}));
    EXPECT_EQ(ctx.lists.goldList, QStringList({"Ann"}));
}

// A relog, the answer to the missing game window, is the pirate change with every box ticked.
TEST_F(ProgramSessionTest, ARelogChangesThePirateWithEveryBoxTicked) {
    ASSERT_TRUE(session.openPirateTable(PirateTable::defaultKey(), true));
    test::FakeGameWindow gameWindow;
    gameWindow.present = false;
    VoyageView view;
    test::RecordingPrompter panel;
    Voyage& voyage = session.startVoyage({panel, gameWindow, view});
    voyage.open(false);
    voyage.addByName(QStringLiteral("Bob"));
    session.ctx.lists.payCutList = QStringList({QStringLiteral("Bob")});
    voyage.tick();
    ASSERT_EQ(panel.codes().value(0), "Relog");

    voyage.pressFirst({});
    EXPECT_TRUE(session.stopped());
    EXPECT_EQ(session.ctx.lists.vesselList, QStringList({"Zegel"}));
    EXPECT_TRUE(session.ctx.lists.payCutList.isEmpty());
}
