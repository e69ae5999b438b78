#include "GameSimProcess.h"

#include "app/MainWindows.h"
#include "app/OpenOption.h"
#include "app/SignInLoaderWindows.h"
#include "bridge/GameInput.h"
#include "core/Context.h"
#include "database/PirateTable.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtPreferences.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"
#include "session/ProgramSession.h"
#include "settings/LogDiscovery.h"
#include "settings/SignIn.h"
#include "settings/Versions.h"
#include "windows/ChatLogWindow.h"
#include "windows/SignInWindow.h"

#include "FakeWeb.h"
#include "RecordingShell.h"
#include "RecordingSoundPlayer.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>
#include <optional>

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
        // A failed ASSERT leaves just this function, but a fatal failure during SetUp also keeps
        // the test body from running.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        folder.write(relative, file.readAll());
    }
}

// Gives false while there is no main window or list, so it can be polled at any time. The match is
// exact: `Bobby` in the list does not count as `Bob`.
bool listHolds(const MainWindows& main, const QString& name) {
    const MainWindow* window = main.window();
    const auto* list =
        window ? window->findChild<QListWidget*>(QStringLiteral("ListBox100")) : nullptr;
    return list && !list->findItems(name, Qt::MatchExactly).isEmpty();
}

// Tallyhand wired as the program wires it, on a copy of the shipped program folder, signing in
// on the game simulator, which plays `voyage` (a script of the simulator).
class SignedInOnTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!session.connected()) {
            GTEST_SKIP() << "no X display";
        }
        copyShipped(program);
        program.write("Users/all.txt", "Zegel\r\nEmerald\r\n");
        // The game's side: its preferences name chat/chat.log, so the game writes
        // chat/Zegel_emerald_chat.log.
        home.write(".java/.userPrefs/rsrc/config/yohoho/client/prefs.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map MAP_XML_VERSION=\"1.0\">\n"
                   "  <entry key=\"chat_log\" value=\"" +
                       home.file("chat/chat.log").toUtf8() + "\"/>\n</map>\n");
        home.write("puzzlepirates/Yohoho.log", "");
        // This is the chosen name chat.log with the pirate and the lower-case ocean put in front,
        // the form the game gives it.
        home.write("chat/Zegel_emerald_chat.log", "");
    }

    // Starts the game on `voyage`, signs in and opens the side windows named as --open does.
    void signIn(const QByteArray& voyage, const QString& open = {}) {
        home.write("voyage.txt", voyage);
        game.emplace("Zegel", "Emerald", home.file("chat"),
                     QStringList{"--script", home.file("voyage.txt")});
        ASSERT_NE(game->waitForWindow(windows, title), 0u);

        const Result<> opened = running.openPirateTable(PirateTable::defaultKey(), true);
        ASSERT_TRUE(opened) << opened.reason().toStdString();
        running.readWeb(web);
        signInLogic.emplace(ctx, SignInPorts{preferences, web, shell, windows, sound},
                            SignInPlaces{QStringLiteral("http://127.0.0.1:1"),
                                         gameInstallFolders(home.path()),
                                         {}});
        signInLogic->recordInstallFolder();
        signInWindow.emplace(ctx, *signInLogic, ctx.folder.path(QStringLiteral("Images")));
        signInWindow->show();
        const Result<> prepared = signInWindow->prepare();
        ASSERT_TRUE(prepared) << prepared.reason().toStdString();

        main.emplace(MainWindowPorts{running, windows, shell},
                     MainWindowPlaces{QStringLiteral("https://wiki.test"), displayVersion()});
        loaderWindows.emplace(*signInWindow, *signInLogic, *main);
        const OpenRequest request = parseOpenNames(open);
        ASSERT_TRUE(request.error.isEmpty()) << request.error.toStdString();
        QObject::connect(
            &*signInWindow, &SignInWindow::signInAccepted, &*signInWindow, [&, request] {
                running.load({displayVersion(), signInWindow->disableClientLog()}, &*loaderWindows);
                if (main->window()) {
                    openNamedWindows(*main->window(), request);
                }
            });
        signInWindow->login();
        ASSERT_NE(main->window(), nullptr) << "no main window after the sign-in";
    }

    void TearDown() override {
        // Closing the main window closes the side windows it opened; they go before the records.
        if (main && main->window()) {
            main->window()->close();
        }
        // No event loop runs between here and the destruction of the members, so deletions put off
        // with deleteLater() are carried out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString thLog() const { return ctx.channels.lines(QStringLiteral("THLog")).join(" / "); }

    x11::XSession session;
    X11WindowSystem windows{session};
    X11Input input{session};
    QtClipboard clipboard;
    SystemClock clock;
    test::TempFolder program;
    test::TempFolder home;
    std::optional<test::GameSimProcess> game;
    QtPreferences preferences{home.path(), home.file("tallyhand.ini")};
    test::FakeWeb web;
    test::RecordingShell shell;
    test::RecordingSoundPlayer sound;
    GameInput gameInput{windows, input, clipboard, clock};
    ProgramSession running{program.path(), clock, {nullptr, &sound, &gameInput, &windows, nullptr}};
    Context& ctx = running.ctx;
    std::optional<SignIn> signInLogic;
    std::optional<SignInWindow> signInWindow;
    std::optional<MainWindows> main;
    std::optional<SignInLoaderWindows> loaderWindows;
};

TEST_F(SignedInOnTheGame, AScriptedBoardingReachesTheVesselListAndTheThLog) {
    ASSERT_NO_FATAL_FAILURE(signIn("4000 @board Bob\n"));
    EXPECT_TRUE(test::waitUntil(20000, [&] { return listHolds(*main, "Bob"); }))
        << thLog().toStdString();
    EXPECT_TRUE(ctx.channels.lines(QStringLiteral("THLog")).contains("- Crew Add: Bob"));
    EXPECT_EQ(ctx.identity.name, "Zegel");
}

TEST_F(SignedInOnTheGame, OpenedWithTheChatWindowTheBoardingLineAppearsInItsThLog) {
    ASSERT_NO_FATAL_FAILURE(signIn("4000 @board Bob\n", QStringLiteral("chat")));
    auto* chat = qobject_cast<ChatLogWindow*>(main->window()->sideWindow(SideWindow::ChatLog));
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->view().viewCode(), "THLog");
    auto* text = chat->findChild<QPlainTextEdit*>(QStringLiteral("LogText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains("- Ready for duty Captain!"));
    EXPECT_TRUE(test::waitUntil(20000, [&] {
        return text->toPlainText().contains("- Crew Add: Bob");
    })) << thLog().toStdString();
}

} // namespace
