/*
 * Checks how reference data is parsed from configuration text and how an ocean's native language
 * is chosen. The first two tests read a file from a temporary folder through readReferenceData,
 * where a failure carries a reason; the parsing rules after them are tested by handing lines
 * straight to parseReferenceData. Small helpers build those lines in the layout the parser
 * expects, so a test states just the entries that matter to it. The last test looks languages up
 * in lines first, then writes the same lines to disk, because the final choice also depends on
 * which pattern files exist.
 */
#include "settings/ConfigReader.h"

#include "Lines.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace th;
using test::fixture;

namespace {

// The first hyphen line belongs to the header and the second closes the section. With no entries
// the two simply follow each other, which is how the tests express an empty section.
QStringList section(const QString& header, const QStringList& entries) {
    return QStringList{header, "----------"} + entries + QStringList{"----------"};
}

// Counts from 1 to match the one-based ship fields: numbered("Rank", 3) gives Rank1, Rank2, Rank3.
QStringList numbered(const QString& stem, int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines.append(stem + QString::number(i));
    }
    return lines;
}

} // namespace

TEST(ConfigReader, ReadsEverySectionOfTheFile) {
    test::TempFolder dir;
    dir.write("Config.txt", fixture("Config.txt"));
    const auto read = readReferenceData(dir.file("Config.txt"));
    ASSERT_TRUE(read) << read.reason().toStdString();
    const ReferenceData& data = *read;
    EXPECT_EQ(data.languages, (QStringList{"English", "Spanish"}));
    EXPECT_EQ(data.oceans, (QStringList{"Emerald", "Meridian", "Cerulean", "Obsidian"}));
    EXPECT_EQ(data.crewRanks, (QStringList{"Captain", "Senior Officer", "Fleet Officer", "Officer",
                                           "Pirate", "Cabin Person"}));
    EXPECT_EQ(data.oceanMasters, (QStringList{"Mrpreeves", "Ripper", "Zararore"}));
    EXPECT_EQ(data.shipDecks, (QStringList{"Sloop (Deck 1)", "Cutter (Deck 1)"}));
    EXPECT_DOUBLE_EQ(data.bootySplit, 0.4);
    // A place in this list is not a slot number: slot 2 has no name, as the last check below
    // shows, and is left out without a gap.
    EXPECT_EQ(data.shipTypes(), (QStringList{"Sloop", "Cutter"}));
    EXPECT_EQ(data.shipField(1, 4), "SloopDC.bmp");
    EXPECT_EQ(data.shipField(1, 6), "3"); // "SAI=" is a label
    EXPECT_EQ(data.shipField(3, 5), "12");
    // An unset field and an unused slot both read as an empty string.
    EXPECT_EQ(data.shipField(3, 6), "");
    EXPECT_EQ(data.shipField(2, 1), "");
}

TEST(ConfigReader, MissingFileIsAnErrorNamingIt) {
    test::TempFolder dir;
    const auto read = readReferenceData(dir.file("Config.txt"));
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.reason().contains(dir.file("Config.txt"))) << read.reason().toStdString();
}

TEST(ConfigReader, ListSections) {
    // Twelve ranks go in and the first ten come out, so Rank11 and Rank12 are dropped.
    const QStringList ranks = section("CREW RANKS", numbered("Rank", 12));
    EXPECT_EQ(parseReferenceData(ranks).crewRanks, numbered("Rank", 10));

    // Ocean masters always end with Zararore, whatever the section holds (or without one).
    EXPECT_EQ(parseReferenceData(section("OCEANMASTERS", {"Zararore"})).oceanMasters,
              (QStringList{"Zararore", "Zararore"}));
    EXPECT_EQ(parseReferenceData({}).oceanMasters, QStringList{"Zararore"});

    // A section runs to the end of the file when no hyphen line closes it.
    EXPECT_EQ(parseReferenceData({"ALL OCEANS", "==========", "Ice", "Emerald"}).oceans,
              (QStringList{"Ice", "Emerald"}));

    // A missing header gives an empty section, not lines from elsewhere in the file.
    const auto data = parseReferenceData(section("ALL OCEANS", {"Ice"}));
    EXPECT_TRUE(data.shipDecks.isEmpty());
    EXPECT_TRUE(data.crewRanks.isEmpty());
}

