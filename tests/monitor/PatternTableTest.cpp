/*
 * Checks how a language file becomes numbered patterns and what the table then answers. Loading
 * finds the game window title and fills the slots, with the pirate and ocean names put into the
 * title; the matching, scanning and capturing calls then work on slots counted from 1. Small
 * fixtures cover the file format, the shipped English file is tried on sample lines, and
 * wildcardTexts is tested without a table.
 */
#include "monitor/PatternTable.h"
#include "monitor/WildcardTexts.h"

#include "core/TextFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

QString fixture(const char* name) {
    return QStringLiteral(TALLYHAND_TEST_DATA "/monitor/") + QLatin1String(name);
}

} // namespace

TEST(PatternTable, ReadsNumberedPatternsUpToTheFirstEmptyLine) {
    PatternTable table;
    ASSERT_TRUE(table.load(fixture("numbered.txt"), "Bob", "Emerald"));
    EXPECT_EQ(table.gameWindowTitle(), "Game - Bob on Emerald (Bob)");
    EXPECT_EQ(table.pattern(1), "* has come aboard.");
    EXPECT_EQ(table.pattern(2), "* has forced * to walk the plank!");
    EXPECT_EQ(table.pattern(4), ""); // a numbered line with nothing after the number
    EXPECT_EQ(table.pattern(5), "Bad [a-z pattern");
    EXPECT_EQ(table.pattern(6), "");
    EXPECT_EQ(table.pattern(7), ""); // after the empty line
    // Slot 5 has a "[" without "]": its text is kept and can be read, but it is listed as invalid
    // and matches nothing, not even its own words.
    EXPECT_EQ(table.invalidSlots(), QList<int>{5});
    EXPECT_EQ(table.separator(3), " says, \"");

    EXPECT_TRUE(table.matches(u"ZED HAS COME ABOARD.", 1));
    EXPECT_FALSE(table.matches(u"Zed has come aboard.", 4));
    EXPECT_FALSE(table.matches(u"Bad [a-z pattern", 5));
    // Slots outside 1 to 500 answer false, so a caller may pass 0 or 501.
    EXPECT_FALSE(table.matches(u"x", 0));
    EXPECT_FALSE(table.matches(u"x", 501));
    // The fallback stops at the empty slot 4 and never reaches slot 5.
    EXPECT_EQ(table.firstMatch(u"Ann says, \"hi\"", 499), 3);
    // The second argument is the last slot tried: slot 3 would match but lies past 2, and 0 means
    // no match.
    EXPECT_EQ(table.firstMatch(u"Ann says, \"hi\"", 2), 0);
}

TEST(PatternTable, WithoutTheMarkerPatternsStartAtLineOne) {
    PatternTable table;
    ASSERT_TRUE(table.load(fixture("no-marker.txt"), "Bob", "Emerald"));
    EXPECT_EQ(table.pattern(1), "* says, \"*\"");
    EXPECT_EQ(table.pattern(2), "Title line is also a pattern");
    // The second line serves twice: whole, number included, as the window title, and without its
    // number as pattern 2.
    EXPECT_EQ(table.gameWindowTitle(), "002 Title line is also a pattern");
}

