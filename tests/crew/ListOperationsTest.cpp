/*
 * Runs the list commands and checks their effect in three places: the lists in memory, the text
 * files they are stored in, and the lines of the log. The view set beforehand decides which list
 * an added name goes to, so the tests choose a view before they add. Lists a test starts from are
 * often put straight into the context, which leaves the files as they were until a command saves
 * them. The last test needs no fixture, because the menu rules are static functions that depend on
 * their arguments.
 */
#include "crew/ListOperations.h"
#include "core/OptionEntries.h"

#include "crew/ListFiles.h"

#include "CrewFixture.h"

using namespace th;

namespace {

class ListOperationsTest : public test::CrewFixture {
protected:
    // Loading also gives the permanent black list its header line, which the tests expect to find
    // there before anything is added.
    void SetUp() override { listfiles::load(ctx, *table); }
    void view(ListView v) { ctx.lists.listView = v; }

    ListOperations ops{ctx, *table, prompts};
};

// One typed name has four effects: "bOB" becomes "Bob", goes into the list and its file, is
// logged, and gets a pirate record that starts at one job with the rank "Unknown".
TEST_F(ListOperationsTest, TypedNamesAreNormalisedStoredAndLogged) {
    view(ListView::Goldlist);
    EXPECT_TRUE(ops.addByName("bOB"));
    EXPECT_EQ(ctx.lists.goldList, QStringList({"Bob"}));
    EXPECT_EQ(listFile("GoldList.txt"), "Bob\r\n");
    EXPECT_EQ(thLog().last(), "- Gold List Add: Bob");
    const PirateRecord bob = record("Bob");
    EXPECT_EQ(bob.lastOffence, "24/03/10");
    EXPECT_EQ(bob.jobTotal, 1);
    EXPECT_EQ(bob.rank, "Unknown");
}

TEST_F(ListOperationsTest, IllegalTypedNamesShowTheNoticeAndChangeNothing) {
    for (ListView v :
         {ListView::Vessel, ListView::Paycut, ListView::Blacklist, ListView::Goldlist}) {
        view(v);
        // A digit, a blank, a hyphen and a letter outside a to z are each refused. The last
        // literal is split because a hex escape takes in every hex digit after it, and the closing
        // b is one.
        for (const char* text : {"Bob2", "Bob Smith", "Bob-",
                                 "B\xc3\xb6"
                                 "b"}) {
            // Cleared for each name, so that the check for exactly one "Close" notice does not
            // count those of earlier names.
            prompts.shown.clear();
            EXPECT_FALSE(ops.addByName(QString::fromUtf8(text))) << text;
            ASSERT_EQ(prompts.codes(), QStringList({"Close"})) << text;
            EXPECT_EQ(
                prompts.shown[0].message,
                "This pirate name is illegal. Please enter a single name using only letters.");
        }
    }
    view(ListView::Blacklist);
    EXPECT_FALSE(ops.addAbove("Bob2"));
    EXPECT_TRUE(ctx.lists.vesselList.isEmpty());
    EXPECT_TRUE(ctx.lists.payCutList.isEmpty());
    EXPECT_EQ(ctx.lists.permBlackList, QStringList({"<<Permanent Black List>>"}));
    EXPECT_TRUE(ctx.lists.goldList.isEmpty());
    EXPECT_TRUE(ctx.lists.blackList.isEmpty());
}

TEST_F(ListOperationsTest, CrewNamesAreStoredAsTyped) {
    view(ListView::Crews);
    // In this view addByName goes to the crew black list and addAbove to the crew gold list.
    // Blanks, digits and letter case stay as typed.
    EXPECT_TRUE(ops.addByName("The Black Pearl"));
    EXPECT_TRUE(ops.addAbove("salty dogs 2"));
    EXPECT_TRUE(ops.addAbove("SALTY DOGS 2")); // already there, ignoring case
    EXPECT_EQ(listFile("CrewBlackList.txt"), "<<<Crew Black List>>>\r\nThe Black Pearl\r\n");
    EXPECT_EQ(listFile("CrewGoldList.txt"), "<<<Crew Gold List>>>\r\nsalty dogs 2\r\n");
    // The last two log lines are the two real adds, so the repeated name returned true without
    // being logged.
    EXPECT_EQ(thLog().mid(thLog().size() - 2),
              QStringList({"- Crew Black List Add: The Black Pearl",
                           "- Crew Gold List Add: salty dogs 2"}));
}

TEST_F(ListOperationsTest, AddingToTheVesselSkipsNamesAlreadyShown) {
    view(ListView::Vessel);
    // Added in the wrong order on purpose: the vessel list is sorted, and the icon codes must move
    // with it so that both lists keep the same pirate at the same position.
    ops.addByName("Bobby");
    ops.addByName("Bob");
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob", "Bobby"}));
    ASSERT_EQ(ctx.lists.iconCodeList.size(), 2);
    EXPECT_TRUE(ctx.lists.iconCodeList[0].startsWith("Bob"));
    EXPECT_TRUE(ctx.lists.iconCodeList[1].startsWith("Bobby"));
    // An entry with a note after the name still counts as that pirate: "bob" matches "Bob
    // (Unknown)", so neither the list nor the log grows, yet the add reports success.
    ctx.lists.vesselList = {"Bob (Unknown)"};
    ctx.lists.iconCodeList = {"Bob (Unknown)" + QString(40, 'X')};
    const auto logged = thLog().size();
    EXPECT_TRUE(ops.addByName("bob"));
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Bob (Unknown)"}));
    EXPECT_EQ(thLog().size(), logged);
}

TEST_F(ListOperationsTest, MovingADeserterToThePermanentList) {
    ctx.lists.blackList = {"Ann (Plank)", "Bob (Deserter)"};
    ctx.lists.goldList = {"Bob"};
    view(ListView::Blacklist);
    // The reason in brackets is dropped on the way: "Bob (Deserter)" leaves the black list and
    // arrives as "Bob", and his gold list entry goes too.
    ops.permBlackList(ListBox::Upper, "Bob (Deserter)");
    EXPECT_EQ(ctx.lists.permBlackList, QStringList({"<<Permanent Black List>>", "Bob"}));
    EXPECT_EQ(ctx.lists.blackList, QStringList({"Ann (Plank)"}));
    EXPECT_TRUE(ctx.lists.goldList.isEmpty());
    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\nBob\r\n");
    EXPECT_EQ(thLog().last(), "- Permanent Black List Add: Bob");
    // Header lines and entries of the main box are never taken.
    ops.permBlackList(ListBox::Upper, "<<Permanent Black List>>");
    ops.permBlackList(ListBox::Main, "Ann (Plank)");
    EXPECT_EQ(ctx.lists.permBlackList.size(), 2);
}

TEST_F(ListOperationsTest, RemovingFromThePermanentListRewritesOnlyItsFile) {
    ctx.lists.permBlackList = {"<<Permanent Black List>>", "Bob"};
    // Set in memory only. If the removal saved the black list as well, Ann would turn up in its
    // file and the comparison with the earlier bytes would fail.
    ctx.lists.blackList = {"Ann (Plank)"};
    const QByteArray blackBefore = listFile("BlackList.txt");
    view(ListView::Blacklist);
    ops.remove(ListBox::Main, "Bob");
    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\n");
    EXPECT_EQ(listFile("BlackList.txt"), blackBefore);
    EXPECT_EQ(thLog().last(), "- Permanent Black List Rmv: Bob");
    ops.remove(ListBox::Main, "<<Permanent Black List>>");
    EXPECT_EQ(ctx.lists.permBlackList, QStringList({"<<Permanent Black List>>"}));
}

TEST_F(ListOperationsTest, TheThirdBlackListingReachesThePermanentListOnce) {
    ctx.options.general.set(generaloption::permanentBlackList, true);
    // The limit is kept as text. With "3", the third listing adds Bob to the permanent list, and
    // the fourth finds him there already.
    ctx.options.blackListOffences = "3";
    view(ListView::Blacklist);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ops.addAbove("bob"));
        // Without this the next addAbove would find Bob still listed, and his count would not
        // reach 4.
        ctx.lists.blackList.clear(); // lifted again by hand
    }
    EXPECT_EQ(record("Bob").blackLists, 4);
    EXPECT_EQ(ctx.lists.permBlackList, QStringList({"<<Permanent Black List>>", "Bob"}));
    EXPECT_EQ(thLog().count("- Permanent Black List Add: Bob"), 1);
    EXPECT_EQ(thLog().count("- Black List Add: Bob (Unknown)"), 4);
    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\nBob\r\n");
}

