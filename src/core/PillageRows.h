#pragma once

#include "core/PillageRow.h"

#include <QList>

namespace th {

// The pirate rows of the pillage table, typed, in table order and numbered from 1 as the lines of
// the back-up file are (line 0 there is the header). A row is formatted to its fixed line only
// when the table is written. Rows stay where they are put until sort(); while they are in table
// order, finding a name is a binary search and sorting after an insertion moves one row.
class PillageRows {
public:
    int count() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    const PillageRow& at(int number) const { return rows_.at(number - 1); }
    QList<PillageRow>::const_iterator begin() const { return rows_.cbegin(); }
    QList<PillageRow>::const_iterator end() const { return rows_.cend(); }

    // Each stores the row as its line reads back: the name cut to its field and stripped of "~",
    // counts and shares held to their fields' range.
    void set(int number, const PillageRow& row);
    void append(const PillageRow& row);

    void removeAt(int number);
    void clear();

    // The first row (in table order) whose name equals `name` exactly, or -1.
    int find(const QString& name) const;
    // The first row whose name equals `name` ignoring case, or -1.
    int findIgnoringCase(const QString& name) const;

    // Into table order (pillageRowLess); rows that compare equal keep their order.
    void sort();

    friend bool operator==(const PillageRows& a, const PillageRows& b) {
        return a.rows_ == b.rows_;
    }

private:
    // The first and one-past-last row of the ordered part whose name sorts as `name`'s.
    std::pair<qsizetype, qsizetype> sameNameRange(const QString& name) const;
    template <typename Matches> int findFirst(const QString& name, Matches matches) const;

    QList<PillageRow> rows_;
    // rows_[0, ordered_) are in table order; rows after them are not known to be.
    qsizetype ordered_ = 0;
};

} // namespace th
