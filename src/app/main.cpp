// Tallyhand: the entry. Finds the program folder, makes the desktop ports, opens the pirate table
// and shows the sign-in window; a sign-in runs the pirate loader, which opens the main window.
//
// The program folder is, first found: --folder DIR, $TALLYHAND_HOME, the user's copy of an
// installed program's shipped folder (~/.local/share/Tallyhand), the working directory. The
// program's own settings (its install folder, the update server, the pirate table's key, the wiki
// and the game's web host) live in ~/.config/Tallyhand/Tallyhand.ini. --open NAMES opens side
// windows after the sign-in (an unknown name ends the program with status 2); --demo starts the
// game simulator's demo voyage with this program signed in on it.
#include "DemoStart.h"
#include "MainWindows.h"
#include "OpenOption.h"
#include "SignInLoaderWindows.h"

#include "bridge/GameInput.h"
#include "core/Clock.h"
#include "loader/StartupFiles.h"
#include "platform/qt/DBusNotifications.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtPreferences.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtSoundPlayer.h"
#include "platform/qt/QtWeb.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"
#include "session/ProgramSession.h"
#include "settings/CommandLine.h"
#include "settings/LogDiscovery.h"
#include "settings/OptionSwitches.h"
#include "settings/ProgramSettings.h"
#include "settings/ShippedFolder.h"
#include "settings/SignIn.h"
#include "settings/SoundCue.h"
#include "settings/Versions.h"
#include "windows/HelpWindow.h"
#include "windows/ScaledDesktop.h"
#include "windows/SideWindowKeeper.h"
#include "windows/SignInWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

// Milliseconds, so 15 seconds, for the one QtWeb that the sign-in, the stats reader and the crew
// roster share.
constexpr int webTimeoutMs = 15000;

int fail(const QString& message) {
    th::cli::failure(message);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallyhand"), message);
    box.setTextFormat(Qt::PlainText); // paths and names are shown as they are
    box.exec();
    return 1;
}

