#include "startup/Versions.h"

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
        {TALLYHAND_PROGRAM, "Tallyhand"},
        {TALLYHAND_CHECK, "tallyhand-check"},
        {TALLYHAND_GAMESIM, "tallyhand-gamesim"},
        {TALLYHAND_REPLAY, "tallyhand-replay"},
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

} // namespace
