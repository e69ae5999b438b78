/*
 * Checks how a pirate's record is shown and edited: a setter tidies what was typed, stores it in
 * the table and, for several fields, hands back the text to show. Most tests put a record in the
 * table, make it the pirate shown, call the details and read the record back. Which pirate is
 * shown is kept in an object shared with the crew window, so a choice made on either side reaches
 * both. Showing a pirate also settles his black list count and marks the drawing as up to date, so
 * the order of calls matters in the tests of those two.
 */
#include "RecordsFixture.h"

#include "RefusalText.h"
#include "records/PirateDetails.h"
#include "web/CrewDialogue.h"
#include "web/CrewRoster.h"

using namespace th;
using namespace th::test;

namespace {

class PirateDetailsTest : public RecordsFixture {
protected:
    PirateDetailsTest() { ctx.ownCrew.name = QStringLiteral("Bob's Raiders"); }

    // The record of the pirate shown, as the table holds it.
    PirateRecord current() const { return details.record().value_or(PirateRecord{}); }
    void makeCurrent(PirateRecord r) {
        // The key is built from ocean and name, as in Emerald-Bob, after the test has made its
        // changes to the record.
        r.oceanName = pirateKey(r.ocean, r.name);
        // A failed ASSERT leaves only this helper; the calling test would go on without its
        // pirate.
        ASSERT_TRUE(table->create(r));
        ASSERT_TRUE(details.showPirate(r.ocean, r.name));
    }

    CrewFlagPicks picks;
    // Declared after the picks because it is built with them; the table and the shared choice of
    // pirate come from the fixture's base.
    PirateDetails details{ctx, *table, picks, shown};
};

PirateRecord bob() {
    return PirateRecord::make(QStringLiteral("Emerald"), QStringLiteral("Bob"));
}

} // namespace

TEST_F(PirateDetailsTest, OffencesExplainTheBlackListCount) {
    PirateRecord r = bob();
    r.planks = 2;
    r.desertions = 1;
    r.blackLists = 1;
    makeCurrent(r);
    // This local hides the fixture's member of the same name for the rest of the test.
    auto shown = details.show();
    ASSERT_TRUE(shown);
    // The stored 1 is less than the 2 planks and 1 desertion it has to cover, so showing the
    // pirate raises it to 3 in the table and leaves no unknown part.
    EXPECT_EQ(current().blackLists, 3);
    EXPECT_EQ(shown->unknownOffences, 0);

    // Only the digits typed count, without leading zeros, and nothing usable is 0. The black lists
    // are the known 2 + 1 plus that number, so "a1b0" gives 3 + 10 = 13.
    const struct {
        const char* typed;
        const char* kept;
        int blackLists;
    } unknowns[] = {{"a1b0", "10", 13}, {"007", "7", 10}, {"", "0", 3}, {"x", "0", 3}};
    for (const auto& u : unknowns) {
        EXPECT_EQ(details.setUnknown(u.typed), u.kept) << u.typed;
        EXPECT_EQ(current().blackLists, u.blackLists) << u.typed;
    }
    details.setUnknown("4");
    EXPECT_EQ(details.setPlanks(""), "0");
    EXPECT_EQ(current().planks, 0);
    // The unknown 4 stays as it is while the other counts change: 0 planks + 1 desertion + 4 = 5,
    // and with 3 desertions 0 + 3 + 4 = 7.
    EXPECT_EQ(current().blackLists, 5);
    details.setDesertions("3");
    EXPECT_EQ(current().blackLists, 7);
    // Shown again, the unknown part is what the stored counts leave.
    EXPECT_EQ(details.show()->unknownOffences, 4);
}

TEST_F(PirateDetailsTest, PickersStoreTheirChoices) {
    makeCurrent(bob());
    const struct {
        int picker;
        int PirateRecord::*field;
    } pickers[] = {
        {0, &PirateRecord::bNav},  {1, &PirateRecord::guns},  {2, &PirateRecord::navi},
        {3, &PirateRecord::sails}, {4, &PirateRecord::rig},   {5, &PirateRecord::carp},
        {6, &PirateRecord::bilge}, {7, &PirateRecord::sword}, {8, &PirateRecord::rumble}};
    for (const auto& p : pickers) {
        // Each picker gets a different value, so a rating stored in the wrong field would be
        // noticed.
        details.setRating(p.picker, p.picker + 1);
        EXPECT_EQ(current().*(p.field), p.picker + 1)
            << PirateDetails::ratingLabels()[p.picker].toStdString();
    }
    details.setRating(3, 2); // "Sails :" "Proficient"
    EXPECT_EQ(current().sails, 2);

    // The rank is passed as its position in the list of ranks, but stored as its text.
    details.setRank(int(PirateDetails::ranks().indexOf("Fleet Officer")));
    EXPECT_EQ(current().rank, "Fleet Officer");
    details.setNotes("Fine gunner");
    details.setShips("Sloop");
    details.setJobTotal("12");
    details.setLastOffence("24/01/05");
    EXPECT_EQ(current().notes, "Fine gunner");
    EXPECT_EQ(current().ships, "Sloop");
    EXPECT_EQ(current().jobTotal, 12);
    EXPECT_EQ(current().lastOffence, "24/01/05");
}

