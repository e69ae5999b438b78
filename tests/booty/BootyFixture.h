/*
 * Gives the booty tests a Context of their own on a temporary folder, with helpers that fill and
 * read its pillage table. Tests change the table directly or through the classes under test, then
 * compare names, rows or shares.
 */
#pragma once

#include "booty/PillageRow.h"
#include "booty/PillageTable.h"
#include "core/Context.h"

#include "FakeClock.h"
#include "TempFolder.h"
#include "booty/PillageState.h"

#include <gtest/gtest.h>

namespace th::test {

// A fresh context on a temporary program folder, signed in on back-up slot 3.
class BootyFixture : public ::testing::Test {
protected:
    TempFolder dir;
    FakeClock clock;
    PillageState pillageState;
    // Built from the three members above, so it must stay after them; being last, it is also
    // destroyed first, while the folder still exists.
    Context ctx{ProgramFolder(dir.path()), clock, pillageState};

    PillageRows& table() { return ctx.pillage.table; }
    QStringList names() const {
        QStringList out;
        for (const PillageRow& r : ctx.pillage.table) {
            out << r.name;
        }
        return out;
    }
    PillageRow row(const QString& name) const {
        const int index = pillage::findRow(ctx.pillage.table, name);
        // Pirates are found at indexes from 1. A missing name fails the test, but an ASSERT cannot
        // be used in a function that returns a value, so an empty row is returned.
        EXPECT_GT(index, 0) << name.toStdString();
        return index > 0 ? pillage::row(ctx.pillage.table, index) : PillageRow{};
    }
    // Slot `slot` of each named row, in the order given.
    QList<int> shares(int slot, const QStringList& of) const {
        QList<int> out;
        for (const QString& name : of) {
            // Slots count from 1, the kb array from 0.
            out << row(name).kb[slot - 1];
        }
        return out;
    }
    void addRows(const QStringList& rowNames) {
        for (const QString& name : rowNames) {
            table().append(PillageRow{.name = name});
        }
        // Sorted by name, so tests can rely on row numbers: Ann before Bob.
        pillage::sortRows(table());
    }
    QStringList thLog() const { return ctx.channels.lines(QStringLiteral("THLog")); }
};

} // namespace th::test
