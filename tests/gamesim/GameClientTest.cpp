/*
 * Runs the simulated game client inside the test and reads its output with the program's own
 * parsers. Typed chat goes in through typed() and scenario steps through play(); the results come
 * back as log files in a temporary folder, as the whoAnswer signal, or as web pages served by
 * WebHost. The client words its reactions from the same language file that the pattern table
 * loads, so the tests show whether the two sides agree. The scenario file reader is tested by
 * itself at the end.
 */
#include "GameClient.h"

#include "WebHost.h"

#include "core/TextFile.h"
#include "monitor/PatternTable.h"
#include "platform/qt/QtWeb.h"
#include "settings/ConfigReader.h"
#include "web/CrewPage.h"
#include "web/PageLines.h"
#include "web/StatsPage.h"

#include "TempFolder.h"

#include <QRegularExpression>

#include "FetchPage.h"

#include <gtest/gtest.h>

using namespace th;
using namespace th::gamesim;

namespace {

// The folder comes from the build as a string literal, which the compiler joins with the rest of
// the path.
const QString languageFile = QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt");

class Simulator : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp stops the test before its body, so the tests use `client`
        // without checking it for null.
        ASSERT_TRUE(patterns.load(languageFile, "Zegel", "Emerald"));
        std::optional<GameSentences> sentences = GameSentences::load(languageFile);
        ASSERT_TRUE(sentences);
        // The sentences are moved into the client, so the local optional must not be read after
        // this.
        client = std::make_unique<GameClient>(
            std::move(*sentences), "Zegel", "Emerald",
            GameLogs(folder.file("chat.log"), folder.file("client.log")), folder.file("typed"));
        // With no receiver object given, Qt calls the lambda directly when the signal is emitted,
        // so `who` can be read without running an event loop.
        QObject::connect(client.get(), &GameClient::whoAnswer,
                         [this](const QString& answer) { who = answer; });
    }

    // Chat log bodies (after the 11-character stamp).
    QStringList bodies() const {
        // Reads the log anew on each call, so a test sees the lines added since the last one. A
        // log that can't be read gives an empty list.
        QStringList out;
        for (const QString& line :
             textfile::readLines(folder.file("chat.log")).value_or(QStringList())) {
            out << line.mid(11);
        }
        return out;
    }

    // Declared before the client, so the folder with the log files is removed only after the
    // client is gone.
    th::test::TempFolder folder;
    PatternTable patterns;
    std::unique_ptr<GameClient> client;
    QString who;
};

TEST_F(Simulator, ReactionsAreWordedAsTheMonitorRecognisesThem) {
    const struct {
        const char* typed;
        const char* body;
        int slot;
    } cases[] = {
        {"/plank Bob", "Bob has left the vessel.", chatpattern::leftVessel},
        {"/pay Ann 120", "Ye have paid 120 pieces of eight to Ann.", chatpattern::paymentMade},
        {"ahoy there", "Zegel says, \"ahoy there\"", chatpattern::says},
        {"/crew all hands", "Zegel crew chats, \"all hands\"", chatpattern::crewChats},
        {"/o hold fast", "Zegel officer chats, \"hold fast\"", chatpattern::officerChats},
        {"/tell Ann job me", "Ye told Ann, \"job me\"", chatpattern::toldByYe},
        {"/job Bobby", "Bobby has been invited to job for 'Simulated Crew'.",
         chatpattern::invitedToJob},
        // At sea vessel chat is logged as spoken chat.
        {"/vessel [Hits Sustained] 3/10", "Zegel says, \"[Hits Sustained] 3/10\"",
         chatpattern::says},
        // No slot of the pattern file.
        {"/global anyone selling rum", "Zegel global chats, \"anyone selling rum\"", 0},
    };
    // Gathers each input so that the "typed" file can be compared as a whole at the end: same
    // lines, same order, none dropped or doubled.
    QStringList typed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        client->typed(c.typed);
        typed << c.typed;
        // The log grows from case to case, so just its last line belongs to the input typed now.
        ASSERT_EQ(bodies().last(), c.body);
        // Slot 0 marks a reaction without a pattern; for it the wording alone is checked.
        EXPECT_TRUE(c.slot == 0 || patterns.matches(bodies().last(), c.slot));
    }
    EXPECT_EQ(textfile::readLines(folder.file("typed")).value_or(QStringList()), typed);
    // The monitor finds the game's window by this title, so both readers of the language file must
    // build the same one from the same pirate and ocean.
    EXPECT_EQ(patterns.gameWindowTitle(),
              GameSentences::load(languageFile)->windowTitle("Zegel", "Emerald"));
}

