/*
 * Checks how Options.txt is read, repaired, created and written. The tests lay out a file in a
 * temporary folder, read it into an OptionStore, and then look at both the store and the bytes
 * left on disk, since reading may itself write the file. A file that is missing or too short ends
 * up with the content of the Options-new.txt fixture, which serves as the reference throughout.
 * Peeking is the exception: it reports what it found and leaves the folder alone. One further test
 * covers switching options on by name, which needs no file.
 */
#include "settings/OptionsFile.h"
#include "settings/OptionSwitches.h"

#include "Lines.h"
#include "TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

using namespace th;
using test::crlf;
using test::fixture;

// When the sign-in reads the file; a damaged one kept aside is named from it.
const QDateTime signInTime(QDate(2024, 1, 6), QTime(19, 0));

namespace {

// Relative to the temporary folder, with Users in the path so that tests can also look for files
// kept beside it.
const QString optionsFile = QStringLiteral("Users/Options.txt");

QStringList repeated(const QString& line, int times) {
    QStringList lines;
    for (int i = 0; i < times; ++i) {
        lines.append(line);
    }
    return lines;
}

// Reads `lines` as Options.txt in a fresh folder; returns the store and the bytes saved back.
struct ReadBack {
    OptionStore store;
    QByteArray saved;
};

// The bytes are read back after readOptions, so they show whether reading rewrote the file. They
// are copied out because the folder object does not outlive this call.
ReadBack readFrom(const QByteArray& bytes) {
    test::TempFolder dir;
    dir.write(optionsFile, bytes);
    ReadBack result;
    EXPECT_TRUE(readOptions(dir.file(optionsFile), result.store, signInTime));
    result.saved = dir.read(optionsFile);
    return result;
}

} // namespace

TEST(OptionsFile, MissingFileIsCreatedWithTheNewFileContent) {
    test::TempFolder dir;
    OptionStore store;
    ASSERT_TRUE(readOptions(dir.file(optionsFile), store, signInTime));
    // The file must match byte for byte; the checks after it make sure that the store was filled
    // with those same values.
    EXPECT_EQ(dir.read(optionsFile), fixture("Options-new.txt"));

    EXPECT_TRUE(store.general[1]);
    EXPECT_FALSE(store.general[6]);
    EXPECT_TRUE(store.sounds[14]);
    EXPECT_FALSE(store.sounds[15]);
    EXPECT_TRUE(store.pillage[15]);
    EXPECT_TRUE(store.damage[8]);
    EXPECT_EQ(store.iconPositions[13], 13);
    EXPECT_EQ(store.iconLevels[4], 0);
    EXPECT_EQ(store.iconLevels[5], 5);
    EXPECT_EQ(store.immuneRank, "Officer");
    EXPECT_TRUE(store.alertKeywords.isEmpty());
    EXPECT_TRUE(store.plankMessage.isEmpty());
}

TEST(OptionsFile, FewerThan28LinesAreReplacedAnd28AreRead) {
    // 16 General lines (every switch off) and 11 or 12 Sounds lines.
    const QStringList general = QStringList{"==General=="} + repeated("-", 15);

    // 16 + 1 + 10 = 27 lines, one too few. The General switches are off in this file, so
    // general[9] being on proves that the new-file values replaced it.
    const auto shortFile = readFrom(crlf(general + QStringList{"==Sounds=="} + repeated("+", 10)));
    EXPECT_EQ(shortFile.saved, fixture("Options-new.txt"));
    EXPECT_TRUE(shortFile.store.general[9]);
    EXPECT_EQ(shortFile.store.immuneRank, "Officer");

    // 16 + 1 + 11 = 28 lines, just enough: the file is read as it stands, and Sounds 12, which has
    // no line, is off.
    const auto file28 = readFrom(crlf(general + QStringList{"==Sounds=="} + repeated("+", 11)));
    EXPECT_FALSE(file28.store.general[9]);
    EXPECT_TRUE(file28.store.sounds[11]);
    EXPECT_FALSE(file28.store.sounds[12]);
    // Sections the file lacks keep the defaults before reading, not the new-file values.
    EXPECT_TRUE(file28.store.damage[3]);
    // Two sets of defaults differ here: a store before reading has "Senior Officer" and level 4
    // for icon 5, while a new file gives "Officer" and level 5.
    EXPECT_EQ(file28.store.immuneRank, "Senior Officer");
    EXPECT_EQ(file28.store.iconLevels[5], 4);
    // A readable file that lacks whole sections is not filled up; its bytes stay the same.
    EXPECT_EQ(file28.saved, crlf(general + QStringList{"==Sounds=="} + repeated("+", 11)));
}

