/*
 * Presents the live pillage table and the greedy hit counts as a flat Qt table. Cell contents are
 * read from the state and the ledger on every data call, while the row and column counts are kept
 * in the model and change only in refresh. Whoever changes the table must therefore call refresh
 * afterwards, or views keep the old shape. Both sources are held by reference and must outlive the
 * model.
 */
#include "booty/PillageGridModel.h"

#include "booty/BattleLedger.h"
#include "booty/PillageState.h"
#include "booty/PillageTable.h"
#include "core/VoyageLedger.h"

#include <algorithm>

namespace th {

namespace {

int rowsFor(const PillageState& state) {
    return std::max(PillageGridModel::minimumRows, pillage::pirateCount(state.table));
}

int columnsFor(const PillageState& state) {
    return PillageGridModel::firstKbColumn + pillage::kbColumnsShown(state.table, state.kbColumns);
}

} // namespace

PillageGridModel::PillageGridModel(const PillageState& state, const VoyageLedger& ledger,
                                   QObject* parent)
    : QAbstractTableModel(parent), state_(state), ledger_(ledger), rows_(rowsFor(state)),
      columns_(columnsFor(state)) {}

int PillageGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int PillageGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant PillageGridModel::data(const QModelIndex& index, int role) const {
    const int line = index.row() + 1;
    if (role == Qt::TextAlignmentRole) {
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    }
    // The line is tested against the live table, not rows_: filler rows up to minimumRows read
    // blank, and so do rows removed since the last refresh. With 3 pirates, grid rows 3 to 16 are
    // empty.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) ||
        line > pillage::pirateCount(state_.table)) {
        return {};
    }
    const PillageRow row = pillage::row(state_.table, line);
    if (index.column() == greedyColumn) {
        const int unpaid = greedies::unpaid(ledger_, row.name);
        const int last = greedies::lastBattle(ledger_, row.name);
        if (role == Qt::ToolTipRole) {
            return QStringLiteral("Greedy hits: %1 this voyage (%2 not paid yet), %3 in the last "
                                  "battle.")
                .arg(greedies::voyage(ledger_, row.name))
                .arg(unpaid)
                .arg(last);
        }
        // With 2 unpaid and none in the last battle the cell reads "2/0"; it is blank only when
        // both are 0.
        return unpaid == 0 && last == 0 ? QString() : QStringLiteral("%1/%2").arg(unpaid).arg(last);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case 0:
        return row.name;
    case 1:
        return QString::number(row.battles);
    case 2:
        return QString::number(row.fruit);
    case 3:
        return QString::number(row.gold);
    default:
        // Column 5 is slot 1 and column 14 is slot 10. marked does not check its slot, so the grid
        // must not have more than 15 columns.
        return row.marked(index.column() - firstKbColumn + 1) ? QStringLiteral(" X") : QString();
    }
}

QVariant PillageGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == greedyColumn) {
        if (role == Qt::DisplayRole) {
            return QStringLiteral("Grd");
        }
        if (role == Qt::ToolTipRole) {
            return QStringLiteral("Greedy hits not paid yet / in the last battle.");
        }
    }
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    static const char* const titles[] = {"Pirate", "Btls", "Fruit", "Gold"};
    return section < greedyColumn ? QString::fromLatin1(titles[section]) : QStringLiteral("KB");
}

void PillageGridModel::refresh() {
    const int rows = rowsFor(state_);
    const int columns = columnsFor(state_);
    if (rows != rows_ || columns != columns_) {
        // The counts change inside the reset, so views drop their old indexes before they see the
        // new shape.
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        endResetModel();
        return;
    }
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1), {Qt::DisplayRole});
}

} // namespace th
