// tallyhand-gamesim: a stand-in for the game client, for demos and end-to-end tests.
//
//   tallyhand-gamesim --pirate NAME --ocean OCEAN --chat-log FILE [--client-log FILE]
//                     [--script FILE] [--typed-out FILE]
#include "GameClient.h"
#include "GameWindow.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

using namespace th::gamesim;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in game client for Tallyhand."));
    parser.addHelpOption();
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
    parser.addOptions({pirate, ocean, chatLog, clientLog, script, typedOut});
    parser.process(app);

    const auto fail = [](const QString& message) {
        std::fprintf(stderr, "tallyhand-gamesim: %s\n", qPrintable(message));
        return 2;
    };
    if (!parser.isSet(pirate) || !parser.isSet(ocean) || !parser.isSet(chatLog)) {
        return fail(QStringLiteral("--pirate, --ocean and --chat-log are required"));
    }
    const QString patterns = QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt");
    std::optional<GameSentences> sentences = GameSentences::load(patterns);
    if (!sentences) {
        return fail(QStringLiteral("cannot read ") + patterns);
    }
    Scenario scenario;
    if (parser.isSet(script)) {
        scenario = readScenario(parser.value(script));
        if (!scenario.error.isEmpty()) {
            return fail(scenario.error);
        }
    }

    const QString title = sentences->windowTitle(parser.value(pirate), parser.value(ocean));
    GameClient client(std::move(*sentences), parser.value(pirate),
                      GameLogs(parser.value(chatLog), parser.value(clientLog)),
                      parser.value(typedOut));
    GameWindow window(client, title);
    window.show();
    client.start();
    client.playAll(scenario.steps);
    return app.exec();
}
