#include "TempFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

namespace {

// Relative path -> bytes of every file under `root`.
std::map<QString, QByteArray> filesUnder(const QString& root) {
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[path.mid(root.size() + 1)] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
    }
    return files;
}

// The check only reads: a damaged options file and a missing settings file stay as they are and
// are named in its summary; only the table it is asked to create is written.
TEST(CheckTool, WritesNothingButTheTableItIsAskedToCreate) {
    th::test::TempFolder folder;
    QFile config(QStringLiteral(TALLYHAND_SHARE_DIR "/Config.txt"));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    folder.write("Config.txt", config.readAll());
    folder.write("Users/Options.txt", "==General==\r\n+\r\n");
    const auto before = filesUnder(folder.path());

    QProcess check;
    check.start(TALLYHAND_CHECK, {"--folder", folder.path(), "--create-table"});
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(check.readAllStandardOutput());
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("Options.txt: damaged")) << out.toStdString();
    EXPECT_TRUE(out.contains("Settings.txt: missing")) << out.toStdString();

    auto after = filesUnder(folder.path());
    EXPECT_TRUE(after.erase("Data/NewTHData.db"));
    EXPECT_EQ(after, before);
}

} // namespace