TEST(OptionsFile, AutoJobbingAutoPlankAndThirdPartyRequestsNeverSurviveARestart) {
    test::TempFolder dir;
    // Pillage comes first so that lines[n] is the line of Pillage entry n, which the change to the
    // expected lines below relies on.
    QStringList lines = QStringList{"==Pillage=="} + repeated("+", 15) + QStringList{" "};
    lines += QStringList{"==General=="} + repeated("+", 15) + QStringList{" "};
    dir.write(optionsFile, crlf(lines));
    OptionStore store;
    ASSERT_TRUE(readOptions(dir.file(optionsFile), store, signInTime));
    for (int entry = 1; entry <= 15; ++entry) {
        // These three are turned off although the file has them on. The other Pillage entries and
        // the General section must stay on.
        const bool forced = entry == 1 || entry == 3 || entry == 14;
        EXPECT_EQ(store.pillage[entry], !forced) << entry;
        EXPECT_TRUE(store.general[entry]) << entry;
    }
    lines[1] = lines[3] = lines[14] = "-";
    // The forced values are also written back to the file during the read, not just set in the
    // store.
    EXPECT_EQ(dir.read(optionsFile), crlf(lines));
}

TEST(OptionsFile, ShortSwitchSectionLeavesTheRestAndTheNextSectionAlone) {
    // Eleven of the fifteen General entries, then a blank line that ends the section. Entries 12
    // to 15 must not take their values from the Sounds lines that follow.
    QStringList lines = QStringList{"==General=="} + repeated("+", 11) + QStringList{" "};
    lines += QStringList{"==Sounds=="} + repeated("-", 2) + QStringList{"+", "junk", "+"};
    // Padding that takes the file past the 28-line minimum, so that it is read and not replaced.
    lines += repeated(" ", 28);
    const auto read = readFrom(crlf(lines));
    for (int entry = 1; entry <= 15; ++entry) {
        EXPECT_EQ(read.store.general[entry], entry <= 11) << entry;
    }
    EXPECT_FALSE(read.store.sounds[2]);
    // The lines are "-", "-", "+", "junk", "+". The third sets entry 3, and since "junk" does not
    // count, the fifth sets entry 4 and nothing is left for entry 5.
    EXPECT_TRUE(read.store.sounds[3]);
    EXPECT_TRUE(read.store.sounds[4]); // "junk" is skipped, not counted
    EXPECT_FALSE(read.store.sounds[5]);
}

TEST(OptionsFile, TextSectionRules) {
    // Blank lines before the first header satisfy the minimum length without setting an option.
    QStringList lines = repeated(" ", 28);
    // Neither blank lines nor "==x" end the keywords: they are skipped, and "kraken" after them is
    // still collected. For the plank message the last line that is not blank wins, so "first" is
    // replaced by "Off ye go".
    lines += {"==KeyWords==", "gold", " ", "", "+", "==x", "kraken", " "};
    lines += {"==PlankMsg==", "first", "", "Off ye go", " "};
    // A line that is no number keeps its entry's default and still takes its place.
    lines += {"==IconPos==", "7", "seven", "9", " "};
    // An empty line does not take a place here, unlike "seven" above, so the 3 belongs to entry 1.
    lines += {"==IconLevel==", "", "3", " "};
    // The next header follows at once, with no blank line between. The "-" is message text here,
    // not a switch that is off.
    lines += {"==ImmuneRank==", "Captain", "==DmgScoreMsg==", "-"};
    const auto read = readFrom(crlf(lines));
    EXPECT_EQ(read.store.alertKeywords, (QStringList{"gold", "+", "kraken"}));
    EXPECT_EQ(read.store.plankMessage, "Off ye go");
    EXPECT_EQ(read.store.iconPositions[1], 7);
    EXPECT_EQ(read.store.iconPositions[2], 2);
    EXPECT_EQ(read.store.iconPositions[3], 9);
    EXPECT_EQ(read.store.iconLevels[1], 3);
    EXPECT_EQ(read.store.immuneRank, "Captain");
    EXPECT_EQ(read.store.damageScoreMessage, "-");
    EXPECT_EQ(read.saved, crlf(lines));
}

TEST(OptionsFile, ProgramEndWriterRoundTripsEveryValue) {
    const QByteArray custom = fixture("Options-custom.txt");
    // fixture returns empty bytes when the file cannot be opened, so this stops the test with a
    // clear cause.
    ASSERT_FALSE(custom.isEmpty());
    const auto read = readFrom(custom);
    // The last keyword holds the byte F3, which is read as a Latin-1 letter and must be written
    // back as that one byte.
    EXPECT_EQ(read.store.alertKeywords,
              (QStringList{"gold", "+", QString::fromLatin1("Adi\xf3s")}));
    EXPECT_EQ(read.store.iconPositions[1], 13);
    EXPECT_EQ(read.store.iconLevels[13], 10);
    EXPECT_EQ(read.store.blackListDays, "30");

    test::TempFolder dir;
    OptionStore store = read.store;
    store.alertKeywords.insert(1, QString()); // empty keywords are not written
    ASSERT_TRUE(writeOptions(dir.file(optionsFile), store));
    // Writing what was read gives the same bytes again, so no value is lost or reformatted on the
    // way, and the empty keyword added above leaves no line behind.
    EXPECT_EQ(dir.read(optionsFile), custom);
}

