#include "crew/SortedLists.h"
#include "crew/IconStripLayout.h"
#include "crew/ListEntries.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

// The look-ups by halving give the scans' answers on every sorted list, for names that sit
// among look-alikes: other letter case, longer names, names with a blank inside, headers.
TEST(SortedLists, AnswerAsTheScansDo) {
    QStringList list{"<<Permanent Black List>>",
                     "Ann (Plank)",
                     "bob",
                     "Bob (Deserter)",
                     "Bob (Plank)",
                     "bob (Unknown)",
                     "Bob the jobber",
                     "Bobby (Plank)",
                     "Bob-x",
                     "Carl",
                     "carl",
                     "Zed (Unknown)"};
    lists::sortList(list);
    const QStringList names{"Bob",
                            "bob",
                            "BOB",
                            "Bo",
                            "Bobby",
                            "Ann",
                            "Carl",
                            "carl",
                            "Zed",
                            "Zed (Unknown)",
                            "Bob the jobber",
                            "Bob-x",
                            "Abe",
                            "Zz",
                            "",
                            "<<Permanent Black List>>",
                            "Bob (Plank)",
                            "<x"};
    for (const QStringList& shown : {list, QStringList{}, QStringList{"Bob"}}) {
        for (const QString& name : names) {
            for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                SCOPED_TRACE(name.toStdString() +
                             (cs == Qt::CaseSensitive ? " exact" : " any case"));
                EXPECT_EQ(lists::sorted::lastNameMatch(shown, name, cs),
                          lists::lastNameMatch(shown, name, cs));
                EXPECT_EQ(lists::sorted::anyNameMatch(shown, name, cs),
                          lists::anyNameMatch(shown, name, cs));
                qsizetype count = 0;
                for (const QString& entry : shown) {
                    count += lists::nameMatches(entry, name, cs) ? 1 : 0;
                }
                EXPECT_EQ(lists::sorted::nameMatchCount(shown, name, cs), count);
                EXPECT_EQ(lists::sorted::contains(shown, name, cs), shown.contains(name, cs));
            }
        }
    }
}

TEST(SortedLists, InsertingPutsTheEntryWhereSortingAfterAddingWould) {
    const QStringList sorted{"<<Crew Black List>>", "ann", "Ann (Plank)", "Bob", "bob", "Carl"};
    for (const char* entry : {"Bob", "BOB", "ann", "Abe", "Zed", "<<Other>>", "", "Bob (Plank)"}) {
        QStringList inserted = sorted;
        lists::insertSorted(inserted, entry);
        QStringList appended = sorted;
        appended << entry;
        lists::sortList(appended);
        EXPECT_EQ(inserted, appended) << entry;
    }
}

} // namespace

// The entry boxes as a list view is chosen: the crew lists offer the vessel's crew, the black
// list starts empty, and the crew name leaves with the crew lists.
TEST(EntryBoxes, FollowTheViewChosen) {
    const QString crew = QStringLiteral("Scurvy Dogs");
    const struct {
        ListView view;
        const char* shown;
        const char* crewName;
        std::optional<QString> text;
    } cases[] = {
        {ListView::Crews, "Bob", "Scurvy Dogs", crew},
        {ListView::Blacklist, "Bob", "Scurvy Dogs", QString()},
        {ListView::Vessel, "Scurvy Dogs", "Scurvy Dogs", QString()},
        {ListView::Goldlist, "Bob", "Scurvy Dogs", std::nullopt},
        {ListView::Paycut, "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lists::entryTextOnView(c.view, QLatin1String(c.shown), QLatin1String(c.crewName)),
                  c.text)
            << int(c.view) << ' ' << c.shown;
    }
}

// A press on the icon strip selects the vessel list row beside it: the strip stands two pixels
// lower than the list, and nothing is selected above the first row or past the last.
TEST(IconStripRows, APressLandsOnTheRowBesideIt) {
    const struct {
        int y;
        int topRow;
        std::optional<int> row;
    } cases[] = {
        {0, 0, std::nullopt},  {2, 0, 0}, {15, 0, 0}, {16, 0, 1}, {16, 3, 4}, {44, 0, 3},
        {58, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iconStripRowAt(c.y, c.topRow, 4 + c.topRow, 14), c.row) << c.y << ' ' << c.topRow;
    }
}
