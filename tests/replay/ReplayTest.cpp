#include "core/TextFile.h"

#include "ReplayFixture.h"
#include "YowebServer.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace th;

namespace {

class ReplayTest : public test::ReplayFixture {
protected:
    std::pair<int, QByteArray> replay(const QStringList& arguments) const {
        return runReplay(arguments);
    }
};

// The output lines that begin with `kind`.
QStringList linesOf(const QByteArray& output, const char* kind) {
    QStringList lines;
    for (const QString& line : QString::fromLatin1(output).split('\n')) {
        if (line.startsWith(QLatin1String(kind))) {
            lines << line;
        }
    }
    return lines;
}

// Path of an input that ships with the tests, as opposed to `folder`, which holds what a test
// writes itself.
QString data(const char* relative) {
    return QStringLiteral(TALLYHAND_TEST_DATA "/") + QLatin1String(relative);
}

} // namespace

TEST_F(ReplayTest, VoyagePrintsTheExpectedEvents) {
    const auto [status, output] = replay(standardArguments(data("replay/voyage.log")));
    EXPECT_EQ(status, 0);
    QFile expected(data("replay/voyage.expected"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // As std::string, so a difference shows as readable lines.
    EXPECT_EQ(output.toStdString(), expected.readAll().toStdString());
    // A second sign-in finds the folders, the record and the next back-up slot in place.
    EXPECT_EQ(replay(standardArguments(data("replay/voyage.log"))).first, 0);
    // Two sign-ins in the same folder have moved the number on to 3.
    EXPECT_EQ(folder.read("Users/BackUpNo.txt"), "3\r\n");
}

TEST_F(ReplayTest, StaleBlackListEntriesExpireAtSignIn) {
    folder.write("Users/UniversalPirate_All/BlackList.txt", "Zed (Plank)\r\nNewbie (Deserter)\r\n");
    folder.write("Users/UniversalPirate_All/GoldList.txt", "");
    folder.write("empty.log", "");
    auto [status, output] = replay(standardArguments(folder.file("empty.log")));
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(output.contains("list\tBlackList\tZed (Plank)\n"));

    // Options.txt exists now; switch expiry on for the next sign-in.
    auto options = textfile::readLines(folder.file("Users/Options.txt"));
    ASSERT_TRUE(options);
    const qsizetype general = options->indexOf("==General==");
    ASSERT_GE(general, 0);
    (*options)[general + 7] = "+";
    ASSERT_TRUE(textfile::writeLines(folder.file("Users/Options.txt"), *options));
    std::tie(status, output) = replay(standardArguments(folder.file("empty.log")));
    EXPECT_FALSE(output.contains("list\tBlackList\t"));
    EXPECT_EQ(folder.read("Users/UniversalPirate_All/BlackList.txt"), "");
}

TEST_F(ReplayTest, RefusesWhatItCannotRun) {
    folder.write("chat.log", "[19:00:00] Bob has come aboard.\r\n");
    folder.write("bad.log", "#! dance a jig\r\n");
    const QString chat = folder.file("chat.log");
    EXPECT_EQ(
        replay({"--folder", folder.file("nowhere"), "--pirate", "me", "--ocean", "Emerald", chat})
            .first,
        2);
    EXPECT_EQ(replay(standardArguments(folder.file("missing.log"))).first, 2);
    EXPECT_EQ(replay(standardArguments(folder.file("bad.log"))).first, 2);
    // Input it cannot use ends the replay as a wrong command line does.
    EXPECT_EQ(replay({"--pirate", "me", chat}).first, 2);
    EXPECT_EQ(replay({"--date", "yesterday", chat}).first, 2);
    folder.write("Data/NewTHData.db", "this is no pirate table");
    EXPECT_EQ(replay(standardArguments(chat)).first, 2);
}

// A replay signs in as the sign-in window would, on an ocean the reference data lists, and it is
// no sign-in of the folder's user: the last sign-in record stays as it was.
TEST_F(ReplayTest, TheOceanMustBeListedAndTheLastSignInRecordStays) {
    folder.write("Users/all.txt", "Zegel\r\nMeridian\r\n");
    folder.write("chat.log", "[19:00:00] Bob has come aboard.\r\n");
    const QString chat = folder.file("chat.log");
    // The folder's reference data refuses it, as a missing file is refused.
    EXPECT_EQ(
        replay({"--folder", folder.path(), "--pirate", "me", "--ocean", "Atlantis", chat}).first,
        2);
    EXPECT_FALSE(folder.exists("Users/Me_Atlantis"));

    const auto [status, output] =
        replay({"--folder", folder.path(), "--pirate", "me", "--ocean", "emerald", chat});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(output.contains("list\tVesselList\tBob\n"));
    EXPECT_TRUE(folder.exists("Users/Me_Emerald"));
    EXPECT_EQ(folder.read("Users/all.txt"), "Zegel\r\nMeridian\r\n");
}

TEST_F(ReplayTest, HelpListsEveryAction) {
    const auto [status, output] = replay({"--help"});
    EXPECT_EQ(status, 0);
    for (const char* action :
         {"#! option", "#! button", "#! gamewindow", "#! loadstats", "--web"}) {
        EXPECT_TRUE(output.contains(action)) << action;
    }
}

TEST_F(ReplayTest, WebAddressLetsBoardersStatsPagesLandInTheTable) {
    // Started before the tool runs, because its port is chosen at run time and has to be passed in
    // with --web.
    test::YowebServer yoweb;
    yoweb.pirate("Bob", test::webFixture("pirate-crew-flag.html"));
    yoweb.pirate("Ann", test::webFixture("pirate-independent.html"));
    const QString log = data("replay/web-stats.log");

    // Without --web nothing is read, whatever is queued.
    auto [status, output] = replay(standardArguments(log));
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(yoweb.requests().empty());
    EXPECT_TRUE(output.contains("LastUpdate=00/00/00"));

    // Ann boarded last, so her page is read first, in the boarding tick; Bob's 45 ticks later.
    // Ann, read half a minute ago, is not queued again. Both boarded in each run: two jobs.
    std::tie(status, output) =
        replay(QStringList{"--web", yoweb.address()} + standardArguments(log));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(yoweb.requests(), (std::vector<std::string>{"Ann", "Bob"}));
    // Ann's page was read on this same day, so the full seven days remain.
    EXPECT_TRUE(output.contains("prompt\tClose\tThis pirate may not be updated again for another "
                                "7 days.\n"));
    const QList<QByteArray> lines = output.split('\n');
    // Finds the printed record of a pirate and drops its first five columns, which leaves the
    // "Name=value" fields. The tab after the name keeps "Emerald-Bob" from matching a longer name
    // that begins the same way. If no line matches, the list is empty and the comparison fails
    // with an empty string.
    auto recordOf = [&](const QByteArray& oceanName) {
        for (const QByteArray& line : lines) {
            if (line.startsWith("record\t" + oceanName + "\t")) {
                return line.split('\t').mid(5);
            }
        }
        return QList<QByteArray>();
    };
    // JobTotal is 2 because the run without --web used the same folder and had already counted one
    // job. The ratings can come only from the second run, the one that fetched pages.
    EXPECT_EQ(recordOf("Emerald-Bob").join(' ').toStdString(),
              "Rank=Captain Crew=Bob's Raiders Flag=Salty Dogs FirstJob=24/01/06 "
              "LastJob=24/01/06 JobTotal=2 BlackLists=0 Planks=0 Desertions=0 LastOffence=None "
              "AllDuty=False Guns=7 BNav=8 Sails=9 Rig=7 Carp=5 Bilge=6 Navi=4 Sword=5 Rumble=0 "
              "LastUpdate=24/01/06");
    EXPECT_EQ(recordOf("Emerald-Ann").join(' ').toStdString(),
              "Rank=Jobber Crew=Independent Pirate Flag=Unknown FirstJob=24/01/06 "
              "LastJob=24/01/06 JobTotal=2 BlackLists=0 Planks=0 Desertions=0 LastOffence=None "
              "AllDuty=False Guns=1 BNav=4 Sails=4 Rig=2 Carp=5 Bilge=6 Navi=3 Sword=8 Rumble=2 "
              "LastUpdate=24/01/06");
}

// The docking the tick does beside the game window, as the main window would place its windows:
// nothing before the first tick, then the main window left of the game and the chat column right
// of it, kept on the screen.
TEST_F(ReplayTest, TheTickDocksTheWindowsBesideTheGame) {
    folder.write("voyage.log", "#! dock\n"
                               "#! option General 1 on\n"
                               "#! option General 2 on\n"
                               "[19:00:00] Ann says, \"ahoy\"\n"
                               "[19:00:01] Ann says, \"again\"\n"
                               "#! dock\n");
    const auto [status, output] = replay(standardArguments(folder.file("voyage.log")));
    ASSERT_EQ(status, 0);
    const QStringList docking = linesOf(output, "dock\t");
    // The game window stands at 218,0-1018,600; the chat strip is wider than the screen leaves.
    EXPECT_EQ(docking, QStringList({"dock\tnone", "dock\tmain\t7\t0", "dock\tchat\t904\t0"}));
}

// The chat button puts the open chat log viewer under the main window, wherever the docking
// left that.
TEST_F(ReplayTest, TheChatButtonPutsTheViewerUnderTheMainWindow) {
    folder.write("voyage.log", "#! chatbutton\n"
                               "#! option General 1 on\n"
                               "[19:00:00] Ann says, \"ahoy\"\n"
                               "#! chatbutton\n");
    const auto [status, output] = replay(standardArguments(folder.file("voyage.log")));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(linesOf(output, "chat\t"), QStringList({"chat\t20\t500", "chat\t27\t500"}));
}

// The wiki search box's words go to the game wiki's search page, through the same rule as the
// main window's.
TEST_F(ReplayTest, TheWikiSearchOpensTheSearchPage) {
    folder.write("voyage.log", "[19:00:00] Ann says, \"ahoy\"\n"
                               "#! wiki sea monster\n"
                               "#! wiki a&b=c#d\n");
    const auto [status, output] = replay(standardArguments(folder.file("voyage.log")));
    ASSERT_EQ(status, 0);
    const QStringList opened = linesOf(output, "open\t");
    EXPECT_EQ(opened,
              QStringList(
                  {"open\thttps://yppedia.puzzlepirates.com/Special:Search?search=sea+monster",
                   "open\thttps://yppedia.puzzlepirates.com/Special:Search?search=a%26b%3Dc%23d"}));
}
