#include "booty/PillageRow.h"
#include "booty/PillageLines.h"
#include "booty/PillageState.h"
#include "booty/PillageTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace th;

namespace {
const QString emptySlots = QStringLiteral("0000000^").repeated(10);
}

TEST(PillageRow, WritesTheFixedLayout) {
    PillageRow row{.name = QStringLiteral("Bob"), .battles = 1, .fruit = 12, .gold = 99};
    row.kb[0] = 33333;
    row.kb[9] = 100000;
    const QString line = row.format();
    // The width is 21 for the name and its "^", 3 x 3 for the counts and 10 x 8 for the shares:
    // 110 characters.
    EXPECT_EQ(line.size(), PillageRow::width);
    EXPECT_EQ(line, QStringLiteral("Bob~~~~~~~~~~~~~~~~~^01^12^99^0033333^") +
                        QStringLiteral("0000000^").repeated(8) + QStringLiteral("0100000^"));
    // A name of 20 letters fills its field, so no "~" stands before the "^".
    EXPECT_EQ(PillageRow{.name = QStringLiteral("Abcdefghijklmnopqrst")}.format(),
              QStringLiteral("Abcdefghijklmnopqrst^00^00^00^") + emptySlots);
}

// The back-up file's bytes come from writeLatin1, the grid's text from format(): they must
// agree on every row, including names outside Latin-1 and values beyond their fields.
TEST(PillageRow, BackUpBytesAreTheFormattedLine) {
    // Nearly every field is out of range on purpose: 23 letters, a count of 120, a negative count,
    // shares of eight digits and below zero. The test asks only that both writers treat them
    // alike.
    PillageRow full{
        .name = QStringLiteral("Abcdefghijklmnopqrstuvw"), .battles = 120, .fruit = -3, .gold = 7};
    full.kb = {1, 22, 333, 4444, 55555, 666666, 7777777, 88888888, -1, 0};
    const PillageRow rows[] = {
        {},
        {.name = QStringLiteral("Bob"), .battles = 1, .fruit = 12, .gold = 99},
        {.name = QString::fromUtf8("Émile"), .gold = 5},
        {.name = QString::fromUtf8("Łukasz\u4e2d😀"), .battles = 3},
        full,
    };
    for (const PillageRow& row : rows) {
        // The extra "#" is a guard byte: it must still be there afterwards, which shows that the
        // writer stops at the width. The caller has to supply a buffer of at least that many
        // bytes.
        QByteArray bytes(PillageRow::width + 1, '#');
        // The return value points just past the last byte written, so subtracting the start gives
        // the length.
        const char* end = row.writeLatin1(bytes.data());
        EXPECT_EQ(end - bytes.data(), PillageRow::width) << row.name.toStdString();
        EXPECT_EQ(bytes, row.format().toLatin1() + '#') << row.name.toStdString();
    }
}

TEST(PillageRow, AnyLineReadsBackAsARowThatKeepsTheLayout) {
    const struct {
        QString line;
        QString name;
        int battles, fruit, gold, kb1, kb10;
    } cases[] = {
        {QStringLiteral("Bob~~~~~~~~~~~~~~~~~^03^02^01^0050000^") +
             QStringLiteral("0000000^").repeated(8) + QStringLiteral("0000007^"),
         "Bob", 3, 2, 1, 50000, 7},
        {"Ann^5", "Ann", 5, 0, 0, 0, 0},                        // short line
        {"Ann^x^-4^123^99999999", "Ann", 0, 0, 99, 9999999, 0}, // junk, negative, too large
        {"Abcdefghijklmnopqrstuvwxyz^1", "Abcdefghijklmnopqrst", 1, 0, 0, 0, 0},
        {"Ann~^1^2^3^4^5^6^7^8^9^10^11^12^13^14^15", "Ann", 1, 2, 3, 4, 13}, // extra fields
    };
    // Missing or unreadable fields and negative numbers read as 0, and large ones are cut to the
    // field: 123 becomes 99 and 99999999 becomes 9999999. Names lose their "~" padding and
    // anything after 20 letters. In the last case fields 4 to 13 are the ten shares, and 14 and 15
    // are dropped.
    for (const auto& c : cases) {
        const PillageRow row = PillageRow::parse(c.line);
        EXPECT_EQ(row.name, c.name) << c.line.toStdString();
        EXPECT_EQ(row.battles, c.battles) << c.line.toStdString();
        EXPECT_EQ(row.fruit, c.fruit) << c.line.toStdString();
        EXPECT_EQ(row.gold, c.gold) << c.line.toStdString();
        EXPECT_EQ(row.kb[0], c.kb1) << c.line.toStdString();
        EXPECT_EQ(row.kb[9], c.kb10) << c.line.toStdString();
        EXPECT_EQ(row.format().size(), PillageRow::width) << c.line.toStdString();
    }
}