TEST(OptionSwitches, NamedSwitchesTurnOnAndUnknownNamesAreReported) {
    OptionStore options;
    options.resetToDefaults();
    // A name is a section followed by an entry number. Spaces around it are ignored, but case
    // counts, so "pillage5" is unknown. So are entries 0 and 16, a section that does not exist and
    // a name without a number. Unknown names come back in the order given and do not stop the
    // valid ones from being applied.
    const QStringList unknown =
        switchOn(options, {"Pillage1", "Pillage3", "Sounds10", " General2 ", "Damage10",
                           "Pillage16", "Pillage0", "Bogus3", "pillage5", "Pillage"});
    EXPECT_TRUE(options.pillage[1]);
    EXPECT_TRUE(options.pillage[3]);
    EXPECT_TRUE(options.sounds[10]);
    EXPECT_TRUE(options.general[2]);
    EXPECT_TRUE(options.damage[10]);
    EXPECT_FALSE(options.pillage[5]);
    EXPECT_EQ(unknown, QStringList({"Pillage16", "Pillage0", "Bogus3", "pillage5", "Pillage"}));
}

// A file cut short or emptied is no options file: the officer's file is kept aside, he is told,
// and the sign-in goes on with the defaults in a new file. Lone CR line ends are still lines.
TEST(OptionsFile, ADamagedFileIsKeptAsideAndTheDefaultsUsed) {
    // The time is passed in, so the name of the kept file is predictable: 19:00:05 gives the
    // ending 190005.
    const QDateTime now(QDate(2024, 1, 6), QTime(19, 0, 5));
    for (const QByteArray& damaged : {QByteArray(), QByteArray("==General==\r\n+\r\n+\r\n")}) {
        test::TempFolder dir;
        dir.write(optionsFile, damaged);
        OptionStore store;
        QString notice;
        EXPECT_TRUE(readOptions(dir.file(optionsFile), store, now, &notice));
        // The copy kept aside has the damaged bytes unchanged, even when there are none.
        EXPECT_EQ(dir.read("Users/Options.txt.damaged-20240106-190005"), damaged);
        EXPECT_EQ(dir.read(optionsFile), fixture("Options-new.txt"));
        EXPECT_EQ(notice, "- Options.txt was damaged; it is kept as "
                          "Options.txt.damaged-20240106-190005, and the default options are used "
                          "instead.");
        EXPECT_EQ(store.immuneRank, "Officer");
    }

    test::TempFolder dir;
    const QStringList general = QStringList{"==General=="} + repeated("-", 15);
    const QStringList lines = general + QStringList{"==Sounds=="} + repeated("+", 11);
    // Exactly 28 lines separated by CR alone. If CR did not end a line, this would count as a
    // single line and the file would be treated as damaged.
    dir.write(optionsFile, lines.join('\r').toLatin1() + '\r');
    OptionStore store;
    QString notice;
    EXPECT_TRUE(readOptions(dir.file(optionsFile), store, now, &notice));
    EXPECT_TRUE(notice.isEmpty());
    EXPECT_TRUE(store.sounds[11]);
    EXPECT_FALSE(store.sounds[12]);
    // The file is read normally, without a notice, and is saved again with CR LF line ends.
    EXPECT_EQ(dir.read(optionsFile), crlf(lines));
}

// Reading for a check only: nothing is written, whatever the file.
TEST(OptionsFile, PeekingWritesNothing) {
    // The optional tells a file that does not exist from one that is there but empty.
    const struct {
        std::optional<QByteArray> bytes;
        FileFound found;
    } cases[] = {
        {std::nullopt, FileFound::Missing},
        {QByteArray("==General==\r\n"), FileFound::Damaged},
        {fixture("Options-new.txt"), FileFound::Read},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        if (c.bytes) {
            dir.write(optionsFile, *c.bytes);
        }
        OptionStore store;
        EXPECT_EQ(peekOptions(dir.file(optionsFile), store), c.found);
        EXPECT_EQ(dir.exists(optionsFile), c.bytes.has_value());
        EXPECT_EQ(dir.read(optionsFile), c.bytes.value_or(QByteArray()));
        // Counting the files catches a copy kept aside under another name, which the checks on
        // Options.txt itself would miss.
        EXPECT_EQ(QDir(dir.file("Users")).entryList(QDir::Files).size(), c.bytes ? 1 : 0);
    }
}
