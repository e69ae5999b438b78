#include "GameSimProcess.h"

#include "app/MainWindows.h"
#include "app/SignInLoaderWindows.h"
#include "bridge/GameInput.h"
#include "bridge/GameTyper.h"
#include "core/Context.h"
#include "loader/PirateLoader.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtPreferences.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"
#include "records/CrewRoster.h"
#include "records/StatsReader.h"
#include "startup/LogDiscovery.h"
#include "startup/PirateTable.h"
#include "startup/SignIn.h"
#include "startup/Versions.h"
#include "windows/SignInWindow.h"

#include "FakeWeb.h"
#include "RecordingShell.h"
#include "RecordingSoundPlayer.h"
#include "TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace th;

namespace {

const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");

// The shipped program folder copied into `folder`, as staging a program folder does.
void copyShipped(const test::TempFolder& folder) {
    const QDir share(QStringLiteral(TALLYHAND_SHARE_DIR));
    QDirIterator files(share.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = share.relativeFilePath(files.next());
        QFile file(files.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        folder.write(relative, file.readAll());
    }
}

bool listHolds(const MainWindows& main, const QString& name) {
    const MainWindow* window = main.window();
    const auto* list =
        window ? window->findChild<QListWidget*>(QStringLiteral("ListBox100")) : nullptr;
    return list && !list->findItems(name, Qt::MatchExactly).isEmpty();
}

TEST(SignInOnTheGame, AScriptedBoardingReachesTheVesselListAndTheThLog) {
    x11::XSession session;
    if (!session.connected()) {
        GTEST_SKIP() << "no X display";
    }
    X11WindowSystem windows{session};
    X11Input input{session};
    QtClipboard clipboard;
    SystemClock clock;

    test::TempFolder program;
    copyShipped(program);
    program.write("Users/all.txt", "Zegel\r\nEmerald\r\n");

    // The game's side: its preferences name chat/chat.log, so the game writes
    // chat/Zegel_emerald_chat.log, where Bob comes aboard a few seconds into the voyage.
    test::TempFolder home;
    home.write(".java/.userPrefs/rsrc/config/yohoho/client/prefs.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map MAP_XML_VERSION=\"1.0\">\n"
               "  <entry key=\"chat_log\" value=\"" +
                   home.file("chat/chat.log").toUtf8() + "\"/>\n</map>\n");
    home.write("puzzlepirates/Yohoho.log", "");
    home.write("chat/Zegel_emerald_chat.log", "");
    home.write("voyage.txt", "4000 @board Bob\n");
    test::GameSimProcess game("Zegel", "Emerald", home.file("chat"),
                              {"--script", home.file("voyage.txt")});
    ASSERT_NE(game.waitForWindow(windows, clock, title), 0u);

    Context ctx(ProgramFolder(program.path()), clock);
    auto opened = PirateTable::create(pirateTablePath(ctx.folder));
    ASSERT_TRUE(opened.table) << opened.error.toStdString();
    PirateTable& table = *opened.table;
    QtPreferences preferences(home.path(), home.file("tallyhand.ini"));
    test::FakeWeb web;
    test::RecordingShell shell;
    test::RecordingSoundPlayer sound;
    SignIn signIn(ctx, {preferences, web, shell, windows, sound},
                  {QStringLiteral("http://127.0.0.1:1"), gameInstallFolders(home.path()), {}});
    signIn.recordInstallFolder();
    SignInWindow window(ctx, signIn, ctx.folder.path(QStringLiteral("Images")));
    window.show();
    const auto error = window.prepare();
    ASSERT_FALSE(error.has_value()) << error->toStdString();

    PatternTable patterns;
    GameInput gameInput(windows, input, clipboard, clock);
    GameTyper typer(gameInput, ctx.options, ctx.chatQueue);
    MainWindowPorts ports{table, patterns, typer, gameInput, windows, shell, &sound};
    MainWindows main(ctx, ports, typer,
                     {QStringLiteral("https://wiki.test"), displayVersion(), true});
    SignInLoaderWindows loaderWindows(window, signIn, main);
    StatsReader stats(ctx, table, web, main);
    CrewRoster crew(ctx, table, web);
    ConversationEvents talk(ctx, patterns, table, main, &sound);
    ports.conversations = &talk;
    ports.stats = &stats;
    ports.crewRoster = &crew;
    main.setPorts(ports);
    QObject::connect(&window, &SignInWindow::signInAccepted, &window, [&] {
        PirateLoader loader(ctx, table, patterns, {&loaderWindows, &stats, &crew, &talk, &windows});
        loader.load({displayVersion(), window.disableClientLog(), true});
    });

    window.login();

    ASSERT_NE(main.window(), nullptr) << "no main window after the sign-in";
    EXPECT_TRUE(test::waitUntil(clock, 20000, [&] { return listHolds(main, "Bob"); }))
        << ctx.channels.lines(QStringLiteral("THLog")).join(" / ").toStdString();
    EXPECT_TRUE(ctx.channels.lines(QStringLiteral("THLog")).contains("- Crew Add: Bob"));
    EXPECT_EQ(ctx.identity.name, "Zegel");
}

} // namespace
