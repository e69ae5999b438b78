#include "settings/ShippedFolder.h"

#include "TempFolder.h"

#include <QDir>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace th;
using th::test::TempFolder;

namespace {

// Runs a program to its end; its standard output, or a failure naming what went wrong (with
// what it wrote: lintian and appstreamcli say why on standard output).
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ' ' << arguments.join(' ').toStdString()
                      << " failed: " << out.toStdString()
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return out;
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

// The Debian package, built once from the install rules for every test below.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        out_ = new TempFolder;
        run("cpack", {"-G", "DEB", "-B", out_->path(), "--config",
                      QStringLiteral(TALLYHAND_BUILD_DIR "/CPackConfig.cmake")});
        const QStringList debs = QDir(out_->path()).entryList({"tallyhand_*.deb"}, QDir::Files);
        if (debs.size() == 1) {
            deb_ = out_->file(debs.first());
            root_ = new TempFolder;
            run("dpkg-deb", {"-x", deb_, root_->path()});
        }
    }
    static void TearDownTestSuite() {
        delete root_;
        delete out_;
        root_ = nullptr;
        out_ = nullptr;
    }
    void SetUp() override { ASSERT_FALSE(deb_.isEmpty()) << "no package was built"; }

    static inline TempFolder* out_ = nullptr;
    static inline TempFolder* root_ = nullptr;
    static inline QString deb_;
};

// The package holds the programs, their manual pages, the desktop entry, the icon, the metainfo
// and the shipped folder, declares its libraries, and its tallyhand-check works on a user's copy
// of the shipped folder when unpacked into a scratch root.
TEST_F(Package, InstallsIntoAScratchRootAndItsCheckRuns) {
    const QString files = run("dpkg-deb", {"-c", deb_});
    for (const char* file :
         {"./usr/bin/tallyhand", "./usr/bin/tallyhand-check", "./usr/bin/tallyhand-replay",
          "./usr/bin/tallyhand-course", "./usr/libexec/tallyhand/tallyhand-gamesim",
          "./usr/libexec/tallyhand/demo.sh", "./usr/libexec/tallyhand/demo-voyage.txt",
          "./usr/share/man/man1/tallyhand.1.gz", "./usr/share/man/man1/tallyhand-check.1.gz",
          "./usr/share/man/man1/tallyhand-replay.1.gz",
          "./usr/share/man/man1/tallyhand-course.1.gz", "./usr/share/doc/tallyhand/copyright",
          "./usr/share/doc/tallyhand/changelog.gz", "./usr/share/applications/tallyhand.desktop",
          "./usr/share/metainfo/org.example.tallyhand.metainfo.xml",
          "./usr/share/icons/hicolor/scalable/apps/tallyhand.svg",
          "./usr/share/tallyhand/Config.txt", "./usr/share/tallyhand/Languages/English.txt",
          "./usr/share/tallyhand/HelpProject/index.html"}) {
        EXPECT_TRUE(files.contains(QString(file) + '\n')) << file;
    }
    const QString depends = run("dpkg-deb", {"-f", deb_, "Depends"});
    for (const char* library :
         {"libc6", "libqt6widgets6", "libsqlcipher0", "libzip4", "libxdo3", "gstreamer1.0"}) {
        EXPECT_TRUE(depends.contains(library)) << library;
    }

    // The menu entry starts the packaged program and shows the packaged icon.
    const QByteArray entry = root_->read("usr/share/applications/tallyhand.desktop");
    EXPECT_TRUE(entry.contains("\nExec=tallyhand\n"));
    EXPECT_TRUE(entry.contains("\nIcon=tallyhand\n"));
    TempFolder user;
    ASSERT_TRUE(addMissingFiles(root_->file("usr/share/tallyhand"), user.path()));
    const QString summary =
        run(root_->file("usr/bin/tallyhand-check"), {"--folder", user.path(), "--create-table"});
    EXPECT_TRUE(user.exists("Data/NewTHData.db"));
    // A check writes nothing else: start-up makes the options file.
    EXPECT_TRUE(summary.contains("Options.txt: missing")) << summary.toStdString();
    EXPECT_FALSE(user.exists("Users/Options.txt"));
    EXPECT_TRUE(run(root_->file("usr/bin/tallyhand-course"), {"--version"})
                    .startsWith("tallyhand-course "));
}

// What a Debian maintainer checks: lintian finds no error and no warning (run() fails on any),
// the AppStream metainfo validates, and every manual page formats without a complaint.
TEST_F(Package, PassesLintianAndAppStream) {
    run("lintian", {"--fail-on", "error,warning", deb_});
    run("appstreamcli", {"validate", "--no-net",
                         root_->file("usr/share/metainfo/org.example.tallyhand.metainfo.xml")});
    for (const QString& page : QDir(root_->file("usr/share/man/man1")).entryList(QDir::Files)) {
        SCOPED_TRACE(page.toStdString());
        QProcess man;
        man.setProcessEnvironment([] {
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            e.insert("MANWIDTH", "80");
            return e;
        }());
        man.start("man", {"--warnings", "-l", root_->file("usr/share/man/man1/" + page)});
        ASSERT_TRUE(man.waitForFinished(60000));
        EXPECT_EQ(man.exitCode(), 0);
        EXPECT_EQ(man.readAllStandardError(), "");
        EXPECT_TRUE(man.readAllStandardOutput().contains("EXIT STATUS"));
    }
}

// The installed program's --demo finds the installed simulator and demo voyage: the simulator
// starts, Tallyhand signs in on it and planks the black-listed Scurvy, which the simulator's
// window receives as typed text.
TEST_F(Package, ItsDemoRunsFromTheInstalledFolders) {
    TempFolder demo;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TALLYHAND_DEMO", demo.file("demo"));
    program.setProcessEnvironment(environment);
    // Its own process group, so the demo script, the simulator and the program end together.
    program.setChildProcessModifier([] { ::setpgid(0, 0); });
    program.start(root_->file("usr/bin/tallyhand"), {"--demo"});
    ASSERT_TRUE(program.waitForStarted());
    QByteArray typed;
    for (int i = 0; i < 600 && !typed.contains("/plank Scurvy"); ++i) {
        QThread::msleep(100);
        typed = demo.read("demo/typed.txt");
    }
    ::kill(-static_cast<pid_t>(program.processId()), SIGTERM);
    program.waitForFinished(10000);
    EXPECT_TRUE(typed.contains("/plank Scurvy"))
        << typed.toStdString() << program.readAllStandardError().toStdString();
}

} // namespace
