// tallyhand-replay: runs the chat monitor over a chat log with no window and no game, printing
// what the program would have done.
#include "ReplayActions.h"
#include "ReplayBooty.h"
#include "ReplayClientLog.h"
#include "ReplayInput.h"
#include "Session.h"

#include "booty/VoyageReport.h"
#include "core/Clock.h"
#include "core/TextFile.h"
#include "database/PirateTable.h"
#include "settings/CommandLine.h"
#include "settings/Versions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>
#include <string_view>

using namespace th;
using namespace th::replay;

namespace {

// Only the action section is built from replayActions(), so an action added there shows up by
// itself. The options, event lines and exit statuses are plain text, to be kept in step by hand
// with main(), printFinalState() and fail().
void printHelp() {
    std::cout
        << "Usage: tallyhand-replay --help | --version\n"
           "       tallyhand-replay --folder DIR --pirate NAME --ocean OCEAN [--date YYYY-MM-DD] "
           "[--x11] [--web TEMPLATE] [--client-log FILE] [--report DIR] CHATLOG\n\n"
           "Runs the chat monitor over CHATLOG as if NAME had signed in on OCEAN with the program\n"
           "folder DIR (Config.txt, Languages/, Users/, Data/; the pirate table is created when\n"
           "missing), one tick for every second of game time, and prints one event a line,\n"
           "tab-separated, in Latin-1:\n"
           "  typed  TEXT              a message typed into the game (carriage return as \\r)\n"
           "  post   LOG  TEXT         a line posted to a channel log (without time stamp)\n"
           "  prompt ACTIONCODE MESSAGE  a confirmation panel prompt, again when its text "
           "changes\n"
           "  sound  FILE              a sound played\n"
           "  payment MESSAGE          a new message of the payment window\n"
           "  state  VESSELSTATE on|off  a change of the vessel state or Atlantis (--client-log)\n"
           "  ship   SHIPTYPE VESSELNAME  the ship the client log watch selected (--client-log)\n"
           "then, once the chat queue is empty:\n"
           "  list   NAME ENTRY        every entry of the seven pirate lists\n"
           "  state  VESSELSTATE on|off  the vessel state and Atlantis\n"
           "  record OCEANNAME FIELD=VALUE...  every pirate table record\n"
           "  totals victories=W battles=B pay=P chest=C  the voyage totals\n"
           "  pillage ROW             every pillage table row, in table order\n\n"
           "--date is the day of the first time stamp (default today).\n"
           "--x11 also types every message into the X11 window titled as the game's for NAME\n"
           "and OCEAN (the game simulator, for one); while that window is missing the queue\n"
           "waits.\n"
           "--web reads the game's web pages from TEMPLATE, \"{ocean}\" standing for the ocean in\n"
           "lower case (http://{ocean}.puzzlepirates.com is the game's own): queued pirates'\n"
           "stats pages are read, one every 45 ticks, into the pirate table. Without --web no\n"
           "page is read.\n"
           "--client-log plays FILE, a game client log (\"yohoho_*.log\"), into the client log\n"
           "of a temporary game folder that the client log watch follows: each line is appended\n"
           "at the tick of its own time of day (the day counted from the first line's date),\n"
           "lines stamped before the first tick are there when the main window opens, lines\n"
           "stamped after the last tick never arrive.\n"
           "--report writes the voyage report of the replayed voyage into DIR (made when\n"
           "missing) once the replay is done: voyage.html, a page with the battle table and its\n"
           "charts as SVG, and voyage.csv, the voyage ledger (every battle with its greedy hits)\n"
           "as the profile folder keeps it.\n\n"
           "A line beginning with \"#!\" is a user action, done right after the tick of the line\n"
           "before it, or, with a time stamp (\"#! [19:00:07] button second\"), just before the\n"
           "tick of that second. Actions:\n";
    for (const auto& action : replayActions()) {
        std::cout << "  #! " << action.name << ' ' << action.arguments << "\n      " << action.help
                  << '\n';
    }
    // Input the replay cannot use has always ended it with status 2, as a wrong command line
    // does; scripts that drive it rely on that.
    std::cout << "\nExit status:\n"
                 "  0  done\n"
                 "  1  the report could not be written\n"
                 "  2  a wrong command line (an unknown option, a missing argument), or input it\n"
                 "     cannot use: a missing folder, chat log or client log, a pirate table that\n"
                 "     cannot be opened, a wrong user action line\n";
}

// What the replay was given cannot be used: said on standard error, status 2.
int fail(const QString& message) {
    // The value cli::failure() returns is dropped here: main() passes that one on for a report
    // that could not be written, while unusable input has to end with the usage status.
    cli::failure(message);
    return cli::usage;
}

// A wrong command line.
int misuse(const QString& message) {
    return cli::usageError(message);
}

// fail() once events were printed: they go out first.
int fail(Session& s, const QString& message) {
    s.printer.flush();
    return fail(message);
}

bool queueHoldsMessages(const ChatQueue& queue) {
    // Slots count from 1 up to and including slotCount. Each is looked at, so a message behind an
    // empty slot still keeps the queue alive.
    for (int n = 1; n <= ChatQueue::slotCount; ++n) {
        if (!queue.slot(n).isEmpty()) {
            return true;
        }
    }
    return false;
}

void printRecord(EventPrinter& printer, const PirateRecord& r) {
    auto number = [](int n) { return QString::number(n); };
    // A list, not a map, because its order is the order of the printed columns; a script that
    // reads them by position depends on it.
    const QList<std::pair<const char*, QString>> fields{
        {"OceanName", r.oceanName},
        {"Name", r.name},
        {"Ocean", r.ocean},
        {"Rank", r.rank},
        {"Crew", r.crew},
        {"Flag", r.flag},
        {"FirstJob", r.firstJob},
        {"LastJob", r.lastJob},
        {"JobTotal", number(r.jobTotal)},
        {"BlackLists", number(r.blackLists)},
        {"Planks", number(r.planks)},
        {"Desertions", number(r.desertions)},
        {"LastOffence", r.lastOffence},
        {"AllDuty", r.allDuty ? QStringLiteral("True") : QStringLiteral("False")},
        {"Guns", number(r.guns)},
        {"BNav", number(r.bNav)},
        {"Sails", number(r.sails)},
        {"Rig", number(r.rig)},
        {"Carp", number(r.carp)},
        {"Bilge", number(r.bilge)},
        {"Navi", number(r.navi)},
        {"Sword", number(r.sword)},
        {"Rumble", number(r.rumble)},
        {"LastUpdate", r.lastUpdate},
    };
    // The key stands alone in the second column and comes again as the first field, so a record
    // for K starts "record", "K", "OceanName=K", "Name=...".
    QStringList line{QStringLiteral("record"), r.oceanName};
    for (const auto& [field, value] : fields) {
        line << QLatin1String(field) + QLatin1Char('=') + value;
    }
    printer.print(line);
}

// Prints lists, vessel state, records and pillage in that fixed order. An empty list prints no
// line at all, not even its name.
void printFinalState(Session& s) {
    const PirateLists& lists = s.ctx.lists;
    // The pairs hold references to the session's lists, so nothing is copied; the array must not
    // outlive this call.
    const std::pair<const char*, const QStringList&> named[] = {
        {"VesselList", lists.vesselList},       {"PayCutList", lists.payCutList},
        {"BlackList", lists.blackList},         {"PermBlackList", lists.permBlackList},
        {"GoldList", lists.goldList},           {"CrewGoldList", lists.crewGoldList},
        {"CrewBlackList", lists.crewBlackList},
    };
    for (const auto& [name, list] : named) {
        for (const QString& entry : list) {
            s.printer.print({QStringLiteral("list"), QLatin1String(name), entry});
        }
    }
    printVesselState(s.printer, s.ctx.vessel);
    for (const PirateRecord& record : s.program.table().records()) {
        printRecord(s.printer, record);
    }
    printPillage(s.printer, s.ctx.pillage);
}

// Runs each action of the list; false (after saying why) when one was refused. Once the pirate
// change returned to the sign-in window only a new sign-in is taken.
bool runActions(Session& s, const QList<UserAction>& actions) {
    for (const UserAction& action : actions) {
        // Asked anew for each action, because one action can stop the voyage and a later one start
        // it again. With "panel Proceed", "button second", "signin NAME OCEAN" in one list, the
        // button is skipped without an error if the panel stopped the voyage, and actions after
        // the sign-in run again. value(0) gives an empty string for an action without words, where
        // operator[] would need an element.
        if (s.stopped() && action.words.value(0) != QLatin1String("signin")) {
            continue;
        }
        if (const Result<> done = runAction(s, action.words); !done) {
            // The line number is filled in before the reason: a number cannot contain a "%2" that
            // the second arg() would replace, a reason text might. The status from fail() is not
            // passed on, so callers return cli::usage themselves.
            fail(s, QStringLiteral("line %1: %2").arg(action.lineNumber).arg(done.reason()));
            return false;
        }
    }
    return true;
}

} // namespace

