/*
 * Checks how the game client's growing log becomes the vessel's state, and the line rules
 * underneath. The fixture writes numbered lines of a recorded log into a temporary game folder; a
 * watch() call then reads what is new, updates ctx.vessel and tells a recording view and prompter,
 * which the tests compare. Steps build on the state that earlier ones left, so the order of append
 * and watch calls matters. The ClientLogRules tests at the end need no files and hand single lines
 * to the parsing functions.
 */
#include "TempFolder.h"
#include "core/OptionEntries.h"

#include "FakeClock.h"
#include "RecordingPrompter.h"
#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/TextFile.h"
#include "crew/ClientLogRules.h"
#include "crew/ClientLogWatch.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace th {
namespace {

// Stores what the watch reports, in order, so tests can compare whole lists and counts. It asks
// the prompter whether a question is up, so both have to be given to the same watch.
class RecordingView final : public ClientLogView {
public:
    explicit RecordingView(const test::RecordingPrompter& prompter) : prompter_(prompter) {}
    bool confirmationShown() const override { return !prompter_.showing.isEmpty(); }
    void shipSelected(const QString& type) override { selected.append(type); }
    void vesselCrewNamed(const QString& crew) override { crews.append(crew); }
    void showVesselState(bool changed) override {
        ++shown;
        stateChanges += changed ? 1 : 0;
    }

    QStringList selected;
    QStringList crews;
    int shown = 0;
    int stateChanges = 0;

private:
    const test::RecordingPrompter& prompter_;
};

// Column 0 is the ship type handed back, column 1 the class code looked for in the log's text. The
// rows after these three keep their default values.
ReferenceData shipTable() {
    ReferenceData ref;
    const char* ships[][2] = {{"Sloop", "Sloop"}, {"Cutter", "Cutter"}, {"War Brig", "War Brig"}};
    for (int i = 0; i < 3; ++i) {
        ref.ships[i][0] = QString::fromLatin1(ships[i][0]);
        ref.ships[i][1] = QString::fromLatin1(ships[i][1]);
    }
    return ref;
}

class ClientLogWatchTest : public ::testing::Test {
protected:
    // The watch member is already built when this body sets the folder, so the watch has to look
    // the folder up in ctx when it is called. Auto plank starts on so that a test can see it go
    // off, and a vessel of the crew named here leaves vesselCrewName empty.
    ClientLogWatchTest() {
        ctx.logs.yohohoFolder = game.path();
        ctx.reference = shipTable();
        ctx.ownCrew.name = QStringLiteral("Blue Mollusks");
        ctx.options.pillage.set(pillageoption::autoPlank, true);
        fixture = *textfile::readLines(QStringLiteral(TALLYHAND_TEST_DATA) +
                                       QStringLiteral("/clientlog/yohoho_1704567600.log"));
    }

    // Appends fixture lines [from, to) (1-based) as the client would write them.
    void append(int from, int to, const QString& name = QStringLiteral("yohoho_1704567600.log")) {
        QFile file(game.file(name));
        ASSERT_TRUE(file.open(QIODevice::Append));
        for (int i = from; i < to; ++i) {
            file.write(fixture[i - 1].toLatin1() + "\r\n");
        }
    }

