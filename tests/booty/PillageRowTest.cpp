#include "booty/PillageRow.h"
#include "booty/PillageTable.h"
#include "core/PillageState.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace th;

namespace {
const QString emptySlots = QStringLiteral("0000000^").repeated(10);
}

TEST(PillageRow, WritesTheFixedLayout) {
    PillageRow row{.name = QStringLiteral("Bob"), .battles = 1, .fruit = 12, .gold = 99};
    row.kb[0] = 33333;
    row.kb[9] = 100000;
    const QString line = row.format();
    EXPECT_EQ(line.size(), PillageRow::width);
    EXPECT_EQ(line, QStringLiteral("Bob~~~~~~~~~~~~~~~~~^01^12^99^0033333^") +
                        QStringLiteral("0000000^").repeated(8) + QStringLiteral("0100000^"));
    EXPECT_EQ(PillageRow{.name = QStringLiteral("Abcdefghijklmnopqrst")}.format(),
              QStringLiteral("Abcdefghijklmnopqrst^00^00^00^") + emptySlots);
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
    for (const char* name : {"Bo^b", "Bo~b", "Feisty Agatha"}) {
        EXPECT_EQ(rowNameProblem(name), RowNameProblem::BadCharacter) << name;
    }
}

TEST(PillageTable, SortsByNameIgnoringCaseWithShorterNamesFirst) {
    QStringList table{PillageState::header()};
    for (const char* name : {"Bobby", "bob", "Zed", "alice", "Bob", "Bo", "Carl"}) {
        table.append(PillageRow{.name = name}.format());
    }
    pillage::sortRows(table);
    QStringList order;
    for (int i = 1; i < table.size(); ++i) {
        order << pillage::row(table, i).name;
    }
    // "bob" and "Bob" are equal ignoring case and keep their order.
    EXPECT_EQ(order, QStringList({"alice", "Bo", "bob", "Bob", "Bobby", "Carl", "Zed"}));
    EXPECT_EQ(table.first(), PillageState::header());
}