TEST(PatternTable, LinesPastSlotFiveHundredAreCutOff) {
    QStringList lines{"title", "window", "******Puzzle Pirates******"};
    for (int i = 1; i <= 503; ++i) {
        lines << QString("%1 line %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    PatternTable table;
    table.loadLines(lines, "Bob", "Emerald");
    EXPECT_EQ(table.pattern(500), "line 500");
    EXPECT_EQ(table.droppedLines(), 3);
}

TEST(PatternTable, LoadingAgainClearsEverySlotAndAMissingFileLeavesThemEmpty) {
    PatternTable table;
    ASSERT_TRUE(table.load(fixture("numbered.txt"), "Bob", "Emerald"));
    // The failed load still empties the table, so a false result leaves nothing of the former
    // language to fall back on.
    EXPECT_FALSE(table.load(fixture("missing.txt"), "Bob", "Emerald"));
    EXPECT_EQ(table.pattern(1), "");
    EXPECT_EQ(table.gameWindowTitle(), "");
}

TEST(PatternTable, ShippedEnglishMatchesEverySampleLineAtItsSlot) {
    PatternTable table;
    ASSERT_TRUE(
        table.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"), "Bob", "Emerald"));
    EXPECT_EQ(table.gameWindowTitle(), "Puzzle Pirates - Bob on the Emerald ocean");
    EXPECT_TRUE(table.invalidSlots().isEmpty());
    const auto samples =
        textfile::readLines(QStringLiteral(TALLYHAND_TEST_DATA "/chat/english-samples.txt"));
    ASSERT_TRUE(samples);
    for (const QString& sample : *samples) {
        // A line without a number gives slot 0, which matches nothing, so a malformed sample fails
        // the test. The 11 characters cut below are the stamp.
        const int slot = sample.section(QLatin1Char('\t'), 0, 0).toInt();
        const QString raw = sample.section(QLatin1Char('\t'), 1);
        EXPECT_TRUE(table.matches(raw.mid(11), slot)) << slot << ": " << raw.toStdString();
    }
}

// What the wildcards stand for, as the battle lines are read: the pirate of a greedy hit, the
// vessels of a grapple, the amount and the goods of the plunder.
TEST(PatternTable, CapturesAreTheWildcardsTextsOfAMatchingLine) {
    PatternTable table;
    ASSERT_TRUE(
        table.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"), "Bob", "Emerald"));
    // A wildcard at the end of a pattern takes all that is left, blank and full stop included, as
    // in slot 22; in slot 12 the closing "!" belongs to the pattern and stays out.
    const struct {
        int slot;
        const char* body;
        QStringList captures;
    } cases[] = {
        {246,
         "Feisty Agatha swings a devious blow against Dizzy Carter, jarring some treasure loose!",
         {"Feisty Agatha", "Dizzy Carter"}},
        {249,
         "Bob delivers an overwhelming barrage against Odd Jessica, causing some treasure to fall "
         "from their grip!",
         {"Bob", "Odd Jessica"}},
        {17,
         "Mean Shad has grappled Shifty Shiner. A melee breaks out between the crews!",
         {"Mean Shad", "Shifty Shiner"}},
        {22,
         "The victors plundered 82,738 pieces of eight and 13 units of goods from the defeated "
         "vessel.",
         {"82,738", " and 13 units of goods from the defeated vessel."}},
        {12, "You have been intercepted by the Cheap Mako!", {"Cheap Mako"}},
        // Not the slot's sentence: nothing.
        {246, "Bob swings a cutlass.", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.captures(QString::fromLatin1(c.body), c.slot), c.captures)
            << c.slot << ": " << c.body;
    }
}

TEST(WildcardTexts, EachWildcardGivesTheTextItStandsFor) {
    // With "* and *" the first wildcard takes as little as it can: "a", then "b and c". Texts keep
    // the body's own case. A "?" gives no text, and the empty list stands both for no match and
    // for a pattern without "*".
    const struct {
        const char* pattern;
        const char* body;
        QStringList texts;
    } cases[] = {
        {"Ye cannot afford to pay * pieces of eight to *.",
         "Ye cannot afford to pay 1,250 pieces of eight to Seajay-East.",
         {"1,250", "Seajay-East"}},
        {"Game over.  Winners: *.",
         "Game over.  Winners: Bob, Dagger Irate.",
         {"Bob, Dagger Irate"}},
        {"* has come aboard.", "bob HAS COME ABOARD.", {"bob"}},
        {"*", "anything", {"anything"}},
        {"* and *", "a and b and c", {"a", "b and c"}},
        {"No wildcard.", "No wildcard.", {}},
        {"? has come aboard.", "B has come aboard.", {}},
        {"* has come aboard.", "Bob has left the vessel.", {}},
        {"*, *!", "!", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wildcardTexts(QString::fromLatin1(c.pattern), QString::fromLatin1(c.body)),
                  c.texts)
            << c.pattern << " / " << c.body;
    }
}
