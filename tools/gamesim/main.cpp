// tallyhand-gamesim: a stand-in for the game client, for demos and end-to-end tests.
//
//   tallyhand-gamesim --pirate NAME --ocean OCEAN --chat-log FILE [--client-log FILE]
//                     [--script FILE] [--typed-out FILE] [--web-port PORT]
//                     [--classic-pages]
//
// With --web-port it also serves the ocean's web pages on 127.0.0.1 (0: any free port) and prints
// "web http://127.0.0.1:<port>" as its first line on stdout. The pages are in the game's current
// layout, with --classic-pages in its classic one; a request's own "classic=true" or
// "classic=false" chooses for itself.
#include "GameClient.h"
#include "GameWindow.h"
#include "WebHost.h"

#include "settings/CommandLine.h"
#include "settings/ShippedFolder.h"
#include "settings/Versions.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <memory>

using namespace th::gamesim;

// Everything that can fail is done before the window shows: the options are parsed, the sentence
// patterns and the scenario are read, and the web port is opened, each returning an exit status on
// failure. The client comes next because both the web host and the window are built on it. As
// locals are destroyed in reverse order, the window and the web host go before the client they
// use, and the application object goes last.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyhand-gamesim"));
    QApplication::setApplicationVersion(th::displayVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in game client for Tallyhand."));
    const QCommandLineOption pirate(QStringLiteral("pirate"), QStringLiteral("Pirate name."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption ocean(QStringLiteral("ocean"), QStringLiteral("Ocean name."),
                                   QStringLiteral("OCEAN"));
    const QCommandLineOption chatLog(QStringLiteral("chat-log"),
                                     QStringLiteral("Chat log to append to."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption clientLog(QStringLiteral("client-log"),
                                       QStringLiteral("Technical log to append to."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Scenario to play into the logs."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption typedOut(QStringLiteral("typed-out"),
                                      QStringLiteral("File receiving every line typed in."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption webPort(QStringLiteral("web-port"),
                                     QStringLiteral("Serve the ocean's web pages on this port of "
                                                    "127.0.0.1 (0: any free port)."),
                                     QStringLiteral("PORT"));
    const QCommandLineOption classicPages(
        QStringLiteral("classic-pages"),
        QStringLiteral("Serve the web pages in the game's classic layout, not its current one."));
    parser.addOptions({pirate, ocean, chatLog, clientLog, script, typedOut, webPort, classicPages});
    // A value here is an exit status, so the program ends with it at once. An empty optional means
    // the arguments were taken and the run goes on.
    if (const std::optional<int> status = th::cli::parse(
            parser, QCoreApplication::arguments(),
            QStringLiteral("the patterns, the script or the web port could not be used"))) {
        return *status;
    }

    const auto fail = [](const QString& message) { return th::cli::failure(message); };
    if (!parser.isSet(pirate) || !parser.isSet(ocean) || !parser.isSet(chatLog)) {
        return th::cli::usageError(QStringLiteral("--pirate, --ocean and --chat-log are required"));
    }
    // The installed program's shipped folder (the simulator is installed beside the demo, in
    // <prefix>/libexec/tallyhand), else the source tree's.
    const QString here = QCoreApplication::applicationDirPath();
    // The first folder that is not empty wins: the parent of the program's folder, then that
    // folder itself, then the path compiled in. For a program in /usr/libexec/tallyhand the first
    // try is /usr/libexec/tallyhand/.. and the second is /usr/libexec/tallyhand.
    QString share = th::installedShippedFolder(here + QStringLiteral("/.."));
    if (share.isEmpty()) {
        share = th::installedShippedFolder(here);
    }
    if (share.isEmpty()) {
        share = QStringLiteral(TALLYHAND_SHARE_DIR);
    }
    const QString patterns = share + QStringLiteral("/Languages/English.txt");
    // The window title and the client are both built from these patterns, so there is no running
    // without them.
    std::optional<GameSentences> sentences = GameSentences::load(patterns);
    if (!sentences) {
        return fail(QStringLiteral("cannot read ") + patterns);
    }
    Scenario scenario;
    if (parser.isSet(script)) {
        th::Result<Scenario> read = readScenario(parser.value(script));
        if (!read) {
            return fail(read.reason());
        }
        scenario = *std::move(read);
    }

    // The title has to be made here, because the next statement moves the sentences into the
    // client and leaves this object unusable.
    const QString title = sentences->windowTitle(parser.value(pirate), parser.value(ocean));
    // The client log and the typed-out file are optional: when an option was not given,
    // parser.value returns an empty string and that is what is handed on.
    GameClient client(std::move(*sentences), parser.value(pirate), parser.value(ocean),
                      GameLogs(parser.value(chatLog), parser.value(clientLog)),
                      parser.value(typedOut));
    // Declared outside the branch so that the host keeps serving until main returns, and after the
    // client so that it is destroyed before the pages it reads.
    std::unique_ptr<WebHost> web;
    if (parser.isSet(webPort)) {
        web = std::make_unique<WebHost>(client.pages(), parser.value(webPort).toInt(),
                                        parser.isSet(classicPages) ? YowebPages::Layout::Classic
                                                                   : YowebPages::Layout::Current);
        // An empty address is the sign that the host could not start serving.
        if (web->address().isEmpty()) {
            return fail(QStringLiteral("cannot serve web pages on port ") + parser.value(webPort));
        }
        std::printf("web %s\n", qPrintable(web->address()));
        // Stdout is usually block-buffered when it goes to a pipe. Without the flush, a program
        // waiting for this line could wait for as long as the event loop runs.
        std::fflush(stdout);
    }
    GameWindow window(client, title);
    window.show();
    client.start();
    // Without --script the steps are those of a default-made Scenario, so one call serves both
    // cases.
    client.playAll(scenario.steps);
    return app.exec();
}
