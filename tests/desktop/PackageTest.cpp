#include "startup/ShippedFolder.h"

#include "TempFolder.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace th;
using th::test::TempFolder;

namespace {

// Runs a program to its end; its standard output, or a failure naming what went wrong.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

TEST(ShippedFolder, OnlyWhatIsMissingIsAddedToTheUsersFolder) {
    TempFolder shipped;
    shipped.write("Config.txt", "shipped config");
    shipped.write("Languages/English.txt", "patterns");
    shipped.write("Users/.keep", "");
    TempFolder user;
    user.write("Config.txt", "the user's own");
    user.write("Users/Options.txt", "options");

    EXPECT_TRUE(addMissingFiles(shipped.path(), user.path()));
    EXPECT_EQ(user.read("Config.txt"), "the user's own");
    EXPECT_EQ(user.read("Languages/English.txt"), "patterns");
    EXPECT_EQ(user.read("Users/Options.txt"), "options");
    EXPECT_TRUE(user.exists("Users/.keep"));

    EXPECT_EQ(installedShippedFolder(shipped.path() + "/bin"), "");
    shipped.write("usr/share/tallyhand/Config.txt", "");
    shipped.write("usr/bin/tallyhand", "");
    EXPECT_EQ(installedShippedFolder(shipped.file("usr/bin")),
              QDir::cleanPath(shipped.file("usr/share/tallyhand")));
}

// The Debian package built from the install rules holds the programs, the desktop entry, the
// icon and the shipped folder, declares its libraries, and its tallyhand-check works on a user's
// copy of the shipped folder when unpacked into a scratch root.
TEST(Package, InstallsIntoAScratchRootAndItsCheckRuns) {
    TempFolder out;
    run("cpack", {"-G", "DEB", "-B", out.path(), "--config",
                  QStringLiteral(TALLYHAND_BUILD_DIR "/CPackConfig.cmake")});
    const QStringList debs = QDir(out.path()).entryList({"tallyhand_*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << out.path().toStdString();
    const QString deb = out.file(debs.first());

    const QString files = run("dpkg-deb", {"-c", deb});
    for (const char* file :
         {"./usr/bin/tallyhand", "./usr/bin/tallyhand-check", "./usr/bin/tallyhand-replay",
          "./usr/bin/tallyhand-gamesim", "./usr/share/applications/tallyhand.desktop",
          "./usr/share/icons/hicolor/scalable/apps/tallyhand.svg",
          "./usr/share/tallyhand/Config.txt", "./usr/share/tallyhand/Languages/English.txt",
          "./usr/share/tallyhand/HelpProject/index.html"}) {
        EXPECT_TRUE(files.contains(QString(file) + '\n')) << file;
    }
    const QString depends = run("dpkg-deb", {"-f", deb, "Depends"});
    for (const char* library : {"libqt6widgets6", "libsqlcipher0", "libzip4", "libxdo3"}) {
        EXPECT_TRUE(depends.contains(library)) << library;
    }

    TempFolder root;
    run("dpkg-deb", {"-x", deb, root.path()});
    // The menu entry starts the packaged program and shows the packaged icon.
    const QByteArray entry = root.read("usr/share/applications/tallyhand.desktop");
    EXPECT_TRUE(entry.contains("\nExec=tallyhand\n"));
    EXPECT_TRUE(entry.contains("\nIcon=tallyhand\n"));
    TempFolder user;
    ASSERT_TRUE(addMissingFiles(root.file("usr/share/tallyhand"), user.path()));
    const QString summary =
        run(root.file("usr/bin/tallyhand-check"), {"--folder", user.path(), "--create-table"});
    EXPECT_TRUE(user.exists("Data/NewTHData.db"));
    // A check writes nothing else: start-up makes the options file.
    EXPECT_TRUE(summary.contains("Options.txt: missing")) << summary.toStdString();
    EXPECT_FALSE(user.exists("Users/Options.txt"));
}

} // namespace
