/*
 * Checks the layout computed for the icons beside the vessel list. A test fills the shared context
 * and pirate table, calls layOutIconStrip, and compares row tops and {picture, x, y} triples;
 * nothing is painted.
 */
#include "MainWindowFixture.h"
#include "StatsQueueEntries.h"

#include "crew/IconStripLayout.h"

using namespace th;
using Icon = IconStripLayout::Icon;
using th::test::MainWindowFixture;

namespace {

using IconStripRows = MainWindowFixture;

QString code(const QString& pairs) {
    return pairs + QString(40 - pairs.size(), QLatin1Char('X'));
}

TEST_F(IconStripRows, EachPirateKeepsHisOwnRow) {
    ctx.lists.vesselList = {"Bob", "Bobby"};
    // "Bob" also begins "Bobby", so matching codes by prefix alone could mix the two up. XX pairs
    // take no room: Bob's 01 and 00 land at x 15 and 28.
    ctx.lists.iconCodeList = {"Bob" + code("XX01XX00"), "Bobby" + code("02")};
    const IconStripLayout layout = layOutIconStrip(ctx, *table);
    EXPECT_EQ(layout.rowTops, QList<int>({3, 17}));
    EXPECT_EQ(layout.icons,
              QList<Icon>({{27, 2, 3}, {1, 15, 3}, {0, 28, 3}, {27, 2, 17}, {2, 15, 17}}));
}

TEST_F(IconStripRows, RankPicturesFollowTheCrew) {
    const auto record = [&](const char* name, const char* rank, const char* crew) {
        PirateRecord r = PirateRecord::make(ctx.identity.ocean, name);
        r.rank = rank;
        r.crew = crew;
        EXPECT_TRUE(table->create(r));
    };
    record("Own", "Officer", "Scurvy Dogs");
    record("Host", "Officer", "Host Crew");
    record("Third", "Officer", "Third Crew");
    record("Loner", "Pirate", "Independent Pirate");
    ctx.vessel.vesselCrewName = "Host Crew";
    ctx.lists.vesselList = {"Host", "Loner", "Own", "Third", "Two Words"};
    for (const QString& name : ctx.lists.vesselList) {
        ctx.lists.iconCodeList << name + code({});
    }
    // An Officer is picture 12 in the own crew, 24 in the vessel's crew and 18 elsewhere; the
    // queued entry adds picture 30 at x 0 on Third's row.
    th::test::queueStats(ctx.statsQueue, {"-Third"});
    const IconStripLayout layout = layOutIconStrip(ctx, *table);
    EXPECT_EQ(
        layout.icons,
        QList<Icon>({{24, 2, 3}, {28, 2, 17}, {12, 2, 31}, {18, 2, 45}, {30, 0, 45}, {29, 2, 59}}));
}

TEST_F(IconStripRows, OnlyTheVesselViewDrawsAndOnly199RowsFit) {
    // 205 entries are enough to pass the 199-row limit.
    for (int i = 0; i < 205; ++i) {
        ctx.lists.vesselList << QStringLiteral("P%1").arg(i);
        ctx.lists.iconCodeList << ctx.lists.vesselList.last() + code({});
    }
    EXPECT_EQ(layOutIconStrip(ctx, *table).rowTops.size(), 199);
    ctx.lists.listView = ListView::Goldlist;
    EXPECT_TRUE(layOutIconStrip(ctx, *table).rowTops.isEmpty());
}

} // namespace