// The stages build on each other: arguments and input files are checked first, then come the
// session, the loader steps, the client log and web readers, the opening steps, one tick for each
// second of the log, the extra ticks for the queue, the final state and last the report. --x11 is
// searched for in the raw argv because the kind of application depends on it, and app->arguments()
// needs that application.
int main(int argc, char** argv) {
    // Typing into X11 needs the clipboard, hence a GUI application; the plain replay does not.
    const bool typeIntoX11 = std::any_of(
        argv + 1, argv + argc, [](const char* arg) { return std::string_view(arg) == "--x11"; });
#if !TALLYHAND_REPLAY_X11
    // Without the desktop parts the option is still recognised, so the user reads why it cannot
    // work instead of "unexpected argument".
    if (typeIntoX11) {
        return fail(
            QStringLiteral("--x11 is not in this build (it was built without the desktop)"));
    }
#endif
    // QGuiApplication aborts the process when it cannot reach a display, so the plain case of no
    // DISPLAY is caught before it is made and ends with a message and a status.
    if (typeIntoX11 && qEnvironmentVariableIsEmpty("DISPLAY")) {
        return fail(QStringLiteral("--x11 needs an X display"));
    }
    // Made before the session and therefore destroyed after it: the event loops run while typing
    // or waiting for web pages need a living application object.
    std::unique_ptr<QCoreApplication> app = typeIntoX11
                                                ? std::make_unique<QGuiApplication>(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    QString folder;
    QString pirate;
    QString ocean;
    QString chatLog;
    QString webTemplate;
    QString clientLogPath;
    QString reportFolder;
    // Set before the arguments are read, so that --date can replace it.
    QDate firstDay = SystemClock().now().date();
    const QStringList args = app->arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Answers as soon as it is reached, before the check for required options. An error
        // further left wins: "--bogus --help" is a misuse, "--help --bogus" prints the help.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            printHelp();
            return 0;
        }
        if (arg == QLatin1String("--version")) {
            std::cout << "tallyhand-replay " << displayVersion().toStdString() << '\n';
            return 0;
        }
        // Already dealt with by the scan of argv; it is skipped here only so that it does not end
        // up as an unexpected argument.
        if (arg == QLatin1String("--x11")) {
            continue;
        }
        // Any option that reads args[++i] below must be named here as well, since this test is
        // what keeps that index inside the list. If an option is given twice, the later value
        // replaces the earlier one.
        const bool takesValue =
            arg == QLatin1String("--folder") || arg == QLatin1String("--pirate") ||
            arg == QLatin1String("--ocean") || arg == QLatin1String("--date") ||
            arg == QLatin1String("--web") || arg == QLatin1String("--client-log") ||
            arg == QLatin1String("--report");
        if (takesValue && i + 1 >= args.size()) {
            return misuse(arg + QStringLiteral(" needs a value"));
        }
        if (arg == QLatin1String("--folder")) {
            folder = args[++i];
        } else if (arg == QLatin1String("--pirate")) {
            pirate = args[++i];
        } else if (arg == QLatin1String("--ocean")) {
            ocean = args[++i];
        } else if (arg == QLatin1String("--web")) {
            webTemplate = args[++i];
        } else if (arg == QLatin1String("--client-log")) {
            clientLogPath = args[++i];
        } else if (arg == QLatin1String("--report")) {
            reportFolder = args[++i];
        } else if (arg == QLatin1String("--date")) {
            firstDay = QDate::fromString(args[++i], Qt::ISODate);
            // fromString() gives an invalid date both for text in another form and for a day that
            // does not exist, such as 2023-02-30.
            if (!firstDay.isValid()) {
                return misuse(QStringLiteral("--date takes YYYY-MM-DD"));
            }
        } else if (arg.startsWith(QLatin1String("--")) || !chatLog.isEmpty()) {
            // Reached by unknown "--" options and by a second bare argument: with "a.txt b.txt"
            // the first becomes the chat log and the second is refused.
            return misuse(QStringLiteral("unexpected argument ") + arg);
        } else {
            chatLog = arg;
        }
    }
    // An option given with an empty value counts as missing here.
    if (folder.isEmpty() || pirate.isEmpty() || ocean.isEmpty() || chatLog.isEmpty()) {
        return misuse(QStringLiteral("--folder, --pirate, --ocean and a chat log are needed"));
    }
    if (!QFileInfo(folder).isDir()) {
        return fail(QStringLiteral("no program folder ") + folder);
    }
    // Both logs are read before the session exists, so an unreadable one ends the run before the
    // loader can create a pirate table in the folder.
    const auto input = textfile::readLines(chatLog);
    if (!input) {
        return fail(QStringLiteral("cannot read the chat log ") + chatLog);
    }
    // Tells "no --client-log" (no value) from an empty client log (an empty list), which still
    // starts the client log watch.
    std::optional<QStringList> clientLines;
    if (!clientLogPath.isEmpty()) {
        auto read = textfile::readLines(clientLogPath);
        if (!read) {
            return fail(QStringLiteral("cannot read the client log ") + clientLogPath);
        }
        clientLines = *std::move(read);
    }

    // Declared before the session, which prints through it, so that it is destroyed later. The
    // encoding is set before the first event can be written.
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Latin1);
    Session session(QDir(folder).absolutePath(), {pirate, ocean}, firstDay, out, typeIntoX11);
    // Stops at the first step that fails and puts its name before the reason, as in "pirate table:
    // ...". The result is the exit status, with 0 for all steps done.
    const auto runSteps = [&](const QList<NamedStep>& steps) {
        for (const NamedStep& step : steps) {
            if (const Result<> done = step.run(session); !done) {
                return fail(session,
                            QLatin1String(step.name) + QStringLiteral(": ") + done.reason());
            }
        }
        return 0;
    };
    // Comes before the client log and the web readers because these steps open the pirate table
    // that startWebReads() needs.
    if (const int status = runSteps(loaderSteps()); status != 0) {
        return status;
    }

    const QList<GameSecond> seconds = splitIntoSeconds(*input);
    std::unique_ptr<ReplayClientLog> clientLog;
    if (clientLines) {
        // The last argument is the second of the first tick; client log lines stamped earlier are
        // in place when the main window opens. A chat log without any seconds has no first tick,
        // so the largest value lets every line count as earlier.
        clientLog = ReplayClientLog::start(session, *clientLines,
                                           seconds.isEmpty() ? std::numeric_limits<qint64>::max()
                                                             : seconds.first().second);
        if (!clientLog) {
            return fail(session, QStringLiteral("cannot make a temporary game folder"));
        }
    }
    if (!webTemplate.isEmpty()) {
        startWebReads(session, webTemplate);
    }
    // Runs after the client log is set up, so that the opening main window already finds the early
    // lines.
    if (const int status = runSteps(openingSteps()); status != 0) {
        return status;
    }
    // Reports what the opening itself changed, before any tick does. signInAgain() gets the same
    // through view.vesselStateRead().
    if (clientLog) {
        clientLog->reportStateChange();
    }

    // Remembers the second of the latest tick, from which the extra ticks below count on.
    qint64 lastSecond = 0;
    for (const GameSecond& second : seconds) {
        // The clock moves first, so the actions placed before the tick already see the time of
        // their own second.
        session.clock.set(gameTime(firstDay, second.second));
        lastSecond = second.second;
        if (!runActions(session, second.before)) {
            return cli::usage;
        }
        // Assigned, not appended: the tick empties the list as it reads it, and lines a stopped
        // voyage left unread are replaced here.
        session.lines.next = second.lines;
        // Appended before the tick, so that the watch can read these lines in the tick of their
        // own second.
        if (clientLog) {
            clientLog->appendUntil(second.second);
        }
        // Tested after the "before" actions, which may have stopped the voyage. Clock and client
        // log go on regardless, so a later sign-in starts at the right second.
        if (!session.stopped()) {
            session.voyage().tick();
        }
        if (!runActions(session, second.after)) {
            return cli::usage;
        }
    }
    // Let the queue run dry; a paused queue or a missing game window never would.
    for (int extra = 0; !session.stopped() && queueHoldsMessages(session.ctx.chatQueue) &&
                        extra < 3 * ChatQueue::slotCount;
         ++extra) {
        // Each extra tick is one game second further on: after a last line at second 100 the first
        // is at 101. The loop ends after three ticks per slot even if messages remain, and the
        // final state is printed all the same.
        session.clock.set(gameTime(firstDay, ++lastSecond));
        if (clientLog) {
            clientLog->appendUntil(lastSecond);
        }
        session.voyage().tick();
    }
    printFinalState(session);
    if (!reportFolder.isEmpty()) {
        // The title takes the identity as it is now, so after a "signin" action it names the
        // pirate signed in last.
        const Result<> written = voyagereport::write(
            session.ctx.ledger, reportFolder,
            voyagereport::title(session.ctx.identity.name, session.ctx.identity.ocean));
        if (!written) {
            // Not fail(): the replay itself is done by now, and only the report is missing, which
            // has an exit status of its own.
            return cli::failure(QStringLiteral("--report: ") + written.reason());
        }
    }
    return 0;
}
