// What happens aboard, replayed: boarding control, offences, battles, the lists and their files,
// driven by chat lines and the main window's controls.
#include "ReplayFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace th;

namespace {

// The pirate is Me of Emerald; the lists live in the universal folder.
class VesselReplayTest : public test::ReplayFixture {
protected:
    // Replays a log of tests/data/replay/vessel with `before` put ahead of it; the output lines.
    QStringList replay(const char* fixture, const QByteArray& before = {}) {
        QFile log(QStringLiteral(TALLYHAND_TEST_DATA "/replay/vessel/") + QLatin1String(fixture));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly)) << fixture;
        folder.write("voyage.log", before + log.readAll());
        const auto [status, output] = run(folder.file("voyage.log"));
        EXPECT_EQ(status, 0) << fixture;
        return QString::fromLatin1(output).split('\n', Qt::SkipEmptyParts);
    }
    std::pair<int, QByteArray> run(const QString& chatLog) const {
        return runReplay(standardArguments(chatLog));
    }
    // The exit status of a replay of one chat line, then `actions`.
    int statusAfter(const char* actions) const {
        folder.write("refused.log",
                     QByteArray("[19:00:00] Ahoy.\r\n") + actions + QByteArray("\r\n"));
        return run(folder.file("refused.log")).first;
    }
    QByteArray listFile(const char* name) const {
        return folder.read(QStringLiteral("Users/UniversalPirate_All/") + QLatin1String(name));
    }
};

// The lines that begin with one of the prefixes, in order, each ended by a line feed (as text,
// so a difference reads as lines).
std::string only(const QStringList& lines, const QStringList& prefixes) {
    std::string kept;
    for (const QString& line : lines) {
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const QString& p) { return line.startsWith(p); })) {
            kept += line.toStdString() + '\n';
        }
    }
    return kept;
}

std::string offences(const QStringList& lines) {
    return only(lines, {"post\tTHLog\t- Pay Cut", "post\tTHLog\t- BlackList", "list\tPayCutList",
                        "list\tBlackList"});
}

// One pirate's record line.
std::string record(const QStringList& lines, const QString& name) {
    return only(lines, {"record\tEmerald-" + name + "\t"});
}

} // namespace

TEST_F(VesselReplayTest, PermissionToBoardPlanksWhoeverWasNotGranted) {
    const QStringList lines = replay("ptb-boarding.log");
    EXPECT_EQ(only(lines, {"prompt", "typed", "post\tTHLog\t- Auto Plank"}),
              "prompt\tPTBOn\tPTB and AutoPlank enabled! Pirates boarding without PTB will be "
              "planked. Would you like to wipe all current permissions Captain?\n"
              "typed\t/tell Ann Permission granted. Come aboard mate!\n"
              "post\tTHLog\t- Auto Plank: Zed\n"
              "typed\t/tell Kim We are in battle at the moment. I will send a message over crew "
              "chat when we are out.\n"
              "typed\t/tell Zed Sorry mate, ye cannot board.\n"
              "typed\t/plank Zed\n"
              "typed\t/tell Zed Sorry mate, this vessel requires permission to board. Please send "
              "a message to the commanding officer requesting PTB.\n");
    // Carl boarded after PTB (and with it Auto-Plank) went off again.
    EXPECT_EQ(only(lines, {"list\tVesselList"}),
              "list\tVesselList\tAnn\nlist\tVesselList\tCarl\nlist\tVesselList\tKim\n"
              "list\tVesselList\tMe\nlist\tVesselList\tZed\n");
}

TEST_F(VesselReplayTest, ADeserterInBattleGetsAPayCutAndABlackListing) {
    const QStringList lines = replay("desertion.log");
    EXPECT_EQ(offences(lines), "post\tTHLog\t- Pay Cut: Bob (Deserter)\n"
                               "post\tTHLog\t- BlackList Add: Bob (Deserter)\n"
                               "list\tPayCutList\tBob (Deserter)\n"
                               "list\tBlackList\tBob (Deserter)\n");
    EXPECT_NE(record(lines, "Bob")
                  .find("BlackLists=1\tPlanks=0\tDesertions=1\tLastOffence=24/01/06 (Desertion)\t"),
              std::string::npos);
    EXPECT_EQ(listFile("BlackList.txt"), "Bob (Deserter)\r\n");
}

TEST_F(VesselReplayTest, APlankSeenMakesTheDepartureAPlankingNotADesertion) {
    const QStringList lines = replay("plank-then-departure.log");
    EXPECT_EQ(offences(lines), "post\tTHLog\t- Pay Cut: Bob (Deserter)\n"
                               "post\tTHLog\t- BlackList Add: Bob (Deserter)\n"
                               "post\tTHLog\t- Pay Cut: Bob (Plank)\n"
                               "post\tTHLog\t- BlackList Add: Bob (Plank)\n"
                               "list\tPayCutList\tBob (Plank)\n"
                               "list\tBlackList\tBob (Plank)\n");
    // The departure first counted as a desertion; the planking takes it back.
    EXPECT_NE(record(lines, "Bob")
                  .find("BlackLists=2\tPlanks=1\tDesertions=0\tLastOffence=24/01/06 (Planked)\t"),
              std::string::npos);
    EXPECT_EQ(listFile("BlackList.txt"), "Bob (Plank)\r\n");
}