TEST(PillageRow, NamesThatFitTheNameField) {
    EXPECT_EQ(rowNameProblem("Smith"), RowNameProblem::None);
    EXPECT_EQ(rowNameProblem("Abcdefghijklmnopqrst"), RowNameProblem::None);
    EXPECT_EQ(rowNameProblem("Abcdefghijklmnopqrstu"), RowNameProblem::TooLong);
    EXPECT_EQ(rowNameProblem(""), RowNameProblem::Empty);
    // "^" ends a field and "~" pads the name, so a name with either would not read back as it was.
    // A blank is refused as well.
    for (const char* name : {"Bo^b", "Bo~b", "Feisty Agatha"}) {
        EXPECT_EQ(rowNameProblem(name), RowNameProblem::BadCharacter) << name;
    }
}

TEST(PillageTable, SortsByNameIgnoringCaseWithShorterNamesFirst) {
    PillageRows table;
    for (const char* name : {"Bobby", "bob", "Zed", "alice", "Bob", "Bo", "Carl"}) {
        table.append(PillageRow{.name = name});
    }
    pillage::sortRows(table);
    QStringList order;
    for (const PillageRow& r : table) {
        order << r.name;
    }
    // "bob" and "Bob" are equal ignoring case and keep their order.
    EXPECT_EQ(order, QStringList({"alice", "Bo", "bob", "Bob", "Bobby", "Carl", "Zed"}));
}

namespace {

// The table order as the back-up lines read: each character case-blind, a blank and "~" before
// any other.
bool linesInOrder(const QString& a, const QString& b) {
    // "~" has a higher character code than the letters, so a plain comparison would put the padded
    // "Bo~" after "Bob". Ranking it 1 puts the shorter name first, a blank ranks below it, and
    // adding 2 keeps other characters above both.
    const auto key = [](QChar c) {
        return c == QLatin1Char(' ')   ? 0
               : c == QLatin1Char('~') ? 1
                                       : 2 + c.toCaseFolded().unicode();
    };
    // Names that are equal ignoring case are decided by the counts that follow: "bob" with "^01"
    // comes before "Bob" with "^02".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](QChar x, QChar y) { return key(x) < key(y); });
}

// Rows whose names differ in case, length and blanks, with counts that decide between equal
// names, added out of order, some changed after they went in.
PillageRows mixedTable(std::mt19937& random) {
    const QStringList names{"Bob",
                            "bob",
                            "BOB",
                            "Bo",
                            "Bobby",
                            "Ann",
                            "ann",
                            "Feisty Agatha",
                            "Zed",
                            "Abcdefghijklmnopqrst",
                            "Abcdefghijklmnopqrs",
                            "émile"};
    // Both ends of the range are included, so the upper bound is the last index and not the size.
    std::uniform_int_distribution<int> pick(0, int(names.size()) - 1);
    std::uniform_int_distribution<int> count(0, 3);
    PillageRows table;
    for (int i = 0; i < 60; ++i) {
        PillageRow row{
            .name = names[pick(random)], .battles = count(random), .fruit = count(random)};
        row.kb[1] = count(random) * 50000;
        table.append(row);
        // Sorting only now and then makes later rows go into a table that was already sorted. The
        // last sort is at i = 56, so the three rows after it are simply appended.
        if (i % 7 == 0) {
            pillage::sortRows(table);
        }
        if (i % 5 == 0) {
            // The middle index stays within 1 to count() for any table that is not empty: one row
            // gives 1 / 2 + 1 = 1. The row is copied, changed and put back with set(), which may
            // leave a sorted table out of order.
            PillageRow changed = table.at(table.count() / 2 + 1);
            changed.battles = count(random);
            table.set(table.count() / 2 + 1, changed);
        }
    }
    return table;
}

} // namespace

