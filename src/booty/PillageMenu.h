#pragma once

#include "core/Refusal.h"

#include <QList>
#include <QString>

namespace th {

struct Context;
struct PillageState;

// The context menu of the pillage grid. A cell is (row, column): row 1.. is table row, column 0
// the name, 1 battles, 2 fruit, 3 gold, 4 + k - 1 the KB slot k.
enum class PillageMenuEntry {
    Add,          // "+ Add"
    Minus,        // "- Minus"
    Max,          // "Max"
    Zero,         // "Zero"
    ColumnAll,    // "Max Column" (battles) / "Add All"
    ColumnClear,  // "Clear Column" (battles) / "Minus All"
    ColumnDelete, // "Zero Column" / "Delete KB" (KB)
    RemovePirate, // "Remove Pirate"
    ClearAllShares,
    RemoveAll,
    Who, // "/who"
};

struct PillageMenuItem {
    PillageMenuEntry entry;
    QString caption;
    bool enabled = false;
};

// The eleven entries in menu order, captioned and switched on or off for the cell.
QList<PillageMenuItem> pillageMenu(const PillageState& state, int row, int column);

// Runs an entry on the cell; an entry that is off there does nothing. Counts stay within 0 to 99:
// a change that would pass 99 stops there and is refused with the notice to show. "Clear All
// Shares" and "Remove All" act at once: their questions are the window's.
Result<void, Refusal> runPillageMenu(Context& ctx, PillageMenuEntry entry, int row, int column);

} // namespace th
