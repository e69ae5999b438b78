#include "settings/Versions.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// The program and every tool answer --version with the one version the windows show.
TEST(ToolVersion, EveryExecutableReportsTheProgramsVersion) {
    const struct {
        const char* program;
        const char* name;
    } executables[] = {
        {TALLYHAND_PROGRAM, "Tallyhand"},         {TALLYHAND_CHECK, "tallyhand-check"},
        {TALLYHAND_GAMESIM, "tallyhand-gamesim"}, {TALLYHAND_REPLAY, "tallyhand-replay"},
        {TALLYHAND_COURSE, "tallyhand-course"},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& executable : executables) {
        SCOPED_TRACE(executable.name);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(executable.program, {"--version"});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
                  QString(executable.name) + ' ' + th::displayVersion());
    }
}

struct Outcome {
    int status;
    QString out;
    QString err;
};

Outcome run(const char* program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program;
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Every executable agrees on its command line: --help documents every option and the exit
// statuses on standard output; a wrong command line is a usage error (2) named on standard error
// with the command's name; a failure of the work itself is 1.
TEST(ToolCommandLine, HelpUsageErrorsAndFailuresFollowOneConvention) {
    const struct {
        const char* program;
        const char* command;
        QStringList options; // what --help must list
        QStringList missing; // a command line lacking what the program needs
        QStringList failing; // a well-formed command line whose work fails (the program
                             // says so in a message box as well, so it is left out)
    } executables[] = {
        {TALLYHAND_PROGRAM,
         "tallyhand",
         {"--folder", "--sign-in", "--open", "--demo"},
         {"--open", "nosuchwindow"},
         {}},
        {TALLYHAND_CHECK,
         "tallyhand-check",
         {"--folder", "--key", "--create-table"},
         {},
         {"--folder", "/nonexistent/th-folder"}},
        {TALLYHAND_GAMESIM,
         "tallyhand-gamesim",
         {"--pirate", "--chat-log", "--web-port"},
         {"--pirate", "Zegel"},
         {"--pirate", "Zegel", "--ocean", "Emerald", "--chat-log", "/tmp/th-sim-chat.log",
          "--script", "/nonexistent/voyage.txt"}},
        {TALLYHAND_REPLAY,
         "tallyhand-replay",
         {"--folder", "--web", "--client-log", "--x11"},
         {"--pirate", "Me"},
         // Input the replay cannot use has always ended it with 2, like a wrong command line.
         {}},
        {TALLYHAND_COURSE,
         "tallyhand-course",
         {"check", "pack", "install", "list", "--folder"},
         {"pack", "Ropes.pts"},
         {"check", "/nonexistent/Ropes.pts"}},
    };
    for (const auto& e : executables) {
        SCOPED_TRACE(e.command);
        const Outcome help = run(e.program, {"--help"});
        EXPECT_EQ(help.status, 0);
        for (const QString& option : e.options + QStringList{"--help", "--version"}) {
            EXPECT_TRUE(help.out.contains(option)) << option.toStdString();
        }
        for (const char* status : {"Exit status:", "  0  done", "  1  ", "  2  a wrong command"}) {
            EXPECT_TRUE(help.out.contains(status)) << status;
        }

        for (const QStringList& wrong : {QStringList{"--no-such-option"}, e.missing}) {
            const Outcome usage = run(e.program, wrong);
            EXPECT_EQ(usage.status, 2) << wrong.join(' ').toStdString();
            EXPECT_EQ(usage.out, "");
            EXPECT_TRUE(usage.err.contains(QString(e.command) + ": ")) << usage.err.toStdString();
        }
        if (!e.failing.isEmpty()) {
            const Outcome failed = run(e.program, e.failing);
            EXPECT_EQ(failed.status, 1) << failed.err.toStdString();
            EXPECT_TRUE(failed.err.contains(QString(e.command) + ": ")) << failed.err.toStdString();
        }
    }
}

} // namespace