    // Creates the file if it is missing and changes no content. Call it after append on the same
    // file, as writing sets the time to now.
    void touch(const QString& name, const QDateTime& when) {
        QFile file(game.file(name));
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // Members are built from top to bottom: ctx, view and watch take references to ones above
    // them, so none may move above what it uses.
    test::TempFolder program;
    test::TempFolder game;
    test::FakeClock clock;
    PillageState pillageState;
    Context ctx{ProgramFolder(program.path()), clock, pillageState};
    test::RecordingPrompter prompter;
    RecordingView view{prompter};
    ClientLogWatch watch{ctx, view, prompter};
    QStringList fixture;
};

TEST_F(ClientLogWatchTest, ReplaysTheClientsLogAsItGrows) {
    struct Step {
        int upTo; // fixture lines written so far
        const char* state;
        bool atlantis;
        bool escapeFirst;
    };
    const Step steps[] = {
        {6, "sailing", false, true},   // on a duty puzzle
        {7, "sailing", false, true},   // bee lining
        {8, "inbattle", false, true},  // skirmish
        {9, "grappled", false, true},  // sword fight
        {11, "onland", false, false},  // skirmish did finish, puzzle popped
        {12, "sailing", false, false}, // sailing mode
        {13, "inbattle", true, false}, // an Atlantis monster
        {14, "inbattle", true, false}, // the vessel scene does not end it
        {15, "onland", false, false},  // skirmish did shutdown
    };

    append(1, 3);
    watch.restart();
    // A first showing fills in the vessel without telling the view: name, type and state are set,
    // yet nothing is selected and shown stays 0.
    watch.watch(/*firstShowing=*/true);
    EXPECT_EQ(ctx.vessel.state, "onland");
    EXPECT_EQ(ctx.vessel.lastShipName, "Cheap Mako");
    EXPECT_EQ(ctx.vessel.shipType, "Sloop");
    EXPECT_TRUE(ctx.vessel.vesselCrewName.isEmpty()); // our own crew's vessel
    EXPECT_TRUE(prompter.codes().isEmpty());
    EXPECT_TRUE(view.selected.isEmpty());
    EXPECT_EQ(view.shown, 0);

    int from = 3;
    for (const Step& step : steps) {
        SCOPED_TRACE(fixture[step.upTo - 2].toStdString());
        append(from, step.upTo);
        from = step.upTo;
        // The view's count runs on over all steps, so the difference is compared: going from
        // sailing to sailing adds 0, from sailing to inbattle adds 1.
        const QString before = ctx.vessel.state;
        const int changes = view.stateChanges;
        watch.watch();
        EXPECT_EQ(ctx.vessel.state, step.state);
        EXPECT_EQ(ctx.vessel.atlantis, step.atlantis);
        EXPECT_EQ(ctx.chatQueue.escapeFirst, step.escapeFirst);
        EXPECT_EQ(view.stateChanges - changes, before != step.state ? 1 : 0);
    }
    EXPECT_TRUE(prompter.codes().isEmpty());
    EXPECT_TRUE(ctx.options.pillage[pillageoption::autoPlank]);

    append(15, 16); // another crew's war brig
    watch.watch();
    EXPECT_EQ(prompter.codes(), QStringList{"NewShip"});
    EXPECT_FALSE(ctx.options.pillage[pillageoption::autoPlank]); // off before the question
    EXPECT_EQ(ctx.vessel.lastShipName, "Mean Shad");
    EXPECT_EQ(ctx.vessel.vesselCrewName, "Salty Dogs");
    EXPECT_EQ(view.crews, QStringList{"Salty Dogs"});
    EXPECT_EQ(ctx.vessel.shipType, "War Brig");
    EXPECT_EQ(view.selected, QStringList{"War Brig"});

    append(16, 17); // the question is still up: no second prompt
    watch.watch();
    EXPECT_EQ(prompter.codes().size(), 1);
    // The name and the ship type still follow the log while the question waits; only the prompt is
    // held back.
    EXPECT_EQ(ctx.vessel.lastShipName, "Fickle Eel");
    EXPECT_EQ(view.selected, (QStringList{"War Brig", "Cutter"}));

    watch.watch(); // nothing new: nothing read twice
    EXPECT_EQ(view.selected.size(), 2);
}

TEST_F(ClientLogWatchTest, FollowsTheNewestLogOfEitherName) {
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    // Newer than every other file in this test, but its name does not fit, so it must not be
    // followed.
    touch("other.log", base.addSecs(900));
    append(1, 3, "Yohoho.log");
    touch("Yohoho.log", base);
    append(3, 4, "yohoho_200.log");
    touch("yohoho_200.log", base.addSecs(60));

    watch.watch();
    EXPECT_EQ(watch.currentLog(), "yohoho_200.log");
    EXPECT_EQ(ctx.vessel.state, "sailing");
    EXPECT_TRUE(ctx.vessel.lastShipName.isEmpty()); // the older log was not read

    // The followed log grows and gets newer than the old one: it is simply read on.
    append(7, 8, "yohoho_200.log");
    touch("yohoho_200.log", base.addSecs(120));
    watch.watch();
    EXPECT_EQ(watch.currentLog(), "yohoho_200.log");
    EXPECT_EQ(ctx.vessel.state, "inbattle");

    // A new log, written later than the followed one was when chosen, is read from its start.
    append(1, 3, "yohoho_300.log");
    touch("yohoho_300.log", base.addSecs(180));
    watch.watch();
    EXPECT_EQ(watch.currentLog(), "yohoho_300.log");
    EXPECT_EQ(ctx.vessel.state, "onland");
    EXPECT_EQ(ctx.vessel.lastShipName, "Cheap Mako");
}

// Sixty characters without a line end must be left unread until the rest completes the line. The
// single prompt at the end shows that the line was acted on once.
TEST_F(ClientLogWatchTest, UnfinishedLineWaitsForItsEnd) {
    const QByteArray line = fixture[14].toLatin1();
    game.write("yohoho_1.log", line.left(60));
    watch.watch();
    EXPECT_TRUE(ctx.vessel.lastShipName.isEmpty());
    QFile file(game.file("yohoho_1.log"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(line.mid(60) + "\n");
    // Closing flushes the buffered bytes; the file object is still in scope, so without it watch()
    // might not see them.
    file.close();
    watch.watch();
    EXPECT_EQ(ctx.vessel.lastShipName, "Mean Shad");
    EXPECT_EQ(prompter.codes().size(), 1);
}

TEST_F(ClientLogWatchTest, DoesNothingWithoutAFolderOrALog) {
    ctx.logs.yohohoFolder = QStringLiteral("not found");
    watch.watch();
    ctx.logs.yohohoFolder = game.path();
    watch.watch();
    EXPECT_EQ(watch.currentLog(), "none");
    EXPECT_EQ(view.shown, 0);

    append(1, 3);
    watch.watch();
    QFile::remove(game.file("yohoho_1704567600.log"));
    // Set to something the log's two lines would not give, so that reading them a second time
    // would show.
    ctx.vessel.state = QStringLiteral("sailing");
    watch.watch();
    EXPECT_EQ(ctx.vessel.state, "sailing");
    EXPECT_EQ(view.shown, 1);
}

struct RuleCase {
    const char* line;
    const char* stateBefore;
    bool atlantisBefore;
    const char* state;
    bool atlantis;
};

// Each case starts from a fresh vessel, since the result depends on the state before: the boxing
// line turns pursuit into grappled, while the sword line leaves onland as it is. The Atlantis flag
// survives the duty puzzle line in battle, but not a line without any match during a pursuit. The
// last case has the first one's scene line in lower case and changes nothing, so matching minds
// case.
TEST(ClientLogRules, LaterRulesWin) {
    const RuleCase cases[] = {
        {"Setting place view com.threerings.yohoho.client.YoScenePanel", "inbattle", false,
         "onland", false},
        {"Setting place view com.threerings.yohoho.frontage.port.client.PortPanel", "sailing",
         false, "onland", false},
        {"Setting playing mode com.threerings.yohoho.roister.client.PlayingMode", "grappled", false,
         "onland", false},
        {"Setting place view com.threerings.yohoho.puzzle.sword.SwordPanel", "onland", false,
         "onland", false},
        {"Setting place view com.threerings.yohoho.puzzle.boxing.client.BoxingPanel", "pursuit",
         false, "grappled", false},
        {"Setting place view com.threerings.yohoho.puzzle.duty.sail", "inbattle", true, "inbattle",
         true},
        {"Setting playing mode com.threerings.yohoho.sea.client.SailingMode", "inbattle", true,
         "sailing", false},
        {"yohoho.sea.skirmish: Skirmish did finish.", "grappled", true, "onland", false},
        {"A wild Archelon appears", "onland", false, "inbattle", true},
        {"Triketos while grappled", "grappled", true, "inbattle", true},
        {"nothing to see", "pursuit", true, "pursuit", false},
        {"setting place view com.threerings.yohoho.client.yoscenepanel", "sailing", false,
         "sailing", false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.line);
        VesselStatus vessel;
        vessel.state = QString::fromLatin1(c.stateBefore);
        vessel.atlantis = c.atlantisBefore;
        bool escape = false;
        applyClientLogLine(QString::fromLatin1(c.line), vessel, escape);
        EXPECT_EQ(vessel.state, c.state);
        EXPECT_EQ(vessel.atlantis, c.atlantis);
    }
}

TEST(ClientLogRules, VesselLineParts) {
    const struct {
        const char* line;
        const char* name;
        const char* crew;
        const char* vesselClass;
    } cases[] = {
        {"x Got vessel object: 5120 Mean Shad (oid 5120, Salty Dogs, War Brig) y", "Mean Shad",
         "Salty Dogs", "War Brig"},
        {"Got vessel object: 5120 Mean Shad", "Mean Sha", "", ""},
        {"Got vessel object: 5120 Mean Shad (oid, Salty Dogs", "Mean Shad", "Salty Dogs", ""},
        {"Got vessel object: 5120 Mean Shad (oid, Salty Dogs, War Brig", "Mean Shad", "Salty Dogs",
         "War Brig"},
        {"Got vessel object", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<VesselLine> v = parseVesselLine(QString::fromLatin1(c.line));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->name, c.name);
        EXPECT_EQ(v->crew, c.crew);
        EXPECT_EQ(v->vesselClass, c.vesselClass);
    }
    // The whole marker is needed for a result; the marker alone still gives one, with three empty
    // parts.
    EXPECT_FALSE(parseVesselLine("Got vessel"));
}

// "War Brig heavy" fits both the code "War Brig" in row 2 and "War" in row 5, and the later row
// wins. The third argument is the type kept when nothing matches, as for "Longship" or an empty
// class. An empty code has to be skipped: every text contains the empty string, so row 6 would
// otherwise win each time.
TEST(ClientLogRules, ClassPicksTheLastMatchingShip) {
    ReferenceData ref = shipTable();
    ref.ships[5][0] = QStringLiteral("Brig of War");
    ref.ships[5][1] = QStringLiteral("War");
    ref.ships[6][0] = QStringLiteral("Nameless code"); // no class code: matches nothing
    EXPECT_EQ(shipTypeForClass(ref, "War Brig heavy", "Sloop"), "Brig of War");
    EXPECT_EQ(shipTypeForClass(ref, "Cutter", "Sloop"), "Cutter");
    EXPECT_EQ(shipTypeForClass(ref, "Longship", "Cutter"), "Cutter");
    EXPECT_EQ(shipTypeForClass(ref, "", "Cutter"), "Cutter");
}

} // namespace
} // namespace th
