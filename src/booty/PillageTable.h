#pragma once

#include "booty/PillageRows.h"

namespace th::pillage {

// Operations on the rows of PillageState; rows are numbered from 1.

int pirateCount(const PillageRows& table);
PillageRow row(const PillageRows& table, int index);
void setRow(PillageRows& table, int index, const PillageRow& row);

// The row whose name equals `name` exactly, or -1.
int findRow(const PillageRows& table, const QString& name);
// The row whose name equals `name` ignoring case, or -1.
int findRowIgnoringCase(const PillageRows& table, const QString& name);

// The rows into table order (pillageRowLess); equal rows keep their order.
void sortRows(PillageRows& table);

// The KB share rule for one slot: each of the c marked rows holds 100000 / c (fraction dropped),
// every other row 0.
void applyShareRule(PillageRows& table, int slot);
// The same for all ten slots (a slot without marks is 0 everywhere).
void applyShareRuleToAllSlots(PillageRows& table);
// The highest KB slot marked in any row, 0 when none is.
int lastMarkedSlot(const PillageRows& table);
// KB columns a fresh drawing of the grid shows: up to the last marked slot, at least two.
int kbColumnsNeeded(const PillageRows& table);
// KB columns the grid shows now: those needed, or more when `kbColumns` asks for more, at most ten.
int kbColumnsShown(const PillageRows& table, int kbColumns);

} // namespace th::pillage