// Whether rows are out of order, in order, or changed since sorting, a sort gives the order of
// a stable sort of their lines, and a name is found where a plain walk finds it.
TEST(PillageTable, SortsAndFindsAsTheLinesRead) {
    // The fixed seed gives the same random sequence on each run, so a failure can be repeated.
    std::mt19937 random(4);
    for (int round = 0; round < 20; ++round) {
        PillageRows table = mixedTable(random);
        for (const char* name : {"Bob", "bob", "BOB", "bOb", "Bo", "Ann", "Feisty Agatha", "Zed",
                                 "Abcdefghijklmnopqrs", "émile", "ÉMILE", "Cid", ""}) {
            const QString wanted = QString::fromUtf8(name);
            int exact = -1;
            int blind = -1;
            // Walking from the last row to the first leaves the lowest matching index in each
            // variable, so with duplicate names the first row is the expected one.
            for (int i = table.count(); i >= 1; --i) {
                exact = table.at(i).name == wanted ? i : exact;
                blind = table.at(i).name.compare(wanted, Qt::CaseInsensitive) == 0 ? i : blind;
            }
            // The lookups run before the sort below, so they must also work on a table that is out
            // of order.
            EXPECT_EQ(pillage::findRow(table, wanted), exact) << name;
            EXPECT_EQ(pillage::findRowIgnoringCase(table, wanted), blind) << name;
        }
        QStringList lines;
        for (const PillageRow& r : table) {
            lines << r.format();
        }
        // The expected order is built from the lines as they stood before sortRows. A stable sort
        // keeps rows that compare equal in their old order, and sortRows has to do the same.
        std::stable_sort(lines.begin(), lines.end(), linesInOrder);
        pillage::sortRows(table);
        QStringList sorted;
        for (const PillageRow& r : table) {
            sorted << r.format();
        }
        EXPECT_EQ(sorted, lines);
    }
}

TEST(PillageTable, HoldsEachRowAsItsLineReadsBack) {
    PillageRows table;
    // These rows carry values their lines cannot hold: a "^" in the name, a count over 99, a
    // negative share and a name of 23 letters. The table has to bring them within the layout as
    // they go in.
    table.append(PillageRow{.name = "Bo^b", .battles = 120, .kb = {-3}});
    table.append(PillageRow{.name = "Abcdefghijklmnopqrstuvw", .fruit = 7});
    for (const PillageRow& r : table) {
        EXPECT_EQ(r, PillageRow::parse(r.format()));
    }
    EXPECT_EQ(table.at(2).name, "Abcdefghijklmnopqrst");
    // The name was cut to 20 letters on the way in, so a search for the full name finds nothing.
    EXPECT_EQ(pillage::findRow(table, "Abcdefghijklmnopqrstuvw"), -1);
}