TEST_F(Simulator, LogsCarryTheGamesStampsAndLineEnds) {
    client->start();
    client->typed("/plank Bob");
    // Read as raw bytes so that the \r\n is still there to check. The pattern is anchored at both
    // ends, so it also shows that start() put no line of its own into the chat log.
    const QByteArray chat = folder.read("chat.log");
    EXPECT_TRUE(QRegularExpression(R"(^\[\d\d:\d\d:\d\d\] Bob has left the vessel\.\r\n$)")
                    .match(QString::fromLatin1(chat))
                    .hasMatch())
        << chat.toStdString();
    const QStringList lines =
        textfile::readLines(folder.file("client.log")).value_or(QStringList());
    // Without this an empty log would pass the loop below unnoticed, and last() needs at least one
    // line.
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        EXPECT_TRUE(QRegularExpression(R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d:\d{3} INFO .+$)")
                        .match(line)
                        .hasMatch())
            << line.toStdString();
    }
    // The vessel's name starts 24 characters after the phrase, as the client log watch reads it.
    const QString vessel = lines.last();
    // The 24 is counted from the phrase's first character: "Got vessel object" takes 17, and 7
    // more come before the name. The 11 characters read are "Cheap Mako" and the space that ends
    // it.
    EXPECT_EQ(vessel.mid(vessel.indexOf("Got vessel object") + 24, 11), "Cheap Mako ");
}

TEST_F(Simulator, WhoAnswersDeckByDeckFromTheScenario) {
    for (const char* step :
         {"@ship Mean Shad", "@board Bob", "@board Ann Gun deck", "@board Cid", "@leave Cid"}) {
        // Each step is a delay of 0 and its text, handed straight to the client instead of being
        // read from a scenario file.
        client->play({0, step});
    }
    // Four lines for five steps: "@ship" leaves no line in the chat log. Ann's line doesn't name
    // her deck, which shows only in the /who answer below.
    EXPECT_EQ(bodies(), (QStringList{"Bob has come aboard.", "Ann has come aboard.",
                                     "Cid has come aboard.", "Cid has left the vessel."}));
    EXPECT_TRUE(patterns.matches(bodies()[0], chatpattern::cameAboard));

    client->typed("/plank Bob");
    client->typed("/who");
    // Bob was planked and Cid has left, so two remain: Ann on the deck her step named, and Zegel,
    // who was never boarded by a step yet is counted and stands on the top deck.
    EXPECT_EQ(who, "Mean Shad: 2 pirates aboard\nTop deck: Zegel\nGun deck: Ann");
}

TEST_F(Simulator, DecksAreTheReferenceDatasShipDecks) {
    const auto read = readReferenceData(QStringLiteral(TALLYHAND_SHARE_DIR "/Config.txt"));
    ASSERT_TRUE(read) << read.reason().toStdString();
    // The deck a vessel starts with must be one that the reference data lists.
    EXPECT_TRUE(read->shipDecks.contains(Vessel::firstDeck()));
}