TEST_F(ListOperationsTest, VesselMenuItemsComparePayCutAndBlackListEntriesExactly) {
    ctx.lists.vesselList = {"Bob"};
    // Differs from "Bob" in letter case, so the first pay cut still adds "Bob (Unknown)"; the
    // second finds that exact entry and adds and logs nothing.
    ctx.lists.payCutList = {"bob (Deserter)"};
    view(ListView::Vessel);
    ops.payCut("Bob");
    ops.payCut("Bob");
    ops.blackList("Bob");
    ops.blackList("Bob");
    ops.goldList("Bob");
    EXPECT_EQ(ctx.lists.payCutList, QStringList({"bob (Deserter)", "Bob (Unknown)"}));
    EXPECT_EQ(listFile("BlackList.txt"), "Bob (Unknown)\r\n");
    EXPECT_EQ(listFile("GoldList.txt"), "Bob\r\n");
    EXPECT_EQ(thLog(), QStringList({"- Pay Cut: Bob (Unknown)", "- Black List Add: Bob (Unknown)",
                                    "- Gold List Add: Bob"}));
    ops.plank("Bob");
    EXPECT_EQ(ctx.chatQueue.slot(2), "/plank Bob");
}

// The box matters as well as the view: the permanent black list item is enabled for the upper box
// of the black list view and not for the main one. An unknown caption gives an empty result.
TEST(ListMenu, ItemsEnabledByView) {
    using V = ListView;
    EXPECT_TRUE(ListOperations::enabled(MenuItem::Plank, V::Vessel, ListBox::Main));
    EXPECT_FALSE(ListOperations::enabled(MenuItem::Plank, V::Paycut, ListBox::Main));
    EXPECT_TRUE(ListOperations::enabled(MenuItem::PermBlackList, V::Blacklist, ListBox::Upper));
    EXPECT_FALSE(ListOperations::enabled(MenuItem::PermBlackList, V::Blacklist, ListBox::Main));
    EXPECT_FALSE(ListOperations::enabled(MenuItem::Who, V::Crews, ListBox::Main));
    EXPECT_TRUE(ListOperations::enabled(MenuItem::Remove, V::Crews, ListBox::Upper));
    EXPECT_EQ(ListOperations::menuItem("Perm. Black List"), MenuItem::PermBlackList);
    EXPECT_FALSE(ListOperations::menuItem("Keelhaul"));
}

} // namespace