// A table of hundreds of rows, changed in every way the program changes it, holds the rows a
// plain list changed the same way holds, finds names where a walk of that list finds them, and a
// copy taken along the way (the back-up writer's snapshot) keeps the rows it was taken with.
TEST(PillageTable, ManyRowsChangeAsAPlainListAndCopiesKeepTheirRowsAndLines) {
    std::mt19937 random(19);
    QStringList names;
    for (int i = 0; i < 150; ++i) {
        names << QStringLiteral("Pirate%1").arg(i * 7919 % 1000)
              << QStringLiteral("pirate%1").arg(i);
    }
    const auto pick = [&](qsizetype size) {
        return std::uniform_int_distribution<qsizetype>(0, size - 1)(random);
    };
    PillageRows table;
    QList<PillageRow> plain;
    PillageLines kept;
    std::vector<std::pair<PillageRows, QList<PillageRow>>> copies;
    const auto same = [](const PillageRows& rows, const QList<PillageRow>& list) {
        return rows.count() == list.size() && std::equal(rows.begin(), rows.end(), list.begin());
    };
    for (int step = 0; step < 3000; ++step) {
        const int roll = std::uniform_int_distribution<int>(0, 9)(random);
        if (roll < 4 || plain.isEmpty()) {
            const PillageRow row{
                .name = names[pick(names.size())], .battles = int(pick(3)), .fruit = int(pick(3))};
            table.append(row);
            plain.append(row);
        } else if (roll < 7) {
            const qsizetype i = pick(plain.size());
            PillageRow row = plain[i];
            row.battles = int(pick(3));
            table.set(int(i + 1), row);
            plain[i] = row;
        } else if (roll < 8) {
            const qsizetype i = pick(plain.size());
            table.removeAt(int(i + 1));
            plain.removeAt(i);
        } else {
            table.sort();
            std::stable_sort(plain.begin(), plain.end(), pillageRowLess);
        }
        if (step % 100 == 0) {
            copies.emplace_back(table, plain);
        }
        // The back-up's lines kept from one write to the next read as the whole table made anew.
        if (step % 10 == 0) {
            ASSERT_EQ(kept.bytes(table).joined(), PillageLines().bytes(table).joined())
                << "step " << step;
        }
        if (step % 50 == 0) {
            ASSERT_TRUE(same(table, plain)) << "step " << step;
            for (int k = 0; k < 5; ++k) {
                const QString wanted = names[pick(names.size())];
                const auto exact =
                    std::find_if(plain.begin(), plain.end(),
                                 [&](const PillageRow& r) { return r.name == wanted; });
                EXPECT_EQ(table.find(wanted),
                          exact == plain.end() ? -1 : int(exact - plain.begin()) + 1)
                    << wanted.toStdString() << " at step " << step;
            }
        }
    }
    EXPECT_GT(plain.size(), 200);
    EXPECT_TRUE(same(table, plain));
    for (const auto& [copy, itsRows] : copies) {
        EXPECT_TRUE(same(copy, itsRows));
    }
}

// Rows that each sort before all the others go in at the front, one chunk growing until it splits
// again and again: the table still reads in order, and its lines as made anew.
TEST(PillageTable, RowsPutInAtOnePlaceReadInOrder) {
    PillageRows table;
    PillageLines kept;
    QList<PillageRow> plain;
    for (int i = 0; i < 300; ++i) {
        const PillageRow row{.name = QStringLiteral("Pirate%1").arg(999 - i), .battles = i % 7};
        table.append(row);
        table.sort();
        plain.prepend(row);
        if (i % 7 == 0) {
            ASSERT_EQ(kept.bytes(table).joined(), PillageLines().bytes(table).joined())
                << "row " << i;
        }
    }
    ASSERT_EQ(table.count(), plain.size());
    EXPECT_TRUE(std::equal(table.begin(), table.end(), plain.begin()));
    EXPECT_EQ(table.find(QStringLiteral("Pirate850")), 151);
    table.removeAt(1);
    plain.removeFirst();
    EXPECT_TRUE(std::equal(table.begin(), table.end(), plain.begin()));
    EXPECT_EQ(kept.bytes(table).joined(), PillageLines().bytes(table).joined());
}