// The simulator's pages, fetched over HTTP, read as the program reads the game's: its own page
// with crew, flag and hearties, a crewmate's, an independent pirate's, a stranger's, and the
// crew page with its ranks and jobbers.
TEST_F(Simulator, WebPagesReadAsTheGamesPages) {
    // The fields are split by "|": a crew's id and name, then its flag; a pirate's name, rank,
    // crew id and hearties, the last split by commas. Bobby has a name alone, which makes him
    // independent.
    for (const char* step :
         {"@crew 5000123 Zegel's Raiders|Salty Dogs", "@pirate Zegel|Captain|5000123|Ann,Bob",
          "@pirate Ann|Senior Officer|5000123", "@pirate Bob|Cabin Person|5000123",
          "@pirate Quill|Jobbing Pirate|5000123", "@pirate Bobby"}) {
        client->play({0, step});
    }
    WebHost host(client->pages(), 0);
    ASSERT_FALSE(host.address().isEmpty());
    QtWeb web(webUserAgent("test"), 10000);
    // Both of the game's layouts: the classic one and the current one, as requested.
    for (const QString layout : {"&classic=true", "&classic=false", ""}) {
        SCOPED_TRACE(layout.toStdString());
        // Each path already has a query, so the layout can be appended as one more parameter. The
        // empty third layout leaves the parameter out.
        const auto page = [&](const QString& path) {
            return splitPage(th::test::fetchPage(web, host.address() + path + layout), 0);
        };
        const QStringList ownLines = page("/yoweb/pirate.wm?target=Zegel");
        EXPECT_TRUE(isStatsPageOf(ownLines, "Zegel"));
        EXPECT_FALSE(isStatsPageOf(ownLines, "Ann"));
        // The flag is true for the user's own page, from which the hearties and standings are
        // checked, and false for other pirates' pages.
        const StatsPage own = parseStatsPage(ownLines, true);
        EXPECT_EQ(own.rank, "Captain");
        EXPECT_EQ(own.crew, "Zegel's Raiders");
        EXPECT_EQ(own.crewId, "5000123");
        EXPECT_EQ(own.flag, "Salty Dogs");
        EXPECT_EQ(own.hearties, QStringList({"Ann", "Bob"}));
        EXPECT_EQ(own.ownStandings.size(), 9);
        // Every skill shows a standing the program knows (a rating from 1 up).
        for (const int rating : own.ratings) {
            EXPECT_GE(rating, 1);
        }
        EXPECT_EQ(parseStatsPage(page("/yoweb/pirate.wm?target=Ann"), false).rank,
                  "Senior Officer");
        const StatsPage independent = parseStatsPage(page("/yoweb/pirate.wm?target=Bobby"), false);
        EXPECT_EQ(independent.crew, "Independent Pirate");
        EXPECT_EQ(independent.flag, "Unknown");
        // An unknown pirate still gets a page, but not a stats page. Its crew reads as empty,
        // which keeps it apart from Bobby's "Independent Pirate".
        const QStringList stranger = page("/yoweb/pirate.wm?target=Nobody");
        EXPECT_TRUE(stranger.join('\n').contains("We have heard no tell of that pirate"));
        EXPECT_FALSE(isStatsPageOf(stranger, "Nobody"));
        EXPECT_EQ(parseStatsPage(stranger, false).crew, "");

        // Four pirates carry this crew id but three members are expected: Quill's rank, "Jobbing
        // Pirate", is not in the list of ranks passed in. The last argument is the name that
        // `ownFound` reports on.
        const CrewPage crew = parseCrewPage(
            page("/yoweb/crew/info.wm?crewid=5000123"),
            {"Captain", "Senior Officer", "Fleet Officer", "Officer", "Pirate", "Cabin Person"},
            "Zegel");
        EXPECT_EQ(crew.crewName, "Zegel's Raiders");
        EXPECT_EQ(crew.flagName, "Salty Dogs");
        EXPECT_TRUE(crew.ownFound);
        ASSERT_EQ(crew.members.size(), 3);
        EXPECT_EQ(crew.members[1].name, "Ann");
        EXPECT_EQ(crew.members[1].rank, "Senior Officer");
        EXPECT_EQ(crew.members[2].name, "Bob");
        // No step made a crew with id 1, and the answer for it must be recognised as too short to
        // be a crew page.
        EXPECT_TRUE(isShortPage(page("/yoweb/crew/info.wm?crewid=1")));
    }
    // The two layouts differ where the game's do.
    const QString classic =
        th::test::fetchPage(web, host.address() + "/yoweb/pirate.wm?target=Zegel&classic=true");
    // Asks without the `classic` parameter, which must give the current layout.
    const QString current =
        th::test::fetchPage(web, host.address() + "/yoweb/pirate.wm?target=Zegel");
    EXPECT_FALSE(classic.contains("Personal Pirate Page"));
    EXPECT_TRUE(current.contains("<title>Personal Pirate Page</title>"));
    // The link is expected to hold the characters "$classic" themselves, not a value in their
    // place.
    EXPECT_TRUE(current.contains("crewid=5000123&classic=$classic"));
    web.dropConnections();
}

TEST(Scenario, StepsAndTheirErrors) {
    th::test::TempFolder folder;
    // The comment and the blank line yield no step, and both kinds of line end are accepted: the
    // \r must not stay in the first step's text.
    folder.write("good.txt", "# opening\n\n1500 Bob says, \"ahoy\"\r\n0 @board Bob\n");
    const Result<Scenario> good = readScenario(folder.file("good.txt"));
    ASSERT_TRUE(good);
    ASSERT_EQ(good->steps.size(), 2);
    EXPECT_EQ(good->steps[0].delayMs, 1500);
    EXPECT_EQ(good->steps[0].text, "Bob says, \"ahoy\"");
    EXPECT_EQ(good->steps[1].text, "@board Bob");

    folder.write("bad.txt", "100 fine\nsoon Bob has come aboard.\n");
    const Result<Scenario> bad = readScenario(folder.file("bad.txt"));
    ASSERT_FALSE(bad);
    // Lines are counted from 1, and "soon" is no number. One bad line fails the whole file,
    // although the line before it is good.
    EXPECT_EQ(bad.reason(), "line 2: expected a delay in milliseconds");
    const Result<Scenario> missing = readScenario(folder.file("missing.txt"));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.reason(), "cannot read " + folder.file("missing.txt"));
}

} // namespace
