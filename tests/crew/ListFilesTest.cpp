/*
 * Checks the rules for entries in the gold and black lists, first on plain strings and then
 * through files. The ListEntries tests cover matching, sorting and the reason after a name, and
 * need no fixture. The ListFilesTest ones prepare files or lists, call load or save, and compare
 * the lists in memory with the bytes on disk; writes are queued, so they wait for them before
 * reading.
 */
#include "crew/ListFiles.h"
#include "core/OptionEntries.h"
#include "crew/ListEntries.h"

#include "CrewFixture.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace th;

namespace {

using ListFilesTest = test::CrewFixture;

// The character after the name decides: a blank ends it, so "Bob the jobber" fits while "Bobby"
// does not.
TEST(ListEntries, NameMatchTakesTheNameOrTheNameAndABlank) {
    struct Case {
        const char* entry;
        const char* name;
        Qt::CaseSensitivity cs;
        bool matches;
    };
    const Case cases[] = {
        {"Bob", "Bob", Qt::CaseSensitive, true},
        {"Bob (Plank)", "Bob", Qt::CaseSensitive, true},
        {"Bob the jobber", "Bob", Qt::CaseSensitive, true},
        {"Bobby", "Bob", Qt::CaseSensitive, false},
        {"Bobby (Plank)", "Bob", Qt::CaseSensitive, false},
        {"bob (Plank)", "Bob", Qt::CaseSensitive, false},
        {"bob (Plank)", "Bob", Qt::CaseInsensitive, true},
        {"Bo", "Bob", Qt::CaseInsensitive, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lists::nameMatches(c.entry, c.name, c.cs), c.matches)
            << c.entry << " / " << c.name;
    }
}

TEST(ListEntries, SortIgnoresCaseAndPutsHeadersFirst) {
    // A blank sorts before the < sign, so by plain comparison " Space" would come first; headers
    // need a rule of their own.
    QStringList list{"zed", " Space", "Bob", "<<Permanent Black List>>", "ann", "Carl"};
    lists::sortList(list);
    EXPECT_EQ(list,
              QStringList({"<<Permanent Black List>>", " Space", "ann", "Bob", "Carl", "zed"}));
}

// Lists are sorted after entries go on at the end: those go in after the entries they equal.
TEST(ListEntries, EntriesAddedToASortedListGoAfterTheirEquals) {
    QStringList list{"<<Permanent Black List>>", "ann", "Bob", "Carl"};
    list << "bob"
         << "Ann"
         << "Abe";
    lists::sortList(list);
    EXPECT_EQ(list,
              QStringList({"<<Permanent Black List>>", "Abe", "ann", "Ann", "Bob", "bob", "Carl"}));
    QStringList many{"Bob"};
    QStringList expected;
    // Adds tx down to ax, twenty entries in falling order, while expected is built in rising order
    // by putting each one in front.
    for (char c = 't'; c >= 'a'; --c) {
        many << QString(QChar(c)) + "x";
        expected.prepend(QString(QChar(c)) + "x");
    }
    many << "bob";
    lists::sortList(many);
    // Both fall between ax and bx, and Bob stays ahead of bob because it was in the list first.
    expected.insert(1, "Bob");
    expected.insert(2, "bob");
    EXPECT_EQ(many, expected);
}

TEST(ListEntries, SortingTheVesselListCarriesEachIconLineWithItsEntry) {
    PirateLists lists;
    // Bob is the start of Bobby, so an icon line paired by prefix could end up with the wrong
    // entry. Each line is the name and forty characters, such as 01 and 38 more.
    lists.vesselList = {"Bobby", "Bob", "ann"};
    lists.iconCodeList = {"Bobby" + QString(40, 'X'), "Bob01" + QString(38, 'X'),
                          "ann00" + QString(38, 'X')};
    lists::sortVesselList(lists);
    EXPECT_EQ(lists.vesselList, QStringList({"ann", "Bob", "Bobby"}));
    EXPECT_EQ(lists.iconCodeList,
              QStringList({"ann00" + QString(38, 'X'), "Bob01" + QString(38, 'X'),
                           "Bobby" + QString(40, 'X')}));
}

// Entries added at the end are moved into place one by one, a long unordered part is sorted
// whole: both give the stable order (headers first, names case-blind), icon lines following.
TEST(ListEntries, SortingTheVesselListKeepsTheStableOrderHoweverItWasAdded) {
    const QStringList sorted{"<Header>", "ann", "Bob", "bob", "Cid", "Zed"};
    // Tails of 0, 1, 3 and 18 entries behind six sorted ones, to reach both ways of sorting.
    const QStringList added[] = {
        {},
        {"Bob"},
        {"bob", "<Second>", "Abe"},
        {"Ned", "Bob", "amy", "Ann", "bob", "Cy", "Dot", "eve", "Flo", "Gus", "hal", "Ida", "Jo",
         "Kit", "Lu", "Max", "nat", "<Last>"},
    };
    for (const QStringList& tail : added) {
        PirateLists lists;
        lists.vesselList = sorted + tail;
        for (const QString& name : lists.vesselList) {
            lists.iconCodeList << name + "|icons";
        }
        QStringList expected = lists.vesselList;
        // The reference order: two headers compare by name like any other pair, and entries equal
        // but for case keep the order they were added in.
        std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            const bool headerA = lists::isHeader(a);
            const bool headerB = lists::isHeader(b);
            return headerA != headerB ? headerA : a.compare(b, Qt::CaseInsensitive) < 0;
        });
        lists::sortVesselList(lists);
        EXPECT_EQ(lists.vesselList, expected) << tail.join(',').toStdString();
        ASSERT_EQ(lists.iconCodeList.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // The icon line carries the exact spelling, so a swap of Bob and bob would show here.
            EXPECT_EQ(lists.iconCodeList[i], expected[i] + "|icons");
        }
    }
}

