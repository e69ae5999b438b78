// Tallyhand: the entry. Finds the program folder, makes the desktop ports, opens the pirate table
// and shows the sign-in window; a sign-in runs the pirate loader, which opens the main window.
//
// The program folder is, first found: --folder DIR, $TALLYHAND_HOME, the working directory. The
// program's own settings (its install folder, the update server, the pirate table's key) live in
// ~/.config/Tallyhand/Tallyhand.ini.
#include "MainWindows.h"
#include "SignInLoaderWindows.h"

#include "bridge/GameInput.h"
#include "bridge/GameTyper.h"
#include "core/Clock.h"
#include "core/Context.h"
#include "loader/PirateLoader.h"
#include "loader/StartupFiles.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtPreferences.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtSoundPlayer.h"
#include "platform/qt/QtWeb.h"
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

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int webTimeoutMs = 15000;

int fail(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallyhand"), message);
    box.setTextFormat(Qt::PlainText); // paths and names are shown as they are
    box.exec();
    return 1;
}

QString programFolder(const QCommandLineParser& parser, const QCommandLineOption& folder) {
    if (parser.isSet(folder)) {
        return QDir(parser.value(folder)).absolutePath();
    }
    const QString home = qEnvironmentVariable("TALLYHAND_HOME");
    return home.isEmpty() ? QDir::currentPath() : QDir(home).absolutePath();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyhand"));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tallyhand, an officer's companion."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    parser.addOption(folderOption);
    const QCommandLineOption signInOption(
        QStringLiteral("sign-in"), QStringLiteral("Sign in at once on the chosen pirate (demo)."));
    parser.addOption(signInOption);
    parser.process(app);

    const QString folder = programFolder(parser, folderOption);
    if (!QDir(folder).exists()) {
        return fail(QStringLiteral("The program folder %1 does not exist.").arg(folder));
    }
    QDir::setCurrent(folder);

    const QString settingsFile =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/Tallyhand/Tallyhand.ini");
    QSettings settings(settingsFile, QSettings::IniFormat);
    const QString updateServer = settings
                                     .value(QStringLiteral("Tallyhand/UpdateServer"),
                                            QStringLiteral("https://updates.tallyhand.example.org"))
                                     .toString();
    const QString tableKey =
        settings.value(QStringLiteral("Tallyhand/TableKey"), th::PirateTable::defaultKey())
            .toString();

    th::SystemClock clock;
    th::Context ctx(th::ProgramFolder(folder), clock);
    // A damaged reference data or pattern file stops the program before anything is written.
    if (const auto problem = th::damagedStartupFile(ctx.folder)) {
        return fail(*problem + QStringLiteral("\n\nTallyhand cannot start."));
    }

    auto opening = th::PirateTable::open(th::pirateTablePath(ctx.folder), tableKey);
    if (!opening.table) {
        return fail(opening.error);
    }
    th::PirateTable& table = *opening.table;

    th::x11::XSession session;
    th::X11WindowSystem windows(session);
    th::QtShell shell(folder);
    th::QtSoundPlayer sound;
    th::QtWeb web(th::webUserAgent(th::displayVersion()), webTimeoutMs);
    th::QtPreferences preferences(QDir::homePath(), settingsFile);

    th::SignIn signIn(ctx, {preferences, web, shell, windows, sound},
                      {updateServer, th::gameInstallFolders(QDir::homePath()),
                       QStandardPaths::findExecutable(QStringLiteral("java"))});
    signIn.recordInstallFolder();

    th::SignInWindow window(ctx, signIn, ctx.folder.path(QStringLiteral("Images")));
    window.show();
    QApplication::processEvents();
    if (const auto error = window.prepare()) {
        return fail(*error);
    }

    th::PatternTable patterns;
    th::X11Input input(session);
    th::QtClipboard clipboard;
    th::GameInput gameInput(windows, input, clipboard, clock);
    th::GameTyper typer(gameInput, ctx.options, ctx.chatQueue);
    const QString wiki = settings
                             .value(QStringLiteral("Tallyhand/WikiAddress"),
                                    QStringLiteral("https://yppedia.puzzlepirates.com"))
                             .toString();
    th::MainWindowPorts mainPorts{table, patterns, typer, gameInput, windows, shell, &sound};
    th::MainWindows mainWindow(ctx, mainPorts, typer, {wiki, th::displayVersion(), true});
    th::SignInLoaderWindows loaderWindows(window, signIn, mainWindow);
    th::StatsReader stats(ctx, table, web, mainWindow);
    th::CrewRoster crew(ctx, table, web);
    th::ConversationEvents talk(ctx, patterns, table, mainWindow, &sound);
    mainPorts.conversations = &talk;
    mainPorts.stats = &stats;
    mainPorts.crewRoster = &crew;
    mainWindow.setPorts(mainPorts);
    bool firstLoad = true;
    QObject::connect(&window, &th::SignInWindow::signInAccepted, &window, [&] {
        th::PirateLoader loader(ctx, table, patterns,
                                {&loaderWindows, &stats, &crew, &talk, &windows});
        loader.load({th::displayVersion(), window.disableClientLog(), firstLoad});
        firstLoad = false;
    });
    QObject::connect(&window, &th::SignInWindow::helpRequested, &window,
                     [&](const QString& page) { shell.openAddress(QUrl::fromLocalFile(page)); });
    QObject::connect(&mainWindow, &th::MainWindows::closedDown, &window, [&] { window.close(); });
    QObject::connect(&mainWindow, &th::MainWindows::pirateChangeRequested, &window,
                     [&] { window.bringBack(); });
    QObject::connect(&window, &th::SignInWindow::closed, &app, &QApplication::quit);
    if (parser.isSet(signInOption)) {
        QTimer::singleShot(0, &window, [&] { window.login(); });
    }
    return app.exec();
}
