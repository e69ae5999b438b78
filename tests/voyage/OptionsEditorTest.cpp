/*
 * Checks that edits made through OptionsEditor, and one switch set from outside it, change the
 * option store and are announced on the context's notice. The fixture records each announcement
 * with a signal spy, and told() turns the record into a list of changes. Tests clear the spy
 * between edits, so that what they compare belongs to the latest edit alone.
 */
#include "voyage/OptionsEditor.h"

#include "core/OptionEntries.h"
#include "crew/Permissions.h"

#include "OptionsParts.h"
#include "RecordingPrompter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace th;

namespace {

// The parts are a base class, so ctx, jobs and counter exist before the editor and the spy are
// built on them, and outlive both.
class OptionsEditorTest : public ::testing::Test, protected test::OptionsParts {
protected:
    // Takes the first argument of each recorded signal, in the order sent, counting from the last
    // notices.clear().
    QList<OptionNotice::Change> told() const {
        QList<OptionNotice::Change> all;
        for (const QList<QVariant>& signal : notices) {
            all << signal[0].value<OptionNotice::Change>();
        }
        return all;
    }

    OptionsEditor editor{ctx, jobs, counter};
    QSignalSpy notices{&ctx.optionNotice, &OptionNotice::changed};
};

using Change = OptionNotice::Change;

} // namespace

// Every edit that an open window shows tells the notice, the switches of the store and the
// damage options the damage counter too.
TEST_F(OptionsEditorTest, EachEditChangesTheStoreAndTellsTheNotice) {
    editor.setSwitch(OptionSection::Sounds, soundoption::keywordAlert, true);
    EXPECT_TRUE(ctx.options.sounds[soundoption::keywordAlert]);
    EXPECT_FALSE(told().isEmpty());

    notices.clear();
    QSignalSpy damage(&counter, &DamageCounter::changed);
    // The counter must signal exactly once, and the notice must carry a single Switches for the
    // whole pick.
    editor.pickDamage(8);
    EXPECT_TRUE(ctx.options.damage[8]);
    EXPECT_FALSE(ctx.options.damage[7]);
    EXPECT_EQ(damage.size(), 1);
    EXPECT_EQ(told(), QList<Change>{Change::Switches});

    notices.clear();
    // The position is read first, so the test holds whatever the default is.
    const int held = ctx.options.iconPositions[3];
    editor.stepIcon(3, 1);
    EXPECT_EQ(ctx.options.iconPositions[3], held + 1);
    EXPECT_EQ(told(), QList<Change>{Change::Switches});

    // The letter is dropped and so is the leading zero: "0a30" becomes "30", both in the text
    // returned and in the store.
    EXPECT_EQ(editor.setBlackListDays("0a30"), "30");
    EXPECT_EQ(ctx.options.blackListDays, "30");
}

// Auto jobbing switched off through the box takes third-party requests with it, as the job
// requests rule it.
TEST_F(OptionsEditorTest, AutoJobbingOffTakesThirdPartyRequestsDown) {
    editor.setSwitch(OptionSection::Pillage, pillageoption::autoJobbing, true);
    editor.toggleThirdParty();
    EXPECT_TRUE(ctx.options.pillage[pillageoption::thirdPartyRequests]);
    // Cleared so that the Switches found below can come only from switching auto jobbing off, not
    // from the two edits before it.
    notices.clear();
    editor.setSwitch(OptionSection::Pillage, pillageoption::autoJobbing, false);
    EXPECT_FALSE(ctx.options.pillage[pillageoption::autoJobbing]);
    EXPECT_FALSE(ctx.options.pillage[pillageoption::thirdPartyRequests]);
    EXPECT_TRUE(told().contains(Change::Switches));
}

TEST_F(OptionsEditorTest, DefaultsKeepTheTypedTextsAndTellTheWholeStore) {
    ctx.options.pillage.set(pillageoption::autoJobbing, true);
    ctx.options.immuneRank = "Pirate";
    // The blank line between the keywords is dropped, leaving two. The switch and the rank changed
    // just above return to off and "Officer", while the plank and score messages stay as typed.
    editor.restoreDefaults({"Off ye go", "Score!", "kraken\n\nbarnacle", "0x", "7"});
    EXPECT_EQ(ctx.options.plankMessage, "Off ye go");
    EXPECT_EQ(ctx.options.damageScoreMessage, "Score!");
    EXPECT_EQ(ctx.options.alertKeywords, (QStringList{"kraken", "barnacle"}));
    EXPECT_FALSE(ctx.options.pillage[pillageoption::autoJobbing]);
    EXPECT_EQ(ctx.options.immuneRank, "Officer");
    EXPECT_EQ(ctx.options.blackListDays, "60");
    // Guards last(), which must not be called on an empty list. Only the final notice has to be
    // Store; others may come before it.
    ASSERT_FALSE(told().isEmpty());
    EXPECT_EQ(told().last(), Change::Store);
}

// Auto-Plank switched from outside the window tells the notice the window follows.
TEST_F(OptionsEditorTest, PermissionToBoardTellsItsAutoPlankSwitch) {
    test::RecordingPrompter prompter;
    // This call goes to the context without the editor; the spy hears it because it listens to the
    // context's own notice. On and off give one Switches each.
    permissions::setPtb(ctx, prompter, true);
    EXPECT_TRUE(ctx.options.pillage[pillageoption::autoPlank]);
    permissions::setPtb(ctx, prompter, false);
    EXPECT_FALSE(ctx.options.pillage[pillageoption::autoPlank]);
    EXPECT_EQ(told(), (QList<Change>{Change::Switches, Change::Switches}));
}
