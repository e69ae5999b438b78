#pragma once

#include "FakeClock.h"
#include "RecordingPrompter.h"
#include "TempFolder.h"
#include "YowebServer.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/Prompter.h"
#include "database/PirateTable.h"
#include "database/ShownPirate.h"
#include "platform/qt/QtWeb.h"

#include <QList>

#include <gtest/gtest.h>

#include <memory>

namespace th::test {

// Zegelstein on Emerald, signed in, with an empty pirate table on a temporary program folder and
// the game's web host on 127.0.0.1.
class RecordsFixture : public ::testing::Test {
protected:
    RecordsFixture() {
        ctx.identity = {QStringLiteral("Zegelstein"), QStringLiteral("Emerald")};
        ctx.reference.crewRanks = {"Captain", "Senior Officer", "Fleet Officer",
                                   "Officer", "Pirate",         "Cabin Person"};
        ctx.webAddress = yoweb.address();
        auto created = PirateTable::create(pirateTablePath(ctx.folder));
        table = *std::move(created);
    }
    ~RecordsFixture() override { web.dropConnections(); }

    PirateRecord record(const QString& name) const {
        return table->find(ctx.identity.ocean, name).value_or(PirateRecord{});
    }
    // CrewName.txt once the background writer is done.
    QString crewNameFile() {
        ctx.files.waitUntilWritten();
        return QString::fromLatin1(folder.read("Users/Zegelstein_Emerald/CrewName.txt"));
    }

    TempFolder folder;
    FakeClock clock{QDateTime(QDate(2024, 1, 6), QTime(19, 0, 0))};
    PillageState pillageState;
    Context ctx{ProgramFolder(folder.path()), clock, pillageState};
    std::unique_ptr<PirateTable> table;
    // Where the details window and the crew window's member panel are asked to show a pirate.
    ShownPirate shown;
    YowebServer yoweb;
    QtWeb web{webUserAgent(QStringLiteral("2.5")), 10000};
    RecordingPrompter prompter;
};

} // namespace th::test
