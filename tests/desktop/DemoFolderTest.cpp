// The demo promises a black-list alert: Scurvy, on the black list from an earlier voyage, boards
// and is planked. Its folder is signed in here through the replay with the demo's switches.
#include "TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using th::test::TempFolder;

namespace {

QString run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

TEST(DemoFolder, ScurvyIsOnTheBlackListTheSignInReadsAndIsPlanked) {
    TempFolder demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALLYHAND_BUILD_DIR"), QStringLiteral(TALLYHAND_BUILD_DIR));
    const QString folder = run(QStringLiteral(TALLYHAND_SOURCE_DIR "/scripts/demo-folder.sh"),
                               {demo.file("folder")}, environment)
                               .trimmed();
    ASSERT_EQ(folder, demo.file("folder"));

    // The demo's "Black List Alert" and "Auto-Plank" switches, then Scurvy comes aboard.
    demo.write("voyage.log", "#! option Sounds 10 on\r\n#! option Pillage 3 on\r\n"
                             "[19:00:00] Scurvy has come aboard.\r\n"
                             "[19:00:01] Ann says, \"ahoy\"\r\n[19:00:02] Ann says, \"ahoy\"\r\n");
    const QStringList lines = run(QStringLiteral(TALLYHAND_REPLAY),
                                  {"--folder", folder, "--pirate", "Zegel", "--ocean", "Emerald",
                                   "--date", "2024-01-06", demo.file("voyage.log")})
                                  .split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains("list\tBlackList\tScurvy (Plank)"));
    EXPECT_TRUE(lines.contains("sound\tBlackList.wav"));
    EXPECT_TRUE(lines.contains("typed\t/plank Scurvy"));
    EXPECT_TRUE(
        lines.contains("typed\t/tell Scurvy Ye be on this vessel's black list, matey. Off ye go!"));
    EXPECT_TRUE(lines.contains("post\tTHLog\t- Auto Plank: Scurvy"));
}

} // namespace
