/*
 * Checks what the answers given on a panel do to the lists, the boarding permits and the pillage
 * totals, and which services they ask for. A panel is named by a code such as "BlackListClear",
 * and its ticked boxes come as bools in a fixed order. The services are replaced by a double that
 * notes each call in order, so a test sees both what was requested and what was left out.
 */
#include "crew/PanelActions.h"

#include "crew/ListFiles.h"

#include "CrewFixture.h"
#include "booty/PillageState.h"

using namespace th;

namespace {

class RecordingServices final : public PanelServices {
public:
    explicit RecordingServices(Context& ctx) : ctx(ctx) {}
    void clearPillageTable() override { calls << "clearPillageTable"; }
    void refreshCrew() override { calls << "refreshCrew"; }
    void openCrewRoster() override { calls << "openCrewRoster"; }
    // Besides noting the call, it sets the view in the context, so code that reads the view
    // afterwards finds the one it asked for.
    void selectView(ListView view) override {
        calls << QStringLiteral("selectView %1").arg(int(view));
        ctx.lists.listView = view;
    }
    void returnToSignIn() override { calls << "returnToSignIn"; }
    Context& ctx;
    QStringList calls;
};

class PanelActionsTest : public test::CrewFixture {
protected:
    void SetUp() override {
        listfiles::load(ctx, *table);
        ctx.lists.vesselList = {"Ann", "Bob"};
        // The icon codes must match the vessel list entry for entry, each beginning with the
        // pirate's name.
        ctx.lists.iconCodeList = {"Ann" + QString(40, 'X'), "Bob" + QString(40, 'X')};
        // Zed is permitted but not aboard, which lets a test tell replacing the permits from
        // adding to them.
        ctx.boarding.permittedList = ">Zed>";
    }
    // Declared before the actions, since members are built in this order and the actions are
    // handed a reference to it.
    RecordingServices services{ctx};
    PanelActions actions{ctx, *table, prompts, services};
};

// The first answer replaces the permits with the vessel list, so Zed goes. The second keeps them
// and appends those missing: Bob is already there, so only ">Ann>" is added.
TEST_F(PanelActionsTest, WipeAndKeepPermitTheVesselList) {
    EXPECT_TRUE(actions.first("PTBOn", {}));
    EXPECT_EQ(ctx.boarding.permittedList, ">Ann>>Bob>");
    ctx.boarding.permittedList = ">Zed>>Bob>";
    actions.second("PTBOn");
    EXPECT_EQ(ctx.boarding.permittedList, ">Zed>>Bob>>Ann>");
}

TEST_F(PanelActionsTest, ClearingOnlyThePermanentBlackList) {
    ctx.lists.blackList = {"Bob (Plank)"};
    // Bob is saved first, so a wrongly cleared black list would show in its file. The second tick
    // stands for the permanent list, whose header survives the clearing.
    listfiles::save(ctx, StoredList::Black);
    ctx.lists.permBlackList << "Zed";
    actions.first("BlackListClear", {false, true});
    EXPECT_EQ(listFile("BlackList.txt"), "Bob (Plank)\r\n");
    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\n");
}

// The list is never left empty: the player's own pirate is added again at once, with a matching
// icon code and a log line of its own.
TEST_F(PanelActionsTest, ClearingTheCrewListPutsThePirateBackAboard) {
    ctx.lists.listView = ListView::Goldlist;
    actions.first("CrewClear", {});
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Zegelstein"}));
    EXPECT_EQ(ctx.lists.iconCodeList.size(), 1);
    EXPECT_TRUE(ctx.lists.goldList.isEmpty());
    EXPECT_TRUE(ctx.boarding.permittedList.isEmpty());
    EXPECT_EQ(thLog(), QStringList({"- Crew List Cleared", "- Crew Add: Zegelstein"}));
}

TEST_F(PanelActionsTest, ANewShipClearsAsTicked) {
    const QString vesselView = QStringLiteral("selectView %1").arg(int(ListView::Vessel));
    ctx.lists.listView = ListView::Crews;
    ctx.lists.payCutList = {"Bob (Deserter)"};
    ctx.pillage.victories = 3;
    ctx.pillage.battles = 4;
    // With only the middle box ticked the victories go back to 0, while the crew and the pay cuts
    // stay. Zegelstein joins the vessel list either way.
    actions.first("NewShip", {false, true, false});
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob", "Zegelstein"}));
    EXPECT_EQ(ctx.lists.payCutList, QStringList({"Bob (Deserter)"}));
    EXPECT_EQ(ctx.pillage.victories, 0);
    EXPECT_FALSE(ctx.boarding.recordOffences);
    // The window shows the vessel list through the view selection, in its own colours.
    EXPECT_EQ(services.calls, QStringList({vesselView}));
    services.calls.clear();

    actions.first("NewShip", {true, true, true});
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Zegelstein"}));
    EXPECT_TRUE(ctx.lists.payCutList.isEmpty());
    EXPECT_TRUE(ctx.boarding.recordOffences);
    EXPECT_EQ(services.calls, QStringList({vesselView, "clearPillageTable"}));
    EXPECT_TRUE(thLog().contains("- Vessel Crew Reset"));
}

TEST_F(PanelActionsTest, BootyClearResetsTheTickedTotals) {
    PillageState& p = ctx.pillage;
    p.chest = 500;
    p.myPay = 200;
    p.victories = 2;
    p.battles = 3;
    actions.first("BootyClear", {true, false});
    EXPECT_EQ(p.chest + p.myPay, 0);
    EXPECT_EQ(p.victories, 2);
}

// The return value tells whether the panel may close: false here, where "PTBOn" gives true.
TEST_F(PanelActionsTest, TheCrewRefreshKeepsThePanelUpWhileItRuns) {
    EXPECT_FALSE(actions.first("CrewReload", {}));
    EXPECT_EQ(services.calls, QStringList({"refreshCrew"}));
}

// Saving and returning to the sign-in do not depend on the ticks. The report line does, and is
// left out when nothing was reset.
TEST_F(PanelActionsTest, ProceedWithNothingTickedStillSavesAndReturns) {
    ctx.lists.goldList = {"Bob"};
    actions.proceed({false, false, false, false});
    EXPECT_TRUE(ctx.channels.lines("SpeakLog").isEmpty());
    EXPECT_EQ(listFile("GoldList.txt"), "Bob\r\n");
    EXPECT_EQ(services.calls, QStringList({"returnToSignIn"}));
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Ann", "Bob"}));
}

TEST_F(PanelActionsTest, ProceedReportsWhatWasReset) {
    ctx.lists.payCutList = {"Bob (Deserter)"};
    actions.proceed({true, true, false, false});
    // The report names the ticked parts in one line, each followed by a full stop.
    EXPECT_EQ(ctx.channels.lines("SpeakLog"), QStringList({"- Data Reset ( Vessel. Pay Cuts. )"}));
    EXPECT_EQ(ctx.lists.vesselList, QStringList({"Zegelstein"}));
    EXPECT_TRUE(ctx.lists.payCutList.isEmpty());
}

} // namespace
