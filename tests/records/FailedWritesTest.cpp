#include "FakeClock.h"
#include "FullDisk.h"
#include "TempFolder.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "crew/AutoChatTables.h"
#include "crew/ListFiles.h"
#include "database/PirateTable.h"
#include "records/HeartyNotes.h"
#include "settings/OptionsFile.h"
#include "settings/SettingsFile.h"
#include "web/CrewNameFile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

namespace th {
namespace {

struct FileCase {
    const char* file; // below the program folder
    std::function<void(Context&)> write;
};

// Each of the program's own files with the call that rewrites it.
std::vector<FileCase> fileCases() {
    return {
        {"Users/Options.txt",
         [](Context& ctx) {
             // The options window's Close waits, to keep its warning.
             const Result<> saved = saveOptions(ctx);
             ASSERT_FALSE(saved);
             EXPECT_FALSE(saved.reason().isEmpty());
         }},
        {"Users/Settings.txt", [](Context& ctx) { queueSettings(ctx, true); }},
        {"Users/Zegel_Emerald/CrewName.txt", [](Context& ctx) { writeCrewName(ctx, ctx.ownCrew); }},
        {"Users/Zegel_Emerald/HeartyNotes.txt",
         [](Context& ctx) {
             HeartyNotes notes(ctx.files);
             notes.load(ctx.folder.path(QStringLiteral("Users/Zegel_Emerald/HeartyNotes.txt")));
             notes.setNote(QStringLiteral("Ann"), QStringLiteral("owes 5 PoE"));
             notes.save();
         }},
        {"Users/Zegel_Emerald/ChatBtns2.txt",
         [](Context& ctx) {
             AutoChatTables().save(ctx.files,
                                   ctx.folder.path(QStringLiteral("Users/Zegel_Emerald")));
         }},
        {"Users/Zegel_Emerald/GoldList.txt",
         [](Context& ctx) {
             ctx.lists.goldList = QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")};
             listfiles::save(ctx, StoredList::Gold);
         }},
    };
}

// What the program's log says of a file that could not be saved, up to the system's reason.
QString unsaved(const char* file) {
    return QStringLiteral("- Unable to save %1: ").arg(QFileInfo(QLatin1String(file)).fileName());
}

QString lastLogLine(const Context& ctx) {
    const QStringList log = ctx.channels.lines(QStringLiteral("THLog"));
    return log.isEmpty() ? QString() : log.last();
}

// Zegel of Emerald signed in on a fresh program folder, his lists in his profile folder.
struct SignedIn {
    SignedIn() {
        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        ctx.settings.universalPirate = false;
    }
    test::TempFolder folder;
    test::FakeClock clock{QDateTime(QDate(2024, 1, 6), QTime(19, 0))};
    PillageState pillageState;
    Context ctx{ProgramFolder(folder.path()), clock, pillageState};
};

// Each file written while a folder stands in its place so the rewrite fails: the failure reaches
// the program's log naming the file, and a caller that waits is told.
TEST(FailedWrites, EveryFileNamesItselfInTheProgramsLog) {
    for (const auto& c : fileCases()) {
        SCOPED_TRACE(c.file);
        SignedIn in;
        Context& ctx = in.ctx;
        const test::TempFolder& folder = in.folder;
        ASSERT_TRUE(QDir(folder.path()).mkpath(QLatin1String(c.file)));

        c.write(ctx);
        ctx.files.waitUntilWritten();
        // With the reason: the folder in its place, or the notes file that could not be read.
        const QString said = lastLogLine(ctx);
        EXPECT_TRUE(said.startsWith(unsaved(c.file))) << said.toStdString();
        EXPECT_GT(said.size(), unsaved(c.file).size()) << said.toStdString();
    }
}

// The disk fills while a file is rewritten: the old file stays byte for byte, no temporary file
// is left beside it, and the failure is told as above.
TEST(FailedWrites, AFullDiskKeepsEveryOldFileWhole) {
    const QByteArray old = "what the officer had\r\n";
    for (const auto& c : fileCases()) {
        SCOPED_TRACE(c.file);
        SignedIn in;
        Context& ctx = in.ctx;
        const test::TempFolder& folder = in.folder;
        folder.write(QLatin1String(c.file), old);
        {
            test::FullDisk full;
            c.write(ctx);
            ctx.files.waitUntilWritten();
        }
        EXPECT_EQ(folder.read(QLatin1String(c.file)), old);
        EXPECT_EQ(QDir(QFileInfo(folder.file(QLatin1String(c.file))).absolutePath())
                      .entryList(QDir::Files)
                      .size(),
                  1);
        EXPECT_EQ(lastLogLine(ctx).toStdString(),
                  (unsaved(c.file) + std::strerror(EFBIG)).toStdString());
    }
}

// The pirate table meets a full disk: the record is not stored, the program's log says so with
// the cause, and the table takes the next record once there is room again.
TEST(FailedWrites, APirateTableOnAFullDiskSaysWhy) {
    test::TempFolder folder;
    test::FakeClock clock(QDateTime(QDate(2024, 1, 6), QTime(19, 0)));
    PillageState pillageState;
    Context ctx(ProgramFolder(folder.path()), clock, pillageState);
    auto table = *PirateTable::create(pirateTablePath(ctx.folder));
    ASSERT_TRUE(table);
    // As the program wires it.
    table->setFailureHandler([&ctx](const QString& path, const QString& reason) {
        ctx.files.reportFailure(path, reason);
    });
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    {
        test::FullDisk full;
        EXPECT_FALSE(table->create(PirateRecord::make("Emerald", "Bob")));
    }
    const QString said = lastLogLine(ctx);
    EXPECT_TRUE(said.startsWith("- Unable to save NewTHData")) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("(%1)").arg(std::strerror(EFBIG))))
        << said.toStdString();
    EXPECT_TRUE(table->create(PirateRecord::make("Emerald", "Cid")));
    EXPECT_TRUE(table->find("Emerald", "Ann").has_value());
    EXPECT_FALSE(table->find("Emerald", "Bob").has_value());
}

} // namespace
} // namespace th
