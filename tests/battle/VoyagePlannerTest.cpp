#include "ShipFixture.h"

#include "battle/VoyagePlanner.h"

#include <gtest/gtest.h>

namespace th {
namespace {

// Positions in the planner's ship list (the sea monster is not offered).
enum Ship {
    // Counts from 0 with the Kraken left out, so MerchantBrig is 2 here although its table slot is
    // 4. The order must match the table, since these values are passed straight to chooseShip().
    Sloop,
    Cutter,
    MerchantBrig,
    WarBrig,
    MerchantGalleon,
    WarFrigate,
    GrandFrigate,
    Junk,
    Dhow,
    Raft
};

// Inputs as typed, followed by the expected figures. The rum text and both arrays run in the order
// swill, grog, fine.
struct PlanCase {
    const char* what;
    Ship ship;
    const char* length;
    const char* crew;
    const char* swill;
    const char* grog;
    const char* fine;
    const char* caption;
    const char* cannonballs;
    const char* rum;
    const char* recommendedCrew;
    const char* gunners;
    std::array<const char*, 3> perProof;
    std::array<const char*, 3> total;
};

TEST(VoyagePlanner, Figures) {
    // The swill figures fit 0.09 per minute and crew member: 30 minutes with 20 crew gives 54.
    // Grog and fine fit two thirds and two fifths of that whole number, cut down, so 54 gives 36
    // and 21. The 16-minute case fits a length raised to 20, as 20 x 100 x 0.09 = 180. Cannonballs
    // move in steps too: on large-ball ships 16 and 30 minutes both need 50.
    const PlanCase cases[] = {
        {"95 minutes on a sloop",
         Sloop,
         "95",
         "1",
         "0",
         "0",
         "0",
         "Cannonballs (Small)",
         "80",
         "9/6/3",
         "4+",
         "1",
         {"0.0", "0.0", "0.0"},
         {"0", "0", "0"}},
        {"an hour alone",
         Cutter,
         "60",
         "1",
         "10",
         "10",
         "10",
         "Cannonballs (Small)",
         "50",
         "5/3/2",
         "6+",
         "1",
         {"10.0", "6.6", "4.0"},
         {"50", "30", "20"}},
        {"rum never rounds down to nothing",
         MerchantBrig,
         "5",
         "1",
         "7",
         "7",
         "7",
         "Cannonballs (Medium)",
         "20",
         "1/0/0",
         "12+",
         "1",
         {"7.0", "4.6", "2.8"},
         {"7", "0", "0"}},
        {"no crew, no rum",
         WarBrig,
         "120",
         "0",
         "9",
         "9",
         "9",
         "Cannonballs (Medium)",
         "160",
         "0/0/0",
         "15+",
         "2-3",
         {"9.0", "6.0", "3.6"},
         {"0", "0", "0"}},
        {"galleon",
         MerchantGalleon,
         "990",
         "30",
         "990",
         "990",
         "990",
         "Cannonballs (Large)",
         "1650",
         "2673/1782/1069",
         "15+",
         "1-2",
         {"990.0", "660.0", "396.0"},
         {"2646270", "1764180", "1058310"}},
        {"frigate",
         WarFrigate,
         "30",
         "20",
         "1",
         "2",
         "3",
         "Cannonballs (Large)",
         "50",
         "54/36/21",
         "35+",
         "2-4",
         {"1.0", "1.3", "1.2"},
         {"54", "72", "63"}},
        {"grand frigate",
         GrandFrigate,
         "16",
         "100",
         "0",
         "0",
         "0",
         "Cannonballs (Large)",
         "50",
         "180/120/72",
         "65+",
         "2-4",
         {"0.0", "0.0", "0.0"},
         {"0", "0", "0"}},
    };
    const ReferenceData ref = test::battleShipTable();
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        VoyagePlanner planner(ref);
        planner.chooseShip(c.ship);
        planner.setLength(c.length);
        planner.setCrew(c.crew);
        planner.setPrice(RumKind::Swill, c.swill);
        planner.setPrice(RumKind::Grog, c.grog);
        planner.setPrice(RumKind::Fine, c.fine);
        // The result is held by reference, so it is read while this planner is still alive.
        const VoyagePlan& plan = planner.calculate();
        EXPECT_EQ(plan.cannonballCaption, c.caption);
        EXPECT_EQ(plan.cannonballs, c.cannonballs);
        EXPECT_EQ(plan.rum, c.rum);
        EXPECT_EQ(plan.crew, c.recommendedCrew);
        EXPECT_EQ(plan.gunners, c.gunners);
        for (int kind = 0; kind < 3; ++kind) {
            // The expected prices fit a division by 1, 1.5 and 2.5 that is cut, not rounded, to
            // one decimal: 10 / 1.5 gives 6.6.
            EXPECT_EQ(plan.pricePerProof[kind], c.perProof[kind]) << kind;
            // Total cost is the whole rum amount times the price, so 36 grog at 2 comes to 72.
            // Where the amount is 0 the total is 0 whatever the price.
            EXPECT_EQ(plan.totalCost[kind], c.total[kind]) << kind;
        }
    }
}

TEST(VoyagePlanner, ShipsWithoutARuleKeepTheLastCrewFigures) {
    const ReferenceData ref = test::battleShipTable();
    VoyagePlanner planner(ref);
    // One planner serves the whole test and the order of ships matters: the War Brig has a rule
    // and leaves the figures that the Dhow then keeps.
    planner.chooseShip(WarBrig);
    planner.calculate();
    planner.chooseShip(Dhow); // medium balls, no rule: both figures stay
    EXPECT_EQ(planner.calculate().crew, "15+");
    EXPECT_EQ(planner.plan().gunners, "2-3");
    planner.chooseShip(Junk); // large balls: only the gunners have a default
    EXPECT_EQ(planner.calculate().crew, "15+");
    EXPECT_EQ(planner.plan().gunners, "2-4");
    planner.chooseShip(Raft); // no ball size at all
    planner.setLength("60");
    EXPECT_EQ(planner.calculate().cannonballs, "0");
    // The Raft keeps the Junk's gunners, not the War Brig's: what stays is the latest figure set.
    EXPECT_EQ(planner.plan().gunners, "2-4");
}

TEST(VoyagePlanner, InputsAreCleanedAndCapped) {
    // Non-digits are dropped, leading zeros go, an empty result becomes 0 and the rest is held to
    // the cap. The twenty-digit entry would not fit a 64-bit integer, yet it must end at the cap
    // and not wrap to some other number.
    const struct {
        const char* typed;
        int cap;
        const char* kept;
    } cases[] = {
        {"", 990, "0"},
        {"000", 990, "0"},
        {"007", 990, "7"},
        {"1a2", 990, "12"},
        {"990", 990, "990"},
        {"991", 990, "990"},
        {"99999999999999999999", 990, "990"},
        {"12", 7, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VoyagePlanner::cleanNumber(c.typed, c.cap), c.kept) << c.typed;
    }
    EXPECT_TRUE(VoyagePlanner::digitsOnly("0123"));
    EXPECT_FALSE(VoyagePlanner::digitsOnly("12a"));
}

TEST(VoyagePlanner, CrewFollowsTheShipsMaximum) {
    const ReferenceData ref = test::battleShipTable();
    VoyagePlanner planner(ref);
    // The table has eleven rows; the Kraken is the one not offered.
    EXPECT_EQ(planner.ships().size(), 10);
    planner.chooseShip(MerchantBrig);
    planner.setCrew("20");
    EXPECT_EQ(planner.crew(), "20");
    // The crew is already at the Merchant Brig's maximum of 20, so a step up changes nothing.
    planner.stepCrew(1);
    EXPECT_EQ(planner.crew(), "20");
    planner.chooseShip(Sloop);
    // Choosing a smaller ship lowers a crew that no longer fits, here from 20 to the Sloop's 7,
    // without a new call to setCrew().
    EXPECT_EQ(planner.crew(), "7");
    planner.setCrew("9");
    EXPECT_EQ(planner.crew(), "7");

    planner.setLength("985");
    // One step up from 985 lands on 990, and one step down from 5 lands on 0.
    planner.stepLength(1);
    EXPECT_EQ(planner.length(), "990");
    planner.setLength("5");
    planner.stepLength(-1);
    EXPECT_EQ(planner.length(), "0");
    planner.setPrice(RumKind::Fine, "5000");
    EXPECT_EQ(planner.price(RumKind::Fine), "990");
}

// The next pirate's planner starts from nothing, not from the previous pirate's voyage.
TEST(VoyagePlanner, ANewPirateStartsFromZero) {
    const ReferenceData ref = test::battleShipTable();
    VoyagePlanner planner(ref);
    // Each input gets a value other than its starting one, so a field that resetInputs() forgets
    // would show up below.
    planner.chooseShip(WarBrig);
    planner.setLength("120");
    planner.setCrew("12");
    planner.setPrice(RumKind::Swill, "3");
    planner.setPrice(RumKind::Grog, "4");
    planner.setPrice(RumKind::Fine, "5");
    planner.resetInputs();
    // Index 0 is the Sloop, the first ship in the list.
    EXPECT_EQ(planner.shipIndex(), 0);
    EXPECT_EQ(QStringList({planner.length(), planner.crew(), planner.price(RumKind::Swill),
                           planner.price(RumKind::Grog), planner.price(RumKind::Fine)}),
              QStringList({"0", "0", "0", "0", "0"}));
}

// The window draws from the planner's notices: every input change, the new pirate's reset among
// them, tells the inputs as cleaned; each calculation tells the plan.
TEST(VoyagePlanner, EveryChangeIsTold) {
    const ReferenceData ref = test::battleShipTable();
    VoyagePlanner planner(ref);
    QStringList told;
    QObject::connect(&planner, &VoyagePlanner::inputsChanged,
                     [&] { told << planner.length() + '/' + planner.crew(); });
    QObject::connect(&planner, &VoyagePlanner::planChanged,
                     [&] { told << "plan " + planner.plan().rum; });
    planner.chooseShip(WarBrig);
    planner.setLength("12x0");
    planner.stepLength(1);
    planner.setCrew("12");
    planner.stepCrew(-1);
    planner.setPrice(RumKind::Swill, "3");
    planner.calculate();
    planner.resetInputs();
    EXPECT_EQ(told, (QStringList{"0/0", "120/0", "130/0", "130/12", "130/11", "130/11",
                                 "plan " + planner.plan().rum, "0/0"}));
}

} // namespace
} // namespace th
