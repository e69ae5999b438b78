// The game's pages in both of their layouts, read line by line as the readers read them: which
// page is a pirate's own stats page, the skills of each layout, and the crew page.
#include "YowebServer.h"

#include "web/CrewPage.h"
#include "web/PageLines.h"
#include "web/StatsPage.h"

#include <gtest/gtest.h>

using namespace th;
using th::test::webFixture;

namespace {

QStringList lines(const QByteArray& page) {
    return splitPage(QString::fromLatin1(page), 500);
}

// A page of the current layout's frame around `middle`, long enough to be no short page.
QByteArray framed(const char* title, const char* middle) {
    QByteArray page = QByteArray("<html>\n<head>\n<title>") + title + "</title>\n</head>\n<body>\n";
    page += middle;
    page += QByteArray("<br>\n").repeated(30);
    return page + "</body>\n</html>\n";
}

const QStringList crewRanks{"Captain", "Senior Officer", "Fleet Officer",
                            "Officer", "Pirate",         "Cabin Person"};

} // namespace

TEST(PageShapes, AStatsPageIsThePiratesWhenItNamesHimOrIsAPiratePage) {
    const struct {
        const char* what;
        QByteArray page;
        const char* name;
        bool his;
    } cases[] = {
        {"the older layout", webFixture("pirate-crew-flag.html"), "Bob", true},
        {"the older layout, name in other letter case", webFixture("pirate-crew-flag.html"), "bob",
         true},
        {"the current layout", webFixture("pirate-current.html"), "Seajay-East", true},
        {"the real name heading alone",
         framed("Pirate",
                R"(<td align="center" height="32"><font size="+1"><b>Bob</b></font></td>)"),
         "Bob", true},
        {"the title alone", framed("Personal Pirate Page", "<p>skills follow</p>"), "Bob", true},
        {"the crew line alone",
         framed(
             "x",
             R"(     <td align="left"><font size="-1"><b>Pirate</b> of the crew <a href="/yoweb/crew/info.wm?crewid=7">Gulls</a></font></td>)"),
         "Bob", true},
        {"the independent line alone",
         framed("x", R"(<td colspan="2"><font size="-1"><b>Independent Pirate</b></font></td>)"),
         "Bob", true},
        {"another pirate's heading", webFixture("pirate-crew-flag.html"), "Ann", false},
        {"another pirate's heading on a pirate page", webFixture("pirate-current.html"), "Bob",
         false},
        {"the unknown pirate page", webFixture("pirate-unknown.html"), "Nosuchpirate", false},
        {"the unknown pirate page titled as a pirate page",
         framed("Personal Pirate Page",
                "<b>Arr! We have heard no tell of that pirate around these parts.</b>"),
         "Nosuchpirate", false},
        {"a maintenance page", webFixture("maintenance.html"), "Bob", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isStatsPageOf(lines(c.page), QLatin1String(c.name)), c.his) << c.what;
    }
}

TEST(PageShapes, BothLayoutsGiveCrewFlagSkillsAndOwnWords) {
    const struct {
        const char* fixture;
        const char* rank;
        std::array<int, 9> ratings; // BNav, Guns, Navi, Sails, Rig, Carp, Bilge, Sword, Rumble
    } cases[] = {
        // The classic layout: Bilging's pair says Ultimate for the archipelago and the line below
        // it the same ocean-wide.
        {"pirate-own.html", "Officer", {7, 6, 5, 5, 4, 3, 9, 3, 2}},
        // The current layout pairs the ocean-wide standing; the archipelago note (on the pair's
        // line or below it) changes no rating. Links carry "&classic=$classic" after the id.
        {"pirate-current.html", "Senior Officer", {7, 1, 9, 6, 5, 4, 8, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const StatsPage page = parseStatsPage(lines(webFixture(c.fixture)), true);
        EXPECT_EQ(page.rank, c.rank);
        EXPECT_EQ(page.crew, "Bob's Raiders");
        EXPECT_EQ(page.crewId, "5000123");
        EXPECT_EQ(page.flag, "Salty Dogs");
        EXPECT_EQ(page.ratings, c.ratings);
    }
    const StatsPage current = parseStatsPage(lines(webFixture("pirate-current.html")), true);
    EXPECT_EQ(
        current.ownExperience,
        QStringList({"Sail=Soli", "Rigg=Weig", "Carp=Broa", "Patc=Narr", "Bilg=Expe", "Gunn=Appr",
                     "Trea=Neop", "Navi=Para", "Batt=Illu", "Swor=Neop", "Rumb=Novi"}));
    EXPECT_EQ(current.ownStandings, QStringList({"Sail=Reno", "Rigg=Mast", "Carp=Resp", "Patc=Able",
                                                 "Bilg=Lege", "Gunn=Able", "Trea=Able", "Navi=Ulti",
                                                 "Batt=Gran", "Swor=Prof", "Rumb=Dist"}));
}

TEST(PageShapes, BothCrewPageLayoutsGiveTheCrewAndItsMembers) {
    const struct {
        const char* fixture;
        QList<CrewMember> members;
    } cases[] = {
        {"crew-raiders.html",
         {{"Bob", "Captain"},
          {"Ivy", "Senior Officer"},
          {"Zegelstein", "Officer"},
          {"Mo", "Officer"},
          {"Hal", "Pirate"},
          {"Gus", "Pirate"},
          {"Edda", "Pirate"},
          {"Tim", "Cabin Person"}}},
        {"crew-current.html",
         {{"Bob", "Captain"},
          {"Seajay-East", "Senior Officer"},
          {"Ivy", "Senior Officer"},
          {"Zegelstein", "Officer"},
          {"Mo", "Officer"},
          {"Grossman-East", "Pirate"},
          {"Hal", "Pirate"},
          {"Tim", "Cabin Person"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const CrewPage page = parseCrewPage(lines(webFixture(c.fixture)), crewRanks, "Zegelstein");
        EXPECT_EQ(page.crewName, "Bob's Raiders");
        EXPECT_EQ(page.flagName, "Salty Dogs");
        EXPECT_TRUE(page.ownFound);
        ASSERT_EQ(page.members.size(), c.members.size());
        for (qsizetype i = 0; i < page.members.size(); ++i) {
            EXPECT_EQ(page.members[i].name, c.members[i].name);
            EXPECT_EQ(page.members[i].rank, c.members[i].rank);
        }
        // A jobber is listed, but not as crew: his own name is not found on the page.
        EXPECT_FALSE(parseCrewPage(lines(webFixture(c.fixture)), crewRanks, "Dave").ownFound);
    }
    // An unknown crew and a maintenance page are no crew page.
    EXPECT_EQ(parseCrewPage(lines(framed("Crew Info", "<font size=\"+2\"><b>Shiver me timbers: No "
                                                      "such crew.</b></font>")),
                            crewRanks, "Zegelstein")
                  .crewName,
              "");
    EXPECT_EQ(
        parseCrewPage(lines(webFixture("maintenance.html")), crewRanks, "Zegelstein").crewName, "");
}
