/*
 * Reads and rewrites the pillage rows for the booty code, numbering rows and KB slots from 1 and
 * deriving both the shares and the grid's column count from each row's marks.
 */
#include "booty/PillageTable.h"

#include <algorithm>

namespace th::pillage {

int pirateCount(const PillageRows& table) {
    return table.count();
}

PillageRow row(const PillageRows& table, int index) {
    return table.at(index);
}

void setRow(PillageRows& table, int index, const PillageRow& row) {
    table.set(index, row);
}

int findRow(const PillageRows& table, const QString& name) {
    return table.find(name);
}

int findRowIgnoringCase(const PillageRows& table, const QString& name) {
    return table.findIgnoringCase(name);
}

void sortRows(PillageRows& table) {
    table.sort();
}

void applyShareRule(PillageRows& table, int slot) {
    int sharers = 0;
    for (const PillageRow& r : table) {
        sharers += r.marked(slot) ? 1 : 0;
    }
    // The divisor must be complete before the first row is written. Only marked rows divide, so a
    // slot without marks never divides by 0; three marks give 33333 each.
    for (int i = 1; i <= table.count(); ++i) {
        PillageRow r = table.at(i);
        r.kb[slot - 1] = r.marked(slot) ? PillageRow::fullShare / sharers : 0;
        table.set(i, r);
    }
}

void applyShareRuleToAllSlots(PillageRows& table) {
    for (int slot = 1; slot <= PillageRow::kbSlots; ++slot) {
        applyShareRule(table, slot);
    }
}

int lastMarkedSlot(const PillageRows& table) {
    int last = 0;
    for (const PillageRow& r : table) {
        // Starting above the highest slot found so far means a later row can only raise the
        // result.
        for (int slot = last + 1; slot <= PillageRow::kbSlots; ++slot) {
            if (r.marked(slot)) {
                last = slot;
            }
        }
    }
    return last;
}

int kbColumnsNeeded(const PillageRows& table) {
    return std::max(2, lastMarkedSlot(table));
}

int kbColumnsShown(const PillageRows& table, int kbColumns) {
    // With slot 4 the last marked, a request for 3 gives 4 and one for 12 gives 10.
    return std::min(std::max(kbColumns, kbColumnsNeeded(table)), int(PillageRow::kbSlots));
}

} // namespace th::pillage
