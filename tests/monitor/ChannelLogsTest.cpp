/*
 * Posts lines to the channel logs of a real Context and checks which lines stay, how they are
 * stamped, which sound plays and how links are pushed out. The fixture connects a recording sound
 * player and switches on sound options 1 to 8, so a silent case is silent for the reason under
 * test. With no viewer set, the logs fall back to one common sound. Once a recording viewer is
 * set, it receives the lines and tab marks and takes part in choosing the sound.
 */
#include "core/Context.h"
#include "core/OptionEntries.h"
#include "settings/SoundCue.h"

#include "FakeClock.h"
#include "RecordingChannelViewer.h"
#include "RecordingSoundPlayer.h"
#include "TempFolder.h"
#include "booty/PillageState.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace th;

namespace {

class ChannelLogsTest : public ::testing::Test {
protected:
    ChannelLogsTest() : ctx(ProgramFolder(dir.path()), clock, pillageState) {
        cueChannelSounds(ctx, &sound);
        for (int i = 1; i <= 8; ++i) {
            ctx.options.sounds.set(i, true);
        }
    }
    QStringList soundNames() const {
        // Cuts each path down to what follows its last slash, so that expectations do not depend
        // on the temporary folder.
        QStringList names;
        for (const auto& path : sound.played) {
            names << path.section(QLatin1Char('/'), -1);
        }
        return names;
    }

    // Members are built in the order they are declared, so the folder, clock and pillage state
    // must stay above ctx, whose constructor takes them.
    test::TempFolder dir;
    test::FakeClock clock{QDateTime(QDate(2024, 1, 6), QTime(7, 5, 9))};
    PillageState pillageState;
    Context ctx;
    test::RecordingSoundPlayer sound;
};

} // namespace

// Checked around each point where old lines are dropped, which happens in batches.
TEST_F(ChannelLogsTest, KeepsTheLastHundredLines) {
    for (int i = 1; i <= 450; ++i) {
        ctx.channels.post("SpeakLog", QString::number(i));
        if (i != 99 && i != 100 && i != 101 && i != 200 && i != 201 && i != 450) {
            continue;
        }
        const QStringList lines = ctx.channels.lines("SpeakLog");
        ASSERT_EQ(lines.size(), std::min(i, 100)) << "after " << i;
        // Once more than 100 lines are posted the window slides: after 101 posts the oldest line
        // is 101 - 99 = 2, and after 450 it is 351.
        EXPECT_EQ(lines.first(), QString::number(std::max(1, i - 99))) << "after " << i;
        EXPECT_EQ(lines.last(), QString::number(i));
    }
}

TEST_F(ChannelLogsTest, UnknownLogTakesNothingAndPlaysNothing) {
    ctx.channels.post("NoSuchLog", "x");
    for (const auto& name : ChannelLogs::names()) {
        EXPECT_TRUE(ctx.channels.lines(name).isEmpty());
    }
    EXPECT_TRUE(ctx.channels.lines("NoSuchLog").isEmpty());
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(ChannelLogsTest, TimeStampHasAnUnpaddedHourAndTwoBlanks) {
    ctx.settings.chatTimeStamps = true;
    ctx.channels.post("THLog", "- Crew Add: Bob");
    EXPECT_EQ(ctx.channels.lines("THLog"), QStringList{"[7:05:09]  - Crew Add: Bob"});
}

TEST_F(ChannelLogsTest, WithoutAViewerEveryLogSoundsLikeTheSystemLog) {
    ctx.channels.post("TellLog", "Bob tells ye, \"hi\"");
    EXPECT_EQ(soundNames(), QStringList{"Chat-TH.wav"});
    EXPECT_TRUE(sound.played.first().startsWith(dir.path() + "/Sounds/"));
}

TEST_F(ChannelLogsTest, ViewerDecidesTheSound) {
    test::RecordingChannelViewer viewer;
    ctx.channels.setViewer(&viewer);

    ctx.channels.post("THLog", "- shown");        // the shown log: into the box, no sound
    ctx.channels.post("TellLog", "Bob tells ye"); // another log: its tab and its sound
    ctx.options.sounds.set(soundoption::officerChat, false);
    ctx.channels.post("OfficerLog", "Ann ocs"); // its sound option is off
    ctx.options.sounds.set(soundoption::officerChat, true);
    sound.busy = true;
    ctx.channels.post("OfficerLog", "Ann ocs"); // another sound still playing
    sound.busy = false;
    ctx.channels.ownLine = true;
    ctx.channels.post("GreeterLog", "Me greets"); // the user's own line

    EXPECT_EQ(soundNames(), QStringList{"Chat-Tell.wav"});
    EXPECT_EQ(viewer.shown, QStringList{"- shown"});
    // TellLog, OfficerLog twice and GreeterLog each leave a mark, although only the first of them
    // sounded. The shown THLog leaves none, so GreeterLog is at index 3.
    ASSERT_EQ(viewer.marks.size(), 4);
    EXPECT_EQ(viewer.marks[0], qMakePair(QString("TellLog"), 16));
    EXPECT_EQ(viewer.marks[3], qMakePair(QString("GreeterLog"), 30));
}

TEST_F(ChannelLogsTest, SixthLinkPushesOutTheOldest) {
    for (int i = 1; i <= 6; ++i) {
        ctx.channels.addLink("Bob", QString("www.site%1.com").arg(i), "green");
    }
    const auto& links = ctx.channels.links();
    EXPECT_EQ(links.front().displayText, "[ Bob ] : www.site2.com");
    EXPECT_EQ(links.back().address, "www.site6.com");
    // Clearing empties the link slots but does not remove them, so front() can still be read
    // afterwards.
    ctx.channels.clear();
    EXPECT_TRUE(ctx.channels.links().front().empty());
}