TEST_F(PirateDetailsTest, ARankOutsideTheListShowsUnknownExceptRightAfterOpening) {
    PirateRecord r = bob();
    r.rank = "Admiral";
    r.crew.clear();
    makeCurrent(r);
    // The flag marks the opening: a rank not in the list then gives -1, no entry at all. A later
    // show gives 0, the first entry.
    EXPECT_EQ(details.show(true)->rank, -1);
    EXPECT_EQ(details.show()->rank, 0);
    EXPECT_EQ(details.show()->crew, "Unknown");
}

TEST_F(PirateDetailsTest, CrewsRememberTheirFlagsAndTheOwnCrewRosterFollows) {
    PirateRecord r = bob();
    // The rank is set beforehand because it decides which roster Bob joins further down.
    r.rank = "Officer";
    makeCurrent(r);
    EXPECT_EQ(details.leaveCrew("Sea Wolves", "Unknown"), "Sea Wolves");
    EXPECT_EQ(details.flagOf("Sea Wolves"), "Unknown");
    // The same crew given again with another flag replaces the flag remembered for it.
    details.leaveCrew("Sea Wolves", "Grey Fleet");
    EXPECT_EQ(details.flagOf("Sea Wolves"), "Grey Fleet");
    // The arguments are the other way round from leaveCrew: the flag comes first, then the crew.
    // An emptied flag is stored as "Unknown".
    EXPECT_EQ(details.leaveFlag("", "Sea Wolves"), "Unknown");
    EXPECT_EQ(current().flag, "Unknown");
    details.leaveFlag("Red Banner", "Ash Crew");
    EXPECT_EQ(details.flagOf("Ash Crew"), "Red Banner");
    EXPECT_EQ(details.crewItems(), QStringList({"Ash Crew", "Sea Wolves", "Unknown"}));
    // Grey Fleet is still offered although the pirate's own flag was emptied in between.
    EXPECT_EQ(details.flagItems(), QStringList({"Grey Fleet", "Red Banner", "Unknown"}));
    // A crew that was never entered has no flag at all, which differs from the remembered
    // "Unknown".
    EXPECT_FALSE(details.flagOf("Nobody"));

    // Joining the own crew puts Bob in the roster of his rank; leaving takes him out.
    details.leaveCrew("Bob's Raiders", "");
    // Roster 3 is the one for Officers. The crew name matches the own crew's name set in the
    // fixture's constructor.
    EXPECT_EQ(ctx.ownCrew.rankRosters[3], QStringList{"Bob"});
    // A crew of blanks counts as none and becomes "Unknown", which is also what takes Bob out of
    // the roster.
    EXPECT_EQ(details.leaveCrew("  ", ""), "Unknown");
    EXPECT_EQ(current().crew, "Unknown");
    EXPECT_TRUE(ctx.ownCrew.rankRosters[3].isEmpty());
}

TEST_F(PirateDetailsTest, FindAndNewPirateCheckTheName) {
    makeCurrent(bob());
    // The cases run in order on one table that starts with Bob. The name is rewritten with one
    // capital in front and the rest small, even when the call is refused: "mc cain" comes back as
    // "Mc cain" and is still turned down for its blank. An empty message means success.
    const struct {
        bool create;
        const char* typed;
        const char* name;
        const char* message;
    } cases[] = {
        {false, "bOB", "Bob", ""},
        {false, "ann", "Ann", "There is no pirate in your database under this name and ocean."},
        {true, "BOB", "Bob", "A pirate by this name and ocean already exists in your database."},
        {true, "mc cain", "Mc cain",
         "This pirate name is illegal. Please enter a single name using only letters."},
        {true, "McCain", "Mccain", ""},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, since the call changes the name in place.
        QString name = c.typed;
        const QString message = refusalText(c.create ? details.newPirate(name, "Emerald")
                                                     : details.findPirate(name, "Emerald"));
        EXPECT_EQ(name, c.name) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        if (QString(c.message).isEmpty()) {
            EXPECT_EQ(current().name, c.name) << c.typed;
        }
    }
    EXPECT_EQ(current().oceanName, "Emerald-Mccain");
    EXPECT_EQ(current().rank, PirateRecord{}.rank);
}

// The monitor creates, finds and changes other pirates while the window shows one: only a change
// of the pirate shown asks for drawing again, so nothing being typed is lost.
// The window draws the pirate again from the details' notice: each pirate set, found or made is
// told once; a look-up that finds nobody and an edit of the pirate shown tell nothing.
TEST_F(PirateDetailsTest, EveryPirateShownIsTold) {
    ASSERT_TRUE(table->create(bob()));
    QStringList told;
    // The record is read while the notice is being sent, so the details must have moved to the new
    // pirate before they tell of him.
    QObject::connect(&details, &PirateDetails::pirateChanged,
                     [&] { told << details.record().value_or(PirateRecord{}).name; });
    shown.show("Emerald", "Zegelstein"); // no record yet: shown once he has one
    QString typed = "bob";
    EXPECT_EQ(refusalText(details.findPirate(typed, "Emerald")), "");
    typed = "Nobody";
    EXPECT_NE(refusalText(details.findPirate(typed, "Emerald")), "");
    details.setNotes("Fine gunner");
    typed = "Cid";
    EXPECT_EQ(refusalText(details.newPirate(typed, "Emerald")), "");
    // The empty first entry is Zegelstein, who is shown without a record and so reads as a blank
    // one.
    EXPECT_EQ(told, (QStringList{"", "Bob", "Cid"}));
}

