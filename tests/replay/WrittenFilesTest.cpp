// Every file a voyage leaves in the program folder, byte for byte: two sign-ins over
// tests/data/replay/files, the first restoring a back-up, with battles, forage,
// booty and list changes, must write exactly the files kept in tests/data/replay/files/written.
#include "ReplayFixture.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace th;

namespace {

QString fixture(const QString& relative) {
    return QStringLiteral(TALLYHAND_TEST_DATA "/replay/files/") + relative;
}

// Relative path -> bytes of every file under `root`, leaving out the inputs the fixture puts
// there and the pirate table (its pages are encrypted with a fresh salt each time).
std::map<std::string, std::string> filesUnder(const QString& root) {
    std::map<std::string, std::string> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative == QLatin1String("Config.txt") || relative.startsWith("Languages/") ||
            relative.startsWith("Data/NewTHData.db")) {
            continue;
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[relative.toStdString()] = file.readAll().toStdString();
    }
    return files;
}

class WrittenFilesTest : public test::ReplayFixture {};

TEST_F(WrittenFilesTest, TwoSignInsWriteTheKeptFiles) {
    QFile seed(fixture("PillageBU5.txt"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    folder.write("Users/PillageBU5.txt", seed.readAll());
    for (const char* log : {"voyage.log", "second-signin.log"}) {
        ASSERT_EQ(runReplay(standardArguments(fixture(QLatin1String(log)))).first, 0) << log;
    }
    const auto written = filesUnder(folder.path());
    const auto kept = filesUnder(fixture("written"));
    for (const auto& [path, bytes] : kept) {
        const auto found = written.find(path);
        if (found == written.end()) {
            ADD_FAILURE() << "not written: " << path;
        } else {
            EXPECT_EQ(found->second, bytes) << path;
        }
    }
    for (const auto& [path, bytes] : written) {
        EXPECT_TRUE(kept.count(path)) << "written but not kept: " << path;
    }
}

} // namespace
