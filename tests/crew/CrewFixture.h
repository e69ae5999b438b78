/*
 * Sets up what crew tests share: a context, a pirate table on disk and a prompter that records,
 * all fresh for every test because GoogleTest builds a new fixture object each time. Tests change
 * ctx or write list files, run the code, then read the lists, the log or the files back.
 */
#pragma once

#include "core/Context.h"
#include "core/Prompter.h"
#include "database/PirateTable.h"

#include "FakeClock.h"
#include "RecordingPrompter.h"
#include "TempFolder.h"
#include "booty/PillageState.h"

#include <gtest/gtest.h>

#include <memory>

namespace th::test {

// A signed-in pirate (Zegelstein of Emerald) on a temporary program folder with a fresh
// encrypted pirate table; lists live in Users/UniversalPirate_All.
class CrewFixture : public ::testing::Test {
protected:
    CrewFixture() : ctx(ProgramFolder(dir.path()), clock, pillageState) {
        ctx.identity = {QStringLiteral("Zegelstein"), QStringLiteral("Emerald")};
        auto created = PirateTable::create(pirateTablePath(ctx.folder));
        table = *std::move(created);
    }

    QStringList thLog() const { return ctx.channels.lines(QStringLiteral("THLog")); }
    // The list file once every queued write is done.
    QByteArray listFile(const QString& name) {
        // Saves are queued, so without this wait the read could find the old content.
        ctx.files.waitUntilWritten();
        return dir.read(QStringLiteral("Users/UniversalPirate_All/") + name);
    }
    bool listFileExists(const QString& name) {
        ctx.files.waitUntilWritten();
        return dir.exists(QStringLiteral("Users/UniversalPirate_All/") + name);
    }
    void writeListFile(const QString& name, const QByteArray& bytes) const {
        dir.write(QStringLiteral("Users/UniversalPirate_All/") + name, bytes);
    }
    PirateRecord record(const QString& name) const {
        // A missing pirate reads as a default record; ask the table itself when absence matters.
        return table->find(ctx.identity.ocean, name).value_or(PirateRecord{});
    }
    void addRecord(PirateRecord r) { ASSERT_TRUE(table->create(r)); }

    TempFolder dir;
    FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    PillageState pillageState;
    // Built from the folder, clock and pillage state above, which have to stay declared first.
    Context ctx;
    std::unique_ptr<PirateTable> table;
    RecordingPrompter prompts;
};

} // namespace th::test
