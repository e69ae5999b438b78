#include "trainer/StatsCheck.h"

#include "FakeClock.h"
#include "FakeWeb.h"
#include "RecordingPrompter.h"
#include "TempFolder.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "database/PirateTable.h"
#include "web/StatsReader.h"

#include <gtest/gtest.h>

#include <memory>

using namespace th;

namespace {

// Zegel of Emerald asks the trainer for the next step; the game's web host cannot be reached, so
// every read ends at once as failed.
class StatsCheckTest : public ::testing::Test {
protected:
    StatsCheckTest() {
        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        table = std::move(*PirateTable::create(pirateTablePath(ctx.folder)));
        reader = std::make_unique<StatsReader>(ctx, *table, web, prompter);
        check = std::make_unique<course::StatsCheck>(ctx, *reader);
        QObject::connect(check.get(), &course::StatsCheck::finished, [this] { ++finished; });
    }

    test::TempFolder folder;
    test::FakeClock clock;
    PillageState pillageState;
    Context ctx{ProgramFolder(folder.path()), clock, pillageState};
    std::unique_ptr<PirateTable> table;
    test::FakeWeb web;
    test::RecordingPrompter prompter;
    std::unique_ptr<StatsReader> reader;
    std::unique_ptr<course::StatsCheck> check;
    int finished = 0;
};

} // namespace

TEST_F(StatsCheckTest, TheReadOfTheNextTickEndsTheWait) {
    check->begin();
    EXPECT_EQ(ctx.statsQueue.entries(), QStringList({"-Zegel"}));
    EXPECT_EQ(check->message(), "Checking yer stats...");
    reader->tick();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(check->waiting());
    EXPECT_FALSE(check->cheated());
}

// While the chat queue is paused the reader takes no page: the wait says why, Cheat! only
// changes what it says, and Cancel ends it so that a later read checks nothing.
TEST_F(StatsCheckTest, APausedQueueHoldsTheReadAndTheOfficerMayCancel) {
    ctx.chatQueue.setPaused(true);
    check->begin();
    reader->tick();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(check->waiting());
    EXPECT_EQ(check->message(), "Checking yer stats...\n\nYer stats wait for the chat queue, "
                                "which is paused. Press the queue's pause button to go on, or "
                                "Cancel.");
    check->cheat();
    EXPECT_TRUE(check->message().startsWith("Cheating...\n\n"));

    check->cancel();
    EXPECT_FALSE(check->waiting());
    ctx.chatQueue.setPaused(false);
    reader->tick();
    EXPECT_EQ(finished, 0);
}
