/*
 * Checks the rules behind the option pages without opening a window: which switch a box stands
 * for, how typed numbers and keywords are cleaned, how icons trade places and how damage boxes
 * exclude one another. The tests change an OptionStore through the pages' functions and then
 * inspect the store, or the lines it would write to Options.txt. Comparing whole files this way
 * also catches a change to an option that should have been left alone. Most tests start from
 * resetToDefaults, so the values before a change are known.
 */
#include "settings/OptionPages.h"
#include "settings/OptionsFile.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace th;

namespace {

std::vector<OptionBox> allBoxes() {
    std::vector<OptionBox> boxes;
    for (const auto page : {generalBoxes(), soundBoxes(), pillageBoxes(), damageBoxes()}) {
        boxes.insert(boxes.end(), page.begin(), page.end());
    }
    return boxes;
}

} // namespace

TEST(OptionPages, EveryUsedSwitchHasExactlyOneBoxAndTheBoxSetsOnlyIt) {
    // Counts the boxes for each section and entry, so a switch with two boxes shows up as 2.
    std::map<std::pair<OptionSection, int>, int> seen;
    for (const OptionBox& box : allBoxes()) {
        ++seen[{box.section, box.entry}];
        // Ticking the box changes exactly its own line of Options.txt.
        OptionStore store;
        // A new store for each box keeps an earlier box's change from hiding or adding a
        // difference.
        store.resetToDefaults();
        const QStringList before = optionsLines(store);
        setOptionSwitch(store, box.section, box.entry,
                        !optionSwitch(store, box.section, box.entry));
        const QStringList after = optionsLines(store);
        // Lines are compared by position, which works because flipping a switch changes the text
        // of a line and not the number of lines.
        int changed = 0;
        for (qsizetype i = 0; i < before.size(); ++i) {
            changed += before[i] != after[i] ? 1 : 0;
        }
        EXPECT_EQ(changed, 1) << box.name;
    }
    // General 12-15, Sounds 19-20 and DmgCounter 9-10 are unused; Pillage 14 is the radio button.
    const std::vector<std::pair<OptionSection, std::pair<int, int>>> used{
        {OptionSection::General, {1, 11}},
        {OptionSection::Sounds, {1, 18}},
        {OptionSection::Pillage, {1, 13}},
        {OptionSection::Pillage, {15, 15}},
        {OptionSection::Damage, {1, 8}}};
    // Adds up to 11 + 18 + 13 + 1 + 8 = 51 switches.
    std::size_t expected = 0;
    for (const auto& [section, range] : used) {
        for (int entry = range.first; entry <= range.second; ++entry, ++expected) {
            // Looking up a missing key adds it with a count of 0, so a switch without a box fails
            // here and not at the size check below.
            EXPECT_EQ((seen[{section, entry}]), 1)
                << "section " << int(section) << " entry " << entry;
        }
    }
    // Catches the opposite mistake: a box for an unused entry adds a key outside the ranges and
    // makes the map larger than expected.
    EXPECT_EQ(seen.size(), expected);
}

TEST(OptionPages, NumberBoxesKeepOnlyASignificantWholeNumber) {
    // Everything but digits is dropped first, then the leading zeros: "0a60" becomes "060" and
    // then "60". The point in "07.5" goes too, leaving 75 and not 7. When no digit is left the
    // result is "0".
    const std::vector<std::pair<QString, QString>> cases{
        {"0a60", "60"}, {"000", "0"},   {"1 0", "10"}, {"", "0"},
        {"abc", "0"},   {"105", "105"}, {"-7", "7"},   {"07.5", "75"}};
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(cleanNumber(typed), stored) << typed.toStdString();
    }
}

TEST(OptionPages, MovingAnIconSwapsItWithTheIconAtItsNewPlace) {
    // The arguments of moveIcon are the icon's row, the place it should go to and the place it
    // held before. The icon found at the new place receives the held one.
    OptionStore store;
    store.resetToDefaults();
    // One press of the gold list row's up arrow: gold list to 2, black list to 1.
    moveIcon(store, 1, 2, 1);
    EXPECT_EQ(store.iconPositions[1], 2);
    EXPECT_EQ(store.iconPositions[2], 1);

    // A jump takes the held place, not the row's current one, to the other icon.
    moveIcon(store, 13, 5, 13);
    // Icon 13 takes place 5, and icon 5, which was there, gets the held place 13.
    EXPECT_EQ(store.iconPositions[13], 5);
    EXPECT_EQ(store.iconPositions[5], 13);

    // The arrows stop at the ends.
    moveIcon(store, 5, 14, 13);
    // Place 14 is past the end, so icon 5 stays at 13 and icon 13 keeps place 5.
    EXPECT_EQ(store.iconPositions[5], 13);
    EXPECT_EQ(store.iconPositions[13], 5);
    for (int r = 1; r <= 13; ++r) {
        EXPECT_GE(store.iconPositions[r], 1);
        EXPECT_LE(store.iconPositions[r], 13);
    }
}