TEST(ListEntries, AReasonFormIsTheNameAndOneOfTheThreeReasonsExactly) {
    const struct {
        const char* entry;
        bool form;
    } cases[] = {{"Bob (Plank)", true},    {"Bob (Deserter)", true}, {"Bob (Unknown)", true},
                 {"Bob (plank)", false},   {"bob (Plank)", false},   {"Bob (Plank) x", false},
                 {"Bobby (Plank)", false}, {"Bob", false},           {"Bob (Other)", false},
                 {"Bob  (Plank)", false},  {"Bob (Plank", false},    {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(lists::isReasonForm(c.entry, "Bob"), c.form) << c.entry;
        // The list of forms and the check above have to agree on every case.
        EXPECT_EQ(lists::reasonForms("Bob").contains(c.entry), c.form) << c.entry;
    }
}

TEST(ListEntries, TheNameBeforeTheReason) {
    EXPECT_EQ(lists::nameBeforeReason("Bob (Deserter)"), "Bob");
    // Empty means that no name stands before a reason: here the reason is missing, below the name.
    EXPECT_EQ(lists::nameBeforeReason("Bob"), "");
    EXPECT_EQ(lists::nameBeforeReason("(Plank)"), "");
}

TEST_F(ListFilesTest, LoadingWritesMissingAndEmptyListsWithTheirHeaders) {
    writeListFile("BlackList.txt", "Zed (Plank)\r\nann (Unknown)\n");
    writeListFile("GoldList.txt", "Carl\r\nBob\r\n");
    writeListFile("CrewGoldList.txt", "");
    // For lists with a header a missing file and an empty one are treated alike: the header is
    // written. The black list mixes \r\n and \n line ends, and both are read.
    listfiles::load(ctx, *table);

    EXPECT_EQ(listFile("PermBlackList.txt"), "<<Permanent Black List>>\r\n");
    EXPECT_EQ(listFile("CrewGoldList.txt"), "<<<Crew Gold List>>>\r\n");
    EXPECT_EQ(listFile("CrewBlackList.txt"), "<<<Crew Black List>>>\r\n");
    // Loaded lists are sorted in memory; the files stay as they were.
    EXPECT_EQ(ctx.lists.blackList, QStringList({"ann (Unknown)", "Zed (Plank)"}));
    EXPECT_EQ(ctx.lists.goldList, QStringList({"Bob", "Carl"}));
    EXPECT_EQ(listFile("GoldList.txt"), "Carl\r\nBob\r\n");
}

TEST_F(ListFilesTest, AMissingGoldOrBlackListLoadsEmptyAndIsCreated) {
    listfiles::load(ctx, *table);
    // These lists have no header line, so the new gold list file is empty.
    EXPECT_TRUE(ctx.lists.goldList.isEmpty());
    EXPECT_EQ(listFile("GoldList.txt"), "");
    EXPECT_TRUE(listFileExists("BlackList.txt"));
}

TEST_F(ListFilesTest, ListsLiveInTheProfileFolderWithoutUniversalPirate) {
    ctx.settings.universalPirate = false;
    ctx.lists.goldList = {"Bob"};
    listfiles::save(ctx, StoredList::Gold);
    // listFile looks in the universal folder, so this test waits and reads for itself.
    ctx.files.waitUntilWritten();
    EXPECT_EQ(dir.read("Users/Zegelstein_Emerald/GoldList.txt"), "Bob\r\n");
}

// From 24/01/09 to 24/03/10 is 22 + 29 + 10 = 61 days, past the limit of 60; from 24/01/11 it is
// 59. Text after the date does not matter. Entries without a date, whether the pirate has no
// offence or no record, go as well, and unlike in a plain load the file is rewritten.
TEST_F(ListFilesTest, ExpiryRemovesEntriesWhoseOffenceIsOldEnough) {
    ctx.options.general.set(generaloption::blackListExpiry, true);
    ctx.options.blackListDays = "60";
    // Today is 24/03/10.
    PirateRecord old = PirateRecord::make("Emerald", "Old");
    old.lastOffence = "24/01/09 (Planked)"; // 61 days
    addRecord(old);
    PirateRecord recent = PirateRecord::make("Emerald", "Recent");
    recent.lastOffence = "24/01/11"; // 59 days
    addRecord(recent);
    PirateRecord clean = PirateRecord::make("Emerald", "Clean"); // LastOffence "None"
    addRecord(clean);
    writeListFile("BlackList.txt",
                  "Old (Plank)\r\nRecent (Deserter)\r\nClean (Unknown)\r\nStranger (Unknown)\r\n");

    listfiles::load(ctx, *table);

    EXPECT_EQ(ctx.lists.blackList, QStringList({"Recent (Deserter)"}));
    EXPECT_EQ(listFile("BlackList.txt"), "Recent (Deserter)\r\n");
}

TEST_F(ListFilesTest, ExpiryWithDaysThatAreNotANumberRemovesNothing) {
    ctx.options.general.set(generaloption::blackListExpiry, true);
    // Stranger has no record and would go if this were a number, so its staying shows that nothing
    // was expired.
    ctx.options.blackListDays = "sixty";
    writeListFile("BlackList.txt", "Stranger (Unknown)\r\n");
    listfiles::load(ctx, *table);
    EXPECT_EQ(ctx.lists.blackList, QStringList({"Stranger (Unknown)"}));
}

TEST_F(ListFilesTest, AFileThatCannotBeWrittenIsReported) {
    // A folder in the file's place makes the rewrite fail.
    ASSERT_TRUE(QDir(dir.path()).mkpath("Users/UniversalPirate_All/GoldList.txt"));
    ctx.lists.goldList = {"Bob"};
    listfiles::save(ctx, StoredList::Gold);
    // The write is carried out from the queue, so its failure is only certain to be in the log
    // once the queue is done.
    ctx.files.waitUntilWritten();
    EXPECT_EQ(thLog().last(),
              "- Unable to save GoldList.txt: " + QString::fromLocal8Bit(std::strerror(EISDIR)));
}

} // namespace
