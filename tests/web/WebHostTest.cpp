#include "FetchPage.h"
#include "RecordsFixture.h"
#include "StatsQueueEntries.h"

#include "settings/ProgramSettings.h"
#include "web/CrewRoster.h"
#include "web/StatsReader.h"

#include <QSettings>

using namespace th;
using namespace th::test;

namespace {

TEST(WebHostSetting, DefaultsToTheGamesHostAndShowsInTheSettingsFile) {
    TempFolder folder;
    const QString ini = folder.file("Tallyhand.ini");
    EXPECT_EQ(readProgramSettings(ini).webHost, "http://{ocean}.puzzlepirates.com");
    const QString written = QString::fromLatin1(folder.read("Tallyhand.ini"));
    EXPECT_TRUE(written.contains("WebHost=http://{ocean}.puzzlepirates.com"))
        << written.toStdString();
    // The table's key stays out of the file unless the user puts one there.
    EXPECT_FALSE(written.contains("TableKey")) << written.toStdString();

    QSettings(ini, QSettings::IniFormat).setValue("Tallyhand/WebHost", "http://10.0.0.9/{ocean}");
    EXPECT_EQ(readProgramSettings(ini).webHost, "http://10.0.0.9/{ocean}");
}

// Two hosts with the same pages: the fixture's at the root, and one whose pages live below
// "/emerald", which only a template with the ocean in lower case for "{ocean}" reaches.
class WebHostTest : public RecordsFixture {
protected:
    WebHostTest() {
        for (YowebServer* host : {&yoweb, &oceanHost}) {
            host->pirate("Bob", webFixture("pirate-crew-flag.html"));
            host->crew("5000123", webFixture("crew-raiders.html"));
        }
    }
    YowebServer oceanHost{"/emerald"};
};

TEST_F(WebHostTest, EveryPageReaderAsksTheHostTheSettingsName) {
    const QString ini = folder.file("Tallyhand.ini");
    QSettings(ini, QSettings::IniFormat)
        .setValue("Tallyhand/WebHost", oceanHost.address() + "/{ocean}/");
    ctx.webAddress = readProgramSettings(ini).webHost;

    StatsReader stats(ctx, *table, web, prompter);
    th::test::queueStats(ctx.statsQueue, {"+Bob"});
    std::optional<bool> stored;
    stats.readNext([&](bool s) { stored = s; });
    ASSERT_TRUE(th::test::spinUntil([&] { return stored.has_value(); }));
    ASSERT_TRUE(*stored);
    EXPECT_EQ(record("Bob").crew, "Bob's Raiders");

    ctx.ownCrew.crewId = "5000123";
    CrewRoster roster(ctx, *table, web);
    bool loaded = false;
    roster.loadAtStartUp([&] { loaded = true; });
    ASSERT_TRUE(th::test::spinUntil([&] { return loaded; }));
    EXPECT_EQ(ctx.ownCrew.name, "Bob's Raiders");
    EXPECT_EQ(record("Ivy").rank, "Senior Officer");

    EXPECT_EQ(oceanHost.requests(), (std::vector<std::string>{"Bob", "5000123"}));
    EXPECT_TRUE(yoweb.requests().empty());
}

} // namespace
