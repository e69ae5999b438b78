#include "crew/ListEntries.h"

#include <gtest/gtest.h>

#include <functional>

using namespace th;

namespace {

// Every entry the name matches, found by walking the list.
QList<qsizetype> walked(const QStringList& list, const QString& name, Qt::CaseSensitivity cs) {
    QList<qsizetype> found;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (lists::nameMatches(list[i], name, cs)) {
            found << i;
        }
    }
    return found;
}

// A list long enough to be looked up through its index: reason forms, notes, names differing in
// case only, names outside ASCII (some fold to ASCII letters ignoring case), empty entries and
// entries that begin with a blank.
QStringList longList() {
    QStringList list;
    for (int i = 0; i < 40; ++i) {
        list << QStringLiteral("Pirate%1 (Plank)").arg(i) << QStringLiteral("pirate%1").arg(i);
    }
    list << "Bob"
         << "BOB (Deserter)"
         << "bob the jobber"
         << "Bobby" << QString::fromUtf8("Émile") << QString::fromUtf8("émile (Plank)")
         << QString::fromUtf8("\u212Aate")          // Kelvin sign
         << QString::fromUtf8("\u017Fam (Unknown)") // long s
         << ""
         << " Bob"
         << "<<<Crew Gold List>>>"
         << "Bob";
    return list;
}

const char* const names[] = {"Bob",     "bob",  "BOB",    "Bobby",   "Bo",      "Pirate7",
                             "pirate7", "Kate", "kate",   "Sam",     "SAM",     "Émile",
                             "ÉMILE",   "",     "Nobody", "<<<Crew", "Pirate39"};

} // namespace

// Long lists are looked up through an index: it finds exactly the entries a walk finds, in both
// letter-case modes, and follows the list through every kind of change made to it.
TEST(NameIndex, FindsWhatAWalkFindsAndFollowsChanges) {
    QStringList list = longList();
    const std::function<void(QStringList&)> changes[] = {
        [](QStringList&) {},
        [](QStringList& l) { l << "Kate (Plank)"; },
        [](QStringList& l) { l.removeAt(0); },
        [](QStringList& l) { l[3] = "Nobody the cook"; },
        [](QStringList& l) { lists::sortList(l); },
        [](QStringList& l) { l.removeAll("Bob"); },
        [](QStringList& l) { l.prepend("SAM"); },
    };
    int step = 0;
    for (const auto& change : changes) {
        change(list);
        ++step;
        for (const char* n : names) {
            const QString name = QString::fromUtf8(n);
            for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
                const QList<qsizetype> expected = walked(list, name, cs);
                EXPECT_EQ(lists::nameMatchPositions(list, name, cs), expected)
                    << n << " case " << int(cs) << " after change " << step;
                EXPECT_EQ(lists::lastNameMatch(list, name, cs),
                          expected.isEmpty() ? -1 : expected.last())
                    << n << " after change " << step;
            }
        }
        for (const QString& entry : {QStringLiteral("Bob"), QStringLiteral("BOB (Deserter)"),
                                     QStringLiteral("Bob (Deserter)"), QStringLiteral(" Bob"),
                                     QStringLiteral(""), QStringLiteral("Pirate3 (Plank)")}) {
            EXPECT_EQ(lists::hasEntry(list, entry), list.contains(entry))
                << entry.toStdString() << " after change " << step;
            EXPECT_EQ(lists::containsIgnoringCase(list, entry),
                      list.contains(entry, Qt::CaseInsensitive))
                << entry.toStdString() << " after change " << step;
        }
    }
}

// Two lists never share an index, also when one takes the other's place.
TEST(NameIndex, EachListHasItsOwn) {
    QStringList first = longList();
    QStringList second = longList();
    second.replaceInStrings("Pirate", "Rover");
    EXPECT_EQ(lists::lastNameMatch(first, "Pirate5", Qt::CaseSensitive), 10);
    EXPECT_EQ(lists::lastNameMatch(second, "Pirate5", Qt::CaseSensitive), -1);
    EXPECT_EQ(lists::lastNameMatch(second, "Rover5", Qt::CaseSensitive), 10);
    first = second;
    EXPECT_EQ(lists::lastNameMatch(first, "Pirate5", Qt::CaseSensitive), -1);
    EXPECT_EQ(lists::lastNameMatch(first, "Rover5", Qt::CaseSensitive), 10);
}