// Takes the first source that is set and does not look whether the folder exists; main checks the
// result. A relative --folder or TALLYHAND_HOME is resolved against the working directory of the
// start, so this has to run before main changes that directory.
QString programFolder(const QCommandLineParser& parser, const QCommandLineOption& folder) {
    if (parser.isSet(folder)) {
        return QDir(parser.value(folder)).absolutePath();
    }
    const QString home = qEnvironmentVariable("TALLYHAND_HOME");
    // A variable set to an empty string counts as not set, and the search goes on.
    if (!home.isEmpty()) {
        return QDir(home).absolutePath();
    }
    // An installed program works in the user's copy of its shipped folder, which gains what a
    // newer package ships without losing anything of the user's.
    const QString shipped = th::installedShippedFolder(QCoreApplication::applicationDirPath());
    if (!shipped.isEmpty()) {
        const QString own = th::userProgramFolder();
        th::addMissingFiles(shipped, own);
        return own;
    }
    return QDir::currentPath();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyhand"));
    QApplication::setApplicationVersion(th::displayVersion());
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tallyhand, an officer's companion."));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    parser.addOption(folderOption);
    const QCommandLineOption signInOption(
        QStringLiteral("sign-in"), QStringLiteral("Sign in at once on the chosen pirate (demo)."));
    parser.addOption(signInOption);
    const QCommandLineOption switchOnOption(
        QStringLiteral("switch-on"),
        QStringLiteral("Switch options on for this run, e.g. Pillage1,Pillage3 (demo)."),
        QStringLiteral("LIST"));
    parser.addOption(switchOnOption);
    const QCommandLineOption openOption(
        QStringLiteral("open"),
        QStringLiteral("After the sign-in, open these side windows (a comma list of chat, crew, "
                       "pirates, hearty, damage, planner, booty, payment, options, help, "
                       "trainer)."),
        QStringLiteral("NAMES"));
    parser.addOption(openOption);
    const QCommandLineOption demoOption(
        QStringLiteral("demo"),
        QStringLiteral("Start the game simulator on a short scripted voyage, with Tallyhand signed "
                       "in on it in a folder of its own (/tmp/tallyhand-demo or $TALLYHAND_DEMO); "
                       "the other options go on to the program."));
    parser.addOption(demoOption);
    if (const std::optional<int> status = th::cli::parse(
            parser, QCoreApplication::arguments(),
            QStringLiteral("Tallyhand could not start (a missing program folder, a damaged "
                           "file, a pirate table that cannot be opened)"))) {
        return *status;
    }
    const th::OpenRequest openRequest = th::parseOpenNames(parser.values(openOption).join(','));
    if (!openRequest.error.isEmpty()) {
        return th::cli::usageError(openRequest.error);
    }
    if (parser.isSet(demoOption)) {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeAll(QStringLiteral("--demo"));
        return th::startDemo(arguments);
    }

    const QString folder = programFolder(parser, folderOption);
    if (!QDir(folder).exists()) {
        return fail(QStringLiteral("The program folder %1 does not exist.").arg(folder));
    }
    QDir::setCurrent(folder);

    const QString settingsFile = th::programSettingsFile();
    const th::ProgramSettings settings = th::readProgramSettings(settingsFile);

    th::SystemClock clock;
    th::x11::XSession session;
    th::X11WindowSystem windows(session);
    th::X11Input input(session);
    th::QtClipboard clipboard;
    // The loader places the game window beside the main window, in the program's scaled pixels.
    th::ScaledDesktop loaderDesktop(windows);
    th::GameInput gameInput(windows, input, clipboard, clock);
    th::QtSoundPlayer sound;
    th::QtWeb web(th::webUserAgent(th::displayVersion()), webTimeoutMs);
    th::ProgramSession program(folder, clock,
                               {nullptr, &sound, &gameInput, &loaderDesktop, nullptr});
    th::Context& ctx = program.ctx;
    ctx.webAddress = settings.webHost;
    // A damaged reference data or pattern file stops the program before anything is written.
    if (const th::Result<> usable = th::checkStartupFiles(ctx.folder); !usable) {
        return fail(usable.reason() + QStringLiteral("\n\nTallyhand cannot start."));
    }

    // A first start in a program folder has no pirate table yet: an empty one is made.
    if (const th::Result<> opened = program.openPirateTable(
            settings.tableKey, QFileInfo::exists(ctx.folder.path(QStringLiteral("Config.txt"))));
        !opened) {
        return fail(opened.reason());
    }

    th::QtShell shell(folder);
    th::cueChannelSounds(ctx, &sound);
    program.readWeb(web);
    th::DBusNotifications notifications;
    if (settings.desktopNotifications) {
        ctx.desktopAlerts.sink = [&notifications](const QString& summary, const QString& body) {
            notifications.notify(summary, body);
        };
    }
    th::QtPreferences preferences(QDir::homePath(), settingsFile);

    th::SignIn signIn(ctx, {preferences, web, shell, windows, sound},
                      {settings.updateServer, th::gameInstallFolders(QDir::homePath()),
                       QStandardPaths::findExecutable(QStringLiteral("java"))});
    signIn.recordInstallFolder();

    th::SignInWindow window(ctx, signIn, ctx.folder.path(QStringLiteral("Images")));
    window.show();
    th::nameControls(window);
    QApplication::processEvents();
    if (const th::Result<> prepared = window.prepare(); !prepared) {
        return fail(prepared.reason());
    }
    if (parser.isSet(switchOnOption)) {
        const QStringList unknown =
            th::switchOn(ctx.options, parser.value(switchOnOption).split(QLatin1Char(',')));
        if (!unknown.isEmpty()) {
            return th::cli::usageError(QStringLiteral("--switch-on: no such option: ") +
                                       unknown.join(QStringLiteral(", ")));
        }
    }

    th::MainWindows mainWindow({program, windows, shell},
                               {settings.wikiAddress, th::displayVersion(), settingsFile});
    th::SignInLoaderWindows loaderWindows(window, signIn, mainWindow);
    th::HelpDesk help(folder, shell);
    mainWindow.setHelp(help);
    QObject::connect(&window, &th::SignInWindow::signInAccepted, &window, [&] {
        if (program.loading()) {
            return;
        }
        const bool first = program.loads() == 0;
        program.load({.displayVersion = th::displayVersion(),
                      .disableClientLog = window.disableClientLog(),
                      .pickedPirate = signIn.signedInAs()},
                     &loaderWindows, [&, first] {
                         if (first && mainWindow.window()) {
                             for (const QString& note :
                                  th::openNamedWindows(*mainWindow.window(), openRequest)) {
                                 std::fprintf(stderr, "%s\n", qPrintable(note));
                             }
                         }
                     });
    });
    QObject::connect(&window, &th::SignInWindow::helpRequested, &window,
                     [&](const QString& page) { help.openOn(page); });
    QObject::connect(&mainWindow, &th::MainWindows::closedDown, &window, [&] { window.close(); });
    QObject::connect(&mainWindow, &th::MainWindows::pirateChangeRequested, &window,
                     [&] { window.bringBack(); });
    QObject::connect(&window, &th::SignInWindow::closed, &app, &QApplication::quit);
    if (parser.isSet(signInOption)) {
        QTimer::singleShot(0, &window, [&] { window.login(); });
    }
    return app.exec();
}
