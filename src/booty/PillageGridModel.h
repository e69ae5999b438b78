#pragma once

#include <QAbstractTableModel>

namespace th {

struct PillageState;
struct VoyageLedger;

// The booty manager's grid over the pillage table, read straight from the shared state (no copy):
// the title row "Pirate", "Btls", "Fruit", "Gold", "Grd", "KB"..., one grid row per table row (row
// r is table line r + 1), at least `minimumRows` rows. Names show without "~", counts as plain
// numbers, "Grd" the pirate's greedy hits from the voyage ledger (those not paid yet "/" those of
// the last battle), a KB cell " X" when the pirate holds a share there.
class PillageGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int minimumRows = 17; // with the title row, 18 rows at least
    static constexpr int greedyColumn = 4;
    static constexpr int firstKbColumn = 5;

    PillageGridModel(const PillageState& state, const VoyageLedger& ledger,
                     QObject* parent = nullptr);
    // The column the context menu acts on for a grid column (the menu counts the KB columns from
    // 4): the greedy hits column offers the entries of its pirate, as the name column does.
    static int menuColumn(int column) {
        return column == greedyColumn ? 0 : column > greedyColumn ? column - 1 : column;
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The table changed: a new shape resets the model, otherwise every cell is repainted.
    void refresh();

private:
    const PillageState& state_;
    const VoyageLedger& ledger_;
    int rows_ = minimumRows;
    int columns_ = firstKbColumn + 2;
};

} // namespace th