TEST(ConfigReader, BootySplitFallsBackToAHundredPercent) {
    // Only a whole number is taken, as a percentage: "40" gives 40 / 100 = 0.4. Words, fractions
    // and an empty or missing section give 1.0. The last row puts 40 under another header, where
    // it must not be picked up.
    const struct {
        QStringList lines;
        double split;
    } cases[] = {
        {section("BOOTY SPLIT %", {"40"}), 0.4},    {section("BOOTY SPLIT %", {"100"}), 1.0},
        {section("BOOTY SPLIT %", {"forty"}), 1.0}, {section("BOOTY SPLIT %", {"40.5"}), 1.0},
        {section("BOOTY SPLIT %", {}), 1.0},        {{"BOOTY SPLIT %", "----------"}, 1.0},
        {section("ALL OCEANS", {"40"}), 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(parseReferenceData(c.lines).bootySplit, c.split)
            << c.lines.join('|').toStdString();
    }
}

TEST(ConfigReader, ShipBlocksOutsideTheTableAreIgnored) {
    // None of these names may reach a slot: "Stray" comes before any block, 0 and 21 lie outside
    // the slots 1 to 20, and "x1" is no number. A rejected header must also end the block before
    // it, or its name would land there.
    QStringList stats = {"Stray", "[000]", "Ghost", "[021]", "Kraken", "[x1]", "Junk"};
    stats += QStringList{"[003]", "Cutter", "ship", "Cutter.bmp", "CutterDC.bmp", "PIR=12"};
    stats += QStringList{"[020]"} + numbered("LBL=", 27);
    stats += QStringList{"[001]", "Sloop"};
    const auto data = parseReferenceData(section("SHIP STATS", stats));

    // Names come in slot order, not file order: Sloop is written last but has slot 1. "LBL=1"
    // shows that a label is not cut from field 1, the name, as it is from field 5 ("PIR=12" gives
    // "12").
    EXPECT_EQ(data.shipTypes(), (QStringList{"Sloop", "Cutter", "LBL=1"}));
    EXPECT_EQ(data.shipField(3, 3), "Cutter.bmp");
    EXPECT_EQ(data.shipField(3, 5), "12");
    EXPECT_EQ(data.shipField(20, 25), "25");
    for (int slot = 1; slot <= ReferenceData::shipSlots; ++slot) {
        for (int field = 1; field <= ReferenceData::shipFields; ++field) {
            const QString value = data.shipField(slot, field);
            EXPECT_TRUE(value != "Stray" && value != "Ghost" && value != "Kraken" &&
                        value != "Junk" && value != "26" && value != "27")
                << slot << "/" << field;
        }
    }
}

TEST(ConfigReader, LanguageOfAnOcean) {
    const QStringList config =
        section("NATIVE LANGUAGES", {"Midnight=French", "Midnight=Spanish", "Cerulean=", "Emerald",
                                     "Sage=German", "", "Hunter=Spanish"});
    // The later of two Midnight lines wins, and "Cerulean=" gives an empty language, not the
    // default. Emerald has no equals sign, so it falls back to English. Hunter does too, because
    // the empty line before it ends the section. Names must match in case, so "midnight" finds
    // nothing.
    const struct {
        const char* ocean;
        const char* language;
    } cases[] = {
        {"Midnight", "Spanish"}, {"Obsidian", "English"}, {"Cerulean", ""},
        {"Emerald", "English"},  {"Sage", "German"},      {"Hunter", "English"},
        {"midnight", "English"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nativeLanguage(config, c.ocean), c.language) << c.ocean;
    }

    // Served in its language only when that language's pattern file exists.
    test::TempFolder dir;
    dir.write("Config.txt", test::crlf(config));
    // An empty pattern file is enough, since its presence decides. German has none, so Sage falls
    // back to English.
    dir.write("Languages/Spanish.txt", "");
    const ProgramFolder folder(dir.path());
    EXPECT_EQ(oceanLanguage(folder, "Midnight"), "Spanish");
    EXPECT_EQ(oceanLanguage(folder, "Sage"), "English");
    EXPECT_EQ(oceanLanguage(folder, "Cerulean"), "English");
}
