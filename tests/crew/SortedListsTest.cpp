#include "crew/SortedLists.h"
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
