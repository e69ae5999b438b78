#pragma once

#include <QAbstractTableModel>

namespace th {

struct PillageState;

// The booty manager's grid over the pillage table, read straight from the shared state (no copy):
// the title row "Pirate", "Btls", "Fruit", "Gold", "KB"..., one grid row per table row (row r is
// table line r + 1), at least `minimumRows` rows. Names show without "~", counts as plain numbers,
// a KB cell " X" when the pirate holds a share there.
class PillageGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int minimumRows = 17; // with the title row, 18 rows at least
    static constexpr int firstKbColumn = 4;

    explicit PillageGridModel(const PillageState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The table changed: a new shape resets the model, otherwise every cell is repainted.
    void refresh();

private:
    const PillageState& state_;
    int rows_ = minimumRows;
    int columns_ = firstKbColumn + 2;
};

} // namespace th
