/*
 * Checks the tool that finds chat lines no pattern slot matches. Each stamped line is tried
 * against a PatternTable; one that matches nothing is reduced to a shape, with placeholders for
 * names, numbers and quoted text, and equal shapes are counted together. The report lists the
 * shapes by frequency and then the slots that matched no line. The counts build up over the life
 * of a LanguageCheck, so each scenario starts with a new one.
 */
#include "monitor/LanguageCheck.h"
#include "monitor/PatternTable.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

// Loads the pattern file from the share folder, so these tests also depend on its contents: a
// changed slot can alter the counts and slot numbers expected below. The macro must be a string
// literal, because it is joined to the path at compile time.
PatternTable shippedEnglish() {
    PatternTable table;
    table.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"), "Me", "Emerald");
    return table;
}

} // namespace

TEST(LanguageCheck, ShapesReplaceNamesNumbersAndQuotedText) {
    // These capitalised words are kept as they are instead of being taken for names. "Losers" is
    // left out of the list, so in the case below it turns into <name>, while "Game" survives.
    const QStringList sentenceWords{"Ye", "Yer", "The", "Game", "Winners"};
    const struct {
        const char* body;
        const char* shape;
    } cases[] = {
        {"Bob global chats, \"anyone selling rum, 3 kegs?\"", "<name> global chats, \"<text>\""},
        {"Pocked Antonio has been bested by Seajay-East!", "<name> has been bested by <name>!"},
        {"Slimy O'Malley shrugs", "<name> shrugs"},
        {"Shane Fortune-seekin' trips", "<name> trips"},
        {"The crew opens 1174 chests and finds 233,596 pieces of eight.",
         "The crew opens <n> chests and finds <n> pieces of eight."},
        {"Yer hearty, Bob, waves.", "Yer hearty, <name>, waves."},
        {"Game over.  Losers: Bob, Dagger Irate, Ann.", "Game over.  <name>: <names>."},
        {"Ye spent 1,250 on Bob's Rum", "Ye spent <n> on <name>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageCheck::shapeOf(QString::fromLatin1(c.body), sentenceWords), c.shape)
            << c.body;
    }
}

TEST(LanguageCheck, DateLinesInEitherFormAreNoChat) {
    for (const char* line : {"===== 2024/01/06 =====", "====== 2024/01/06 ======",
                             "====== 2024/1/6 ======", "===== 2012/11/6 ====="}) {
        EXPECT_TRUE(LanguageCheck::isDateLine(QString::fromLatin1(line))) << line;
    }
    // These fail for having three equals signs, for using dashes in the date, and for being an
    // ordinary stamped line.
    for (const char* line : {"=== 2024/01/06 ===", "===== 2024-01-06 =====", "[19:00:01] x"}) {
        EXPECT_FALSE(LanguageCheck::isDateLine(QString::fromLatin1(line))) << line;
    }
}

TEST(LanguageCheck, ListsWhatNoSlotMatchesMostFrequentFirst) {
    const PatternTable patterns = shippedEnglish();
    LanguageCheck check(patterns);
    for (const char* line : {
             "====== 2024/1/6 ======",
             "[19:00:01] Bob has come aboard.",
             "[19:00:02] Yer hearty, Ann, has logged on.",
             "[19:00:03] Bob shrugs",
             "[19:00:04] Bob global chats, \"rum?\"",
             "[19:00:05] Ann global chats, \"aye\"",
             "[19:00:06] Zed global chats, \"no\"",
             "[19:00:07] Ann shrugs",
             "a line without a stamp",
             "[19:00:09] Seajay-East swings a devious blow against Dizzy Carter, jarring some "
             "treasure loose!",
         }) {
        check.addLine(QString::fromLatin1(line));
    }
    const QList<LanguageCheck::Shape> shapes = check.shapes();
    // The three global chats differ in speaker and text but share one shape, and the two shrugs
    // share another. The size must be right before the entries are indexed.
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(shapes[0].shape, "<name> global chats, \"<text>\"");
    EXPECT_EQ(shapes[0].count, 3);
    // The example is the first line that had the shape.
    EXPECT_EQ(shapes[0].example, "[19:00:04] Bob global chats, \"rum?\"");
    EXPECT_EQ(shapes[1].shape, "<name> shrugs");
    EXPECT_EQ(shapes[1].count, 2);
    // Ten lines go in. The date line and the one without a stamp are not counted as chat, which
    // leaves 8, and 5 of those match no slot: three global chats and two shrugs.
    EXPECT_EQ(check.chatLines(), 8);
    EXPECT_EQ(check.unmatchedLines(), 5);
    EXPECT_EQ(check.unstampedLines(), 1);

    const QList<int> never = check.slotsNeverMatched();
    EXPECT_FALSE(never.contains(2));   // come aboard
    EXPECT_FALSE(never.contains(19));  // hearty logged on
    EXPECT_FALSE(never.contains(246)); // a greedy hit
    EXPECT_TRUE(never.contains(3));
    EXPECT_TRUE(never.contains(249));
    EXPECT_FALSE(never.contains(250)); // no pattern there

    const QStringList report = check.report("Languages/English.txt");
    EXPECT_EQ(report.value(0),
              "5 of 8 chat lines match no slot of Languages/English.txt, in 2 shapes:");
    EXPECT_EQ(report.value(1), "       3  <name> global chats, \"<text>\"");
    EXPECT_EQ(report.value(2), "          e.g. [19:00:04] Bob global chats, \"rum?\"");
    // Slot 2 is missing from the list because Bob's boarding matched it.
    EXPECT_TRUE(report.last().startsWith("Slots that matched no line: 1, 3, 4,"))
        << report.last().toStdString();
}

TEST(LanguageCheck, KeepsAtMostItsShapesAndCountsTheRest) {
    const PatternTable patterns = shippedEnglish();
    LanguageCheck check(patterns);
    // Every line a shape of its own: a different lower-case word each time.
    const auto word = [](qsizetype n) {
        QString letters;
        do {
            // The digit is cast because adding a qsizetype would give a wide integer instead of a
            // character.
            letters += QChar(u'a' + char16_t(n % 26));
            n /= 26;
        } while (n > 0);
        return letters;
    };
    for (qsizetype n = 0; n < LanguageCheck::maxShapes + 5; ++n) {
        check.addLine(QStringLiteral("[19:00:01] Bob ") + word(n) + QStringLiteral("s"));
    }
    // The list stops growing at maxShapes. The five lines after that, each with a new shape, are
    // only counted.
    EXPECT_EQ(check.shapes().size(), LanguageCheck::maxShapes);
    EXPECT_EQ(check.uncountedShapeLines(), 5);
    EXPECT_TRUE(check.report("English.txt")
                    .contains("5 more lines, of shapes beyond the first 10000, are not listed."));

    // With nothing unmatched, the report opens with a different sentence.
    LanguageCheck none(patterns);
    none.addLine("[19:00:01] Bob has come aboard.");
    EXPECT_EQ(none.report("English.txt").first(),
              "Every one of 1 chat lines matches a slot of English.txt.");
}