TEST_F(VesselReplayTest, TheThirdBlackListingReachesThePermanentListOnce) {
    const QStringList lines = replay("third-black-listing.log");
    EXPECT_EQ(only(lines, {"post\tTHLog\t- Permanent"}),
              "post\tTHLog\t- Permanent Black List Add: Bob\n");
    EXPECT_NE(record(lines, "Bob").find("\tBlackLists=4\t"), std::string::npos);
    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\nBob\r\n");
    EXPECT_EQ(listFile("BlackList.txt"), "Bob (Unknown)\r\n");
}

TEST_F(VesselReplayTest, AWonBattleRebuildsTheVesselListUnlessAtlantisIsOn) {
    const struct {
        const char* name;
        QByteArray before;
        std::string vessel;
        std::string state;
    } cases[] = {
        {"Atlantis off",
         {},
         "list\tVesselList\tAnn\nlist\tVesselList\tFeisty Agatha\nlist\tVesselList\tMe\n",
         "state\tsailing\toff\n"},
        {"Atlantis on", "#! atlantis\r\n",
         "list\tVesselList\tAnn\nlist\tVesselList\tDan\nlist\tVesselList\tFeisty "
         "Agatha\nlist\tVesselList\tMe\n",
         "state\tsailing\ton\n"},
    };
    std::vector<std::string> pillage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = replay("won-battle.log", c.before);
        // Carl left during the grapple: a deserter, and no place among the winners.
        EXPECT_EQ(only(lines, {"list\tVesselList"}), c.vessel);
        EXPECT_EQ(only(lines, {"list\tPayCutList"}), "list\tPayCutList\tCarl (Deserter)\n");
        EXPECT_EQ(only(lines, {"state"}), c.state);
        EXPECT_EQ(only(lines, {"totals"}), "totals\tvictories=1\tbattles=1\tpay=0\tchest=0\n");
        pillage.push_back(only(lines, {"pillage\tAnn", "pillage\tDan"}));
    }
    // The winners aboard before an Atlantis battle share in it as after any other victory;
    // Dan, aboard but not among the winners, does not.
    ASSERT_EQ(pillage.size(), 2u);
    EXPECT_NE(pillage[0].find("pillage\tAnn"), std::string::npos);
    EXPECT_EQ(pillage[1], pillage[0]);
}

TEST_F(VesselReplayTest, ThePirateChangeResetsTheTickedDataAndStops) {
    const QStringList lines = replay("pirate-change.log");
    EXPECT_EQ(only(lines, {"post\tTHLog\t- Crew", "post\tSpeakLog\t- Data Reset"}),
              "post\tTHLog\t- Crew Add: Me\n"
              "post\tTHLog\t- Crew Add: Bob\n"
              "post\tTHLog\t- Crew List Cleared\n"
              "post\tTHLog\t- Crew Add: Me\n"
              "post\tSpeakLog\t- Data Reset ( Vessel. Pay Cuts. )\n");
    // Ann's boarding comes after the return to the sign-in window; the pillage row stays.
    EXPECT_EQ(only(lines, {"list\tVesselList", "list\tPayCutList", "pillage"}),
              "list\tVesselList\tMe\n"
              "pillage\tBob~~~~~~~~~~~~~~~~~^00^00^00^" +
                  QString("0000000^").repeated(10).toStdString() + "\n");
    // All five files follow the lists in memory, the black list without Bob.
    EXPECT_EQ(listFile("BlackList.txt"), "");
    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\nBob\r\n");
}

// After the pirate change a new sign-in opens the next voyage on what the panel kept: the vessel
// and pay cut lists were not ticked, so Bob and Zed are still there; Cid boarded while no pirate
// was signed in. The booty chest's panel changes its text when the share arrives.
TEST_F(VesselReplayTest, SigningInAgainKeepsWhatThePirateChangeKept) {
    const QStringList lines = replay("sign-in-again.log");
    EXPECT_EQ(only(lines, {"list\tVesselList", "list\tPayCutList"}),
              "list\tVesselList\tAnn\nlist\tVesselList\tBob\nlist\tVesselList\tMe\n"
              "list\tPayCutList\tZed (Unknown)\n");
    EXPECT_EQ(only(lines, {"prompt"}),
              "prompt\tBootyClear\tThe booty chest has been emptied. You have made 0 PoE this "
              "voyage. Do ye wish to reset any data?\n"
              "prompt\tBootyClear\tThe booty has been divided. You have made 1250 PoE this "
              "voyage. Do ye wish to reset any data?\n");
    EXPECT_EQ(only(lines, {"totals"}), "totals\tvictories=0\tbattles=0\tpay=1250\tchest=0\n");

    folder.write("early.log", "[19:00:00] Ahoy.\r\n#! signin Me Emerald\r\n");
    EXPECT_EQ(run(folder.file("early.log")).first, 2); // no pirate change before it
}

