#pragma once

#include "booty/PillageRow.h"

#include <QStringList>

namespace th::pillage {

// Operations on the table lines of PillageState: line 0 the header, rows from line 1.

int pirateCount(const QStringList& table);
PillageRow row(const QStringList& table, int index);
void setRow(QStringList& table, int index, const PillageRow& row);

// The row whose name equals `name` exactly, or -1.
int findRow(const QStringList& table, const QString& name);
// The row whose name equals `name` ignoring case, or -1.
int findRowIgnoringCase(const QStringList& table, const QString& name);

// Rows after the header into table order (pillageRowLess); equal rows keep their order.
void sortRows(QStringList& table);

// The KB share rule for one slot: each of the c marked rows holds 100000 / c (fraction dropped),
// every other row 0.
void applyShareRule(QStringList& table, int slot);
// The same for all ten slots (a slot without marks is 0 everywhere).
void applyShareRuleToAllSlots(QStringList& table);
// The highest KB slot marked in any row, 0 when none is.
int lastMarkedSlot(const QStringList& table);
// KB columns a fresh drawing of the grid shows: up to the last marked slot, at least two.
int kbColumnsNeeded(const QStringList& table);

} // namespace th::pillage
