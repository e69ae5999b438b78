#include "GameSimProcess.h"

#include "bridge/GameInput.h"
#include "core/Context.h"
#include "core/Prompter.h"
#include "core/TextFile.h"
#include "crew/CrewRefresh.h"
#include "database/PirateTable.h"
#include "platform/qt/QtClipboard.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"
#include "settings/ConfigReader.h"

#include "RecordingPrompter.h"
#include "TempFolder.h"
#include "booty/PillageState.h"

#include <gtest/gtest.h>

#include <optional>

using namespace th;

namespace {

const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");

TEST(CrewRefreshFromTheGame, ReadsTheWhoAnswerIntoTheVesselList) {
    x11::XSession session;
    if (!session.connected()) {
        GTEST_SKIP() << "no X display";
    }
    X11WindowSystem windows{session};
    X11Input input{session};
    QtClipboard clipboard;
    SystemClock clock;
    GameInput gameInput{windows, input, clipboard, clock};

    test::TempFolder folder;
    PillageState pillageState;
    Context ctx(ProgramFolder(folder.path()), clock, pillageState);
    ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
    const auto read = readReferenceData(QStringLiteral(TALLYHAND_SHARE_DIR "/Config.txt"));
    ASSERT_TRUE(read) << read.reason().toStdString();
    ctx.reference = *read;
    auto opened = PirateTable::create(pirateTablePath(ctx.folder));
    ASSERT_TRUE(opened) << opened.reason().toStdString();
    ctx.lists.vesselList = {QStringLiteral("Zegel"), QStringLiteral("Gone")};
    test::RecordingPrompter prompter;
    CrewRefresh refresh(ctx, **opened, gameInput, prompter);

    folder.write("voyage.txt", "0 @ship Mean Shad\n0 @board Bob\n0 @board Ann Gun deck\n");
    test::GameSimProcess game("Zegel", "Emerald", folder.path(),
                              {"--script", folder.file("voyage.txt")});
    ASSERT_NE(game.waitForWindow(windows, title), 0u);
    ASSERT_TRUE(test::waitUntil(5000, [&] {
        return textfile::readLines(game.chatLogPath()).value_or(QStringList()).size() == 2;
    }));
    clipboard.setText("the user's own text");

    std::optional<bool> refreshed;
    refresh.start(windows.findByTitle(title), [&](bool r) { refreshed = r; });
    ASSERT_TRUE(test::waitUntil(20000, [&] { return refreshed.has_value(); }));
    ASSERT_TRUE(*refreshed) << prompter.messages().join(" / ").toStdString();

    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob", "Zegel"}));
    EXPECT_EQ(ctx.lists.iconCodeList.size(), 3);
    EXPECT_EQ(ctx.vessel.lastShipName, "Mean Shad");
    EXPECT_EQ((*opened)->find("Emerald", "Bob").value_or(PirateRecord{}).rank, "Jobber");
    EXPECT_EQ(game.typed(), QStringList{"/who"});
    EXPECT_EQ(clipboard.text(), "the user's own text");
}

} // namespace
