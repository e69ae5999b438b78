#include "booty/PillageTable.h"

#include <algorithm>

namespace th::pillage {

int pirateCount(const QStringList& table) {
    return int(std::max<qsizetype>(table.size() - 1, 0));
}

PillageRow row(const QStringList& table, int index) {
    return PillageRow::parse(table.at(index));
}

void setRow(QStringList& table, int index, const PillageRow& row) {
    table[index] = row.format();
}

int findRow(const QStringList& table, const QString& name) {
    for (int i = 1; i < table.size(); ++i) {
        if (row(table, i).name == name) {
            return i;
        }
    }
    return -1;
}

int findRowIgnoringCase(const QStringList& table, const QString& name) {
    for (int i = 1; i < table.size(); ++i) {
        if (row(table, i).name.compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void sortRows(QStringList& table) {
    if (table.size() > 2) {
        std::stable_sort(table.begin() + 1, table.end(), pillageRowLess);
    }
}

void applyShareRule(QStringList& table, int slot) {
    int sharers = 0;
    for (int i = 1; i < table.size(); ++i) {
        sharers += row(table, i).marked(slot) ? 1 : 0;
    }
    for (int i = 1; i < table.size(); ++i) {
        PillageRow r = row(table, i);
        r.kb[slot - 1] = r.marked(slot) ? PillageRow::fullShare / sharers : 0;
        setRow(table, i, r);
    }
}

void applyShareRuleToAllSlots(QStringList& table) {
    for (int slot = 1; slot <= PillageRow::kbSlots; ++slot) {
        applyShareRule(table, slot);
    }
}

int lastMarkedSlot(const QStringList& table) {
    int last = 0;
    for (int i = 1; i < table.size(); ++i) {
        const PillageRow r = row(table, i);
        for (int slot = last + 1; slot <= PillageRow::kbSlots; ++slot) {
            if (r.marked(slot)) {
                last = slot;
            }
        }
    }
    return last;
}

int kbColumnsNeeded(const QStringList& table) {
    return std::max(2, lastMarkedSlot(table));
}

} // namespace th::pillage
