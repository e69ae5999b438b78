/*
 * Decides what the booty grid's context menu offers on a cell and carries out the chosen entry.
 * kindOf sorts the cell into a Kind and enabled says which entries that Kind allows; pillageMenu
 * and runPillageMenu both ask them, so an entry shown as off also does nothing when run. An edit
 * of counts or shares changes copies of rows, writes them back and ends in saveAndShow; only then
 * is a count that hit its limit reported.
 */
#include "booty/PillageMenu.h"

#include "booty/BootyManager.h"
#include "booty/PillageBackUp.h"
#include "booty/PillageState.h"
#include "booty/PillageTable.h"
#include "core/Context.h"

#include <algorithm>

namespace th {

namespace {

using Entry = PillageMenuEntry;

enum class Kind { None, Pirate, Battles, Forage, Kb };

// Menu columns leave out the greedy hits column, so this is one less than
// PillageGridModel::firstKbColumn; PillageGridModel::menuColumn converts between them.
constexpr int firstKbColumn = 4;

Kind kindOf(const PillageState& state, int row, int column) {
    if (row < 1 || row > pillage::pirateCount(state.table)) {
        return Kind::None;
    }
    if (column == 0) {
        return Kind::Pirate;
    }
    if (column == 1) {
        return Kind::Battles;
    }
    if (column == 2 || column == 3) {
        return Kind::Forage;
    }
    if (column >= firstKbColumn && column < firstKbColumn + PillageRow::kbSlots) {
        return Kind::Kb;
    }
    return Kind::None;
}

bool enabled(Kind kind, Entry entry) {
    const bool countOrKb = kind == Kind::Battles || kind == Kind::Forage || kind == Kind::Kb;
    switch (entry) {
    case Entry::Add:
    case Entry::Minus:
    case Entry::ColumnAll:
    case Entry::ColumnClear:
    case Entry::ColumnDelete:
        return countOrKb;
    case Entry::Max:
        return kind == Kind::Battles;
    case Entry::Zero:
        return kind == Kind::Battles || kind == Kind::Forage;
    case Entry::RemovePirate:
    case Entry::Who:
        return kind != Kind::None;
    case Entry::ClearAllShares:
    case Entry::RemoveAll:
        return true;
    }
    return false;
}

// Any column but 1 and 2 gives gold, so this is for the Battles and Forage kinds only. The
// reference points into the row passed in; when that is a copy, it must be written back.
int& countAt(PillageRow& row, int column) {
    return column == 1 ? row.battles : column == 2 ? row.fruit : row.gold;
}

// The count an entry leaves in a battles, fruit or gold cell.
int newCount(Entry entry, Kind kind, int current, int victories) {
    // The result is not held to the range: Minus on 0 gives -1, Add on 99 gives 100. The caller
    // clamps it, and needs the raw value to notice the overflow.
    switch (entry) {
    case Entry::Add:
        return current + 1;
    case Entry::Minus:
        return current - 1;
    case Entry::Max:
        return victories;
    case Entry::ColumnAll:
        return kind == Kind::Battles ? victories : current + 1;
    case Entry::ColumnClear:
        return kind == Kind::Battles ? 0 : current - 1;
    default:
        return 0;
    }
}

void deleteSlot(PillageState& state, int slot) {
    for (int i = 1; i <= state.table.count(); ++i) {
        PillageRow row = pillage::row(state.table, i);
        // Deleting slot 3 moves slots 4 to 10 down to 3 to 9. The last slot is then zeroed by
        // hand, since shift_left does not clear it and slot 10's share would stand twice. For slot
        // 10 itself nothing moves and the zero does it all.
        std::shift_left(row.kb.begin() + slot - 1, row.kb.end(), 1);
        row.kb.back() = 0;
        pillage::setRow(state.table, i, row);
    }
    state.kbColumns = std::max(2, state.kbColumns - 1);
}

} // namespace

QList<PillageMenuItem> pillageMenu(const PillageState& state, int row, int column) {
    const Kind kind = kindOf(state, row, column);
    const bool battles = kind == Kind::Battles || kind == Kind::None || kind == Kind::Pirate;
    const bool kb = kind == Kind::Kb;
    QList<PillageMenuItem> items = {
        {Entry::Add, QStringLiteral("+ Add")},
        {Entry::Minus, QStringLiteral("- Minus")},
        {Entry::Max, QStringLiteral("Max")},
        {Entry::Zero, QStringLiteral("Zero")},
        {Entry::ColumnAll, battles ? QStringLiteral("Max Column") : QStringLiteral("Add All")},
        {Entry::ColumnClear,
         battles ? QStringLiteral("Clear Column") : QStringLiteral("Minus All")},
        {Entry::ColumnDelete, kb ? QStringLiteral("Delete KB") : QStringLiteral("Zero Column")},
        {Entry::RemovePirate, QStringLiteral("Remove Pirate")},
        {Entry::ClearAllShares, QStringLiteral("Clear All Shares")},
        {Entry::RemoveAll, QStringLiteral("Remove All")},
        {Entry::Who, QStringLiteral("/who")},
    };
    for (PillageMenuItem& item : items) {
        item.enabled = enabled(kind, item.entry);
    }
    return items;
}

Result<void, Refusal> runPillageMenu(Context& ctx, Entry entry, int row, int column) {
    PillageState& state = ctx.pillage;
    const Kind kind = kindOf(state, row, column);
    if (!enabled(kind, entry)) {
        return {};
    }
    switch (entry) {
    case Entry::ClearAllShares:
        BootyManager(ctx).clearAllShares();
        return {};
    case Entry::RemoveAll:
        BootyManager(ctx).removeAll();
        return {};
    case Entry::Who:
        ctx.chatQueue.enqueueDelayed(QStringLiteral("/who ") + pillage::row(state.table, row).name,
                                     QStringLiteral("Booty manager"));
        return {};
    case Entry::RemovePirate:
        state.table.removeAt(row);
        // The removed pirate may have held a share in any slot, so the rule is applied to all of
        // them.
        pillage::applyShareRuleToAllSlots(state.table);
        pillage::saveAndShow(ctx);
        return {};
    default:
        break;
    }

    const bool wholeColumn =
        entry == Entry::ColumnAll || entry == Entry::ColumnClear || entry == Entry::ColumnDelete;
    const int first = wholeColumn ? 1 : row;
    const int last = wholeColumn ? pillage::pirateCount(state.table) : row;
    const int slot = column - firstKbColumn + 1;
    bool capped = false;
    if (kind == Kind::Kb && entry == Entry::ColumnDelete) {
        deleteSlot(state, slot);
    } else if (kind == Kind::Kb) {
        const bool mark = entry == Entry::Add || entry == Entry::ColumnAll;
        for (int i = first; i <= last; ++i) {
            PillageRow r = pillage::row(state.table, i);
            // A share above 0 is kept and an empty one becomes 1, enough for marked().
            // applyShareRule runs once after the loop, when all the slot's marks are set.
            r.kb[slot - 1] = mark ? std::max(r.kb[slot - 1], 1) : 0;
            pillage::setRow(state.table, i, r);
        }
        pillage::applyShareRule(state.table, slot);
    } else {
        for (int i = first; i <= last; ++i) {
            PillageRow r = pillage::row(state.table, i);
            int& count = countAt(r, column);
            const int wanted = newCount(entry, kind, count, state.victories);
            // With 99 battles, Add wants 100: the cell stays at 99 and capped is set. A count that
            // would go below 0 is held there without a notice.
            capped = capped || wanted > PillageRow::countMax;
            count = std::clamp(wanted, 0, PillageRow::countMax);
            pillage::setRow(state.table, i, r);
        }
    }
    // Saved before any refusal is returned: with Add All, one row already at 99 does not undo the
    // change to the others.
    pillage::saveAndShow(ctx);
    if (capped) {
        return refuse(QStringLiteral("A count on the table cannot go past 99 Captain!"));
    }
    return {};
}

} // namespace th
