/*
 * Gives command-line programs common answers and exit statuses. parse() returns a status when the
 * run ends there and nothing when the program should go on. Help and version go to stdout, errors
 * to stderr.
 */
#include "settings/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace th::cli {

namespace {

// The temporary stream flushes as it is destroyed at the end of the statement.
void say(FILE* stream, const QString& text) {
    QTextStream(stream) << text;
}

// The command as the user typed it, for the messages.
QString program() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

QString exitStatusHelp(const QString& failure) {
    return QStringLiteral("Exit status:\n"
                          "  0  done\n"
                          "  1  %1\n"
                          "  2  a wrong command line (an unknown option, a missing argument)\n")
        .arg(failure);
}

std::optional<int> parse(QCommandLineParser& parser, const QStringList& arguments,
                         const QString& failure) {
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Unlike process(), parse() does not exit by itself, so the caller keeps control of the
    // status.
    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    // The option returned by addHelpOption() does not cover "help-all", which is therefore asked
    // by name. Help wins when version is given too.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        say(stdout, parser.helpText() + QLatin1Char('\n') + exitStatusHelp(failure));
        return done;
    }
    if (parser.isSet(version)) {
        say(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return done;
    }
    return std::nullopt;
}

int usageError(const QString& message) {
    say(stderr, program() + QStringLiteral(": ") + message + QStringLiteral("\nTry '") + program() +
                    QStringLiteral(" --help' for more information.\n"));
    return usage;
}

int failure(const QString& message) {
    say(stderr, program() + QStringLiteral(": ") + message + QLatin1Char('\n'));
    return failed;
}

} // namespace th::cli