TEST_F(PirateDetailsTest, OnlyAChangeOfTheRecordShownNeedsDrawing) {
    EXPECT_TRUE(details.showsLatest()); // nothing shown
    makeCurrent(bob());
    // Making Bob the pirate shown is not drawing him; show() is what marks him as drawn.
    EXPECT_FALSE(details.showsLatest());
    details.show();
    EXPECT_TRUE(details.showsLatest());

    PirateRecord ann = PirateRecord::make(QStringLiteral("Emerald"), QStringLiteral("Ann"));
    ASSERT_TRUE(table->create(ann));
    ++ann.jobTotal;
    ASSERT_TRUE(table->update(ann.oceanName, ann));
    // A look-up of another pirate must leave the drawn state alone, just as creating and updating
    // one does.
    ASSERT_TRUE(table->find(QStringLiteral("Emerald"), QStringLiteral("Ann")));
    EXPECT_TRUE(details.showsLatest());
    EXPECT_EQ(current().name, "Bob");

    // A copy, so the table learns of the new count only through the update, past the details' own
    // setters.
    PirateRecord counted = current();
    ++counted.jobTotal;
    ASSERT_TRUE(table->update(counted.oceanName, counted));
    EXPECT_FALSE(details.showsLatest());
}

// An emptied count is 0, shown and stored, whichever count it is.
TEST_F(PirateDetailsTest, AnEmptiedCountIsZero) {
    PirateRecord r = bob();
    r.jobTotal = 4;
    r.planks = 2;
    r.blackLists = 2;
    makeCurrent(r);
    // The 2 black lists are covered by the 2 planks, so no unknown part is left and emptying the
    // planks brings the black lists down to 0.
    details.show();
    EXPECT_EQ(details.setJobTotal(""), "0");
    EXPECT_EQ(details.setPlanks(""), "0");
    EXPECT_EQ(current().jobTotal, 0);
    EXPECT_EQ(current().planks, 0);
    EXPECT_EQ(current().blackLists, 0);
}

// The details window and the crew window's member panel show one pirate: each follows what the
// other is asked to show, the crew window's opening shows the user's own record, and a name
// without a record moves neither.
TEST_F(PirateDetailsTest, TheDetailsAndTheCrewMemberPanelShowThePirateEitherWasAskedFor) {
    for (const char* name : {"Zegelstein", "Ann", "Bob"}) {
        ASSERT_TRUE(table->create(PirateRecord::make("Emerald", name)));
    }
    // The same name on a second ocean, so that a look-up which ignored the ocean could land on the
    // wrong Bob.
    ASSERT_TRUE(table->create(PirateRecord::make("Meridian", "Bob")));
    CrewRoster roster{ctx, *table, web};
    // Given the same shared choice of pirate as the details; that is the one link between the two
    // windows here.
    CrewDialogue crew{ctx, *table, roster, shown, {}};
    // Gives one key when both sides agree and the two keys joined by a slash when they differ, so
    // a failure shows where each one stands.
    const auto both = [&] {
        const PirateRecord inDetails = details.record().value_or(PirateRecord{});
        const PirateRecord inPanel = crew.member().value_or(PirateRecord{});
        return inDetails.oceanName == inPanel.oceanName
                   ? inDetails.oceanName
                   : inDetails.oceanName + " / " + inPanel.oceanName;
    };

    ASSERT_TRUE(details.showPirate("Emerald", "Bob"));
    EXPECT_EQ(both(), "Emerald-Bob");
    crew.open();
    EXPECT_EQ(both(), "Emerald-Zegelstein");
    crew.selectMember("Ann");
    EXPECT_EQ(both(), "Emerald-Ann");
    // Nobody has no record, so both sides stay on Ann.
    crew.selectMember("Nobody");
    EXPECT_EQ(both(), "Emerald-Ann");
    QString name = "bob";
    // The ocean asked for decides: both sides move from Emerald to the Bob of Meridian.
    EXPECT_TRUE(details.findPirate(name, "Meridian"));
    EXPECT_EQ(both(), "Meridian-Bob");
    name = "nobody";
    EXPECT_FALSE(details.findPirate(name, "Emerald"));
    EXPECT_EQ(both(), "Meridian-Bob");
    name = "cid";
    // A pirate just made is shown at once, in the crew window's panel as well.
    EXPECT_TRUE(details.newPirate(name, "Emerald"));
    EXPECT_EQ(both(), "Emerald-Cid");
}