TEST(OptionPages, EachDamageGroupKeepsExactlyOneBoxTicked) {
    OptionStore store;
    store.resetToDefaults(); // Pillage, Cannonball Hits, Simplified
    // The groups are entries 1 and 2, 3 to 6, and 7 and 8. Picking 4 clears 3, 5 and 6 but must
    // leave 1 and 8 ticked.
    pickDamageOption(store, 4);
    pickDamageOption(store, 4); // the ticked box clicked again stays ticked
    EXPECT_TRUE(store.damage[4]);
    EXPECT_FALSE(store.damage[3]);
    EXPECT_FALSE(store.damage[5]);
    EXPECT_FALSE(store.damage[6]);
    EXPECT_TRUE(store.damage[1]); // other groups untouched
    EXPECT_TRUE(store.damage[8]);

    pickDamageOption(store, 7);
    EXPECT_TRUE(store.damage[7]);
    EXPECT_FALSE(store.damage[8]);
    pickDamageOption(store, 2);
    EXPECT_TRUE(store.damage[2]);
    EXPECT_FALSE(store.damage[1]);
    EXPECT_TRUE(store.damage[4]);
}

TEST(OptionPages, DefaultsAreTheNewFileButWithStatsLoadingOffAndTheTextsKept) {
    OptionStore store;
    // Values are moved away from the defaults first, so one that is not restored shows up in the
    // comparison. Positions are reversed: row 1 gets 13, row 13 gets 1.
    for (int e = 1; e <= 20; ++e) {
        store.general.set(e, e % 2 == 0);
        store.sounds.set(e, true);
        store.pillage.set(e, true);
        store.damage.set(e, true);
    }
    for (int r = 1; r <= 13; ++r) {
        store.iconPositions.set(r, 14 - r);
        store.iconLevels.set(r, 9);
    }
    store.blackListDays = "5";
    store.blackListOffences = "9";
    store.immuneRank = "Captain";
    store.plankMessage = "Off you go";
    store.damageScoreMessage = "Us <H> them <E>";
    store.alertKeywords = {"", "kraken"};

    restoreDefaultOptions(store);

    QStringList expected = newOptionsLines();
    // Finds the line that lies `entry` lines below a header. The header is searched for on each
    // call, so the keyword inserted further down does not shift later look-ups.
    const auto at = [&](const char* header, int entry) -> QString& {
        return expected[expected.indexOf(QLatin1String(header)) + entry];
    };
    at("==Sounds==", 16) = "+"; // keywords exist
    // The one switch that differs from a new file whatever the store held before.
    at("==Pillage==", 13) = "-";
    expected.insert(expected.indexOf("==KeyWords==") + 1, "kraken");
    at("==PlankMsg==", 1) = "Off you go";
    at("==DmgScoreMsg==", 1) = "Us <H> them <E>";
    for (int r = 1; r <= 13; ++r) {
        at("==IconPos==", r) = QString::number(r); // the new file pads them to two digits
    }
    // The black list values, immune rank and icon levels are not patched above, so they must be
    // back at the new file's values. Joining the lines makes a failure print both files whole.
    EXPECT_EQ(optionsLines(store).join('|').toStdString(), expected.join('|').toStdString());

    // Without keywords the keyword alert ends off.
    store.alertKeywords = {" "};
    store.sounds.set(16, true);
    restoreDefaultOptions(store);
    EXPECT_FALSE(store.sounds[16]);
}

TEST(OptionPages, KeywordsAndDropDownItems) {
    // Empty and blank keywords are dropped, but leading spaces are kept, and a lone "+" is a
    // keyword like any other.
    EXPECT_EQ(keywordLines({"kraken", "", " ", "  two words", "+"}),
              QStringList({"kraken", "  two words", "+"}));
    EXPECT_EQ(keywordsFromText("kraken\n\n two\n"), QStringList({"kraken", " two"}));
    EXPECT_EQ(immuneRankItems({"Captain", "Officer"}),
              QStringList({"Captain", "Officer", "Plank All"}));
    EXPECT_EQ(ratingItems().size(), 11);
    EXPECT_EQ(ratingItems().indexOf("Master"), 5);
}
