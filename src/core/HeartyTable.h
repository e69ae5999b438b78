#pragma once

#include <QString>

#include <array>

namespace th {

// The hearties with their ratings: up to 300 rows of 12 text columns. Column 1 the name; 2 the
// online mark ("+" online, "-" offline); 3-11 the ratings of BNav, Guns, Navi, Sails, Rig, Carp,
// Bilge, Sword and Rumble as decimal text; 12 empty. Rows and columns count from 1.
class HeartyTable {
public:
    static constexpr int rowCount = 300;
    static constexpr int columnCount = 12;
    using Row = std::array<QString, columnCount>;

    // Row `row` (1-300); rows outside the table are never written.
    const Row& row(int row) const { return rows_[std::size_t(row - 1)]; }
    void setRow(int row, const Row& values) {
        if (row >= 1 && row <= rowCount) {
            rows_[std::size_t(row - 1)] = values;
        }
    }
    // The row whose name column is `name`, or 0.
    int find(const QString& name) const {
        if (name.isEmpty()) {
            return 0;
        }
        for (int r = 1; r <= rowCount; ++r) {
            if (rows_[std::size_t(r - 1)][0] == name) {
                return r;
            }
        }
        return 0;
    }
    void clear() { rows_.fill(Row{}); }

private:
    std::array<Row, rowCount> rows_{};
};

} // namespace th