// "Relog", the first answer to the missing game window, is the pirate change with every box
// ticked: Bob and the pay cut are gone, the chat logs start again; the next sign-in sails on.
TEST_F(VesselReplayTest, ARelogIsThePirateChangeWithEveryBoxTicked) {
    const QStringList lines = replay("relog.log");
    EXPECT_EQ(only(lines, {"prompt"}),
              "prompt\tRelog\tUnable to locate the game client for this pirate. Please ensure "
              "your Tallyhand pirate is the same as your current game pirate.\n");
    EXPECT_EQ(only(lines, {"post\tSpeakLog\t- Data Reset", "post\tTHLog\t- Crew"}),
              "post\tTHLog\t- Crew Add: Me\n"
              "post\tTHLog\t- Crew Add: Bob\n"
              "post\tTHLog\t- Crew List Cleared\n"
              "post\tTHLog\t- Crew Add: Me\n"
              "post\tSpeakLog\t- Data Reset ( Vessel. Pay Cuts. Pillage Shares. Chat Logs. )\n"
              "post\tTHLog\t- Crew Add: Cid\n");
    EXPECT_EQ(only(lines, {"list\tVesselList", "list\tPayCutList"}),
              "list\tVesselList\tCid\nlist\tVesselList\tMe\n");
}

TEST_F(VesselReplayTest, MenuAndEntryBoxesWriteTheListFiles) {
    replay("list-menu.log");
    EXPECT_EQ(listFile("GoldList.txt"), "Ann\r\nBob\r\n");
    // Moving Bob to the permanent list takes him off the black list file as well, or he would
    // be back on it at the next start.
    EXPECT_EQ(listFile("BlackList.txt"), "");
    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\nBob\r\n");
    EXPECT_EQ(listFile("CrewGoldList.txt"), "<<<Crew Gold List>>>\r\nSalty Dogs\r\n");
    EXPECT_EQ(listFile("CrewBlackList.txt"), "<<<Crew Black List>>>\r\nThe Black Pearl\r\n");
}

TEST_F(VesselReplayTest, RefusesWhatTheWindowWouldNotAllow) {
    const char* refused[] = {
        "#! menu Plank | main | Nobody",               // not in the list box
        "#! menu Plank | upper | Me",                  // no upper box in the Vessel view
        "#! menu Dance | main | Me",                   // no such item
        "#! view Paycut\r\n#! menu Plank | main | Me", // disabled outside the Vessel view
        "#! addupper Bob",                             // the upper entry box is hidden
        "#! speaker Bob",                              // the drop-down is off without PTB
        "#! ptb on\r\n#! speaker Bob",                 // Bob never spoke
        "#! panel Proceed y y y",                      // four ticks
        "#! view Decks",
    };
    for (const char* actions : refused) {
        EXPECT_EQ(statusAfter(actions), 2) << actions;
    }
    const QByteArray help = run("--help").second;
    for (const char* action :
         {"#! ptb", "#! speaker", "#! grant", "#! deny", "#! inbattle", "#! atlantis", "#! view",
          "#! menu", "#! add ", "#! addupper", "#! panel", "#! signin"}) {
        EXPECT_TRUE(help.contains(action)) << action;
    }
}

// The main window's clear button with the boxes ticked as the user ticks them, the vessel state
// picture, the pause button, the ship type drop-down and the update crew button, as replay
// actions.
TEST_F(VesselReplayTest, TheMainWindowsOtherControlsAreActionsToo) {
    folder.write("controls.log", "[19:00:00] Ann says, \"ahoy\"\r\n"
                                 "#! add Bob\r\n"
                                 "#! add Cid\r\n"
                                 "#! menu Black List | main | Bob\r\n"
                                 "#! menu Perm. Black List | main | Cid\r\n"
                                 "#! view Blacklist\r\n"
                                 "#! clear\r\n"
                                 "#! button first y n\r\n"
                                 "#! vesselstate\r\n"
                                 "#! vesselstate\r\n"
                                 "#! shiptype War Brig\r\n"
                                 "#! pause\r\n"
                                 "#! updatecrew\r\n"
                                 "[19:00:01] Ann says, \"again\"\r\n");
    const auto [status, output] = run(folder.file("controls.log"));
    ASSERT_EQ(status, 0);
    const QStringList lines = QString::fromLatin1(output).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(only(lines, {"prompt\tBlackListClear", "prompt\tCrewReload", "list\tBlackList",
                           "list\tPermBlackList\tCid", "state\t"}),
              "prompt\tBlackListClear\tPlease select the lists to be cleared, Captain.\n"
              "prompt\tCrewReload\tNote : To reload your vessel crew list you need to be standing "
              "on the vessel, out of puzzle mode. Press the continue button when ready.\n"
              "list\tPermBlackList\tCid\n"
              "state\tpursuit\toff\n");

    const char* refused[] = {
        "#! shiptype Dinghy",            // no such ship
        "#! clear now",                  // the button takes nothing
        "#! clear\r\n#! button first y", // the panel has two boxes
        "#! clear\r\n#! button first y maybe",
    };
    for (const char* actions : refused) {
        EXPECT_EQ(statusAfter(actions), 2) << actions;
    }
}
