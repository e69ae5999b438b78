#pragma once

#include "booty/PillageRow.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace th {

// The pirate rows of the pillage table, typed, in table order and numbered from 1 as the lines of
// the back-up file are (line 0 there is the header). A row is formatted to its fixed line only
// when the table is written. Rows stay where they are put until sort(); while they are in table
// order, finding a name is a binary search and sorting after an insertion moves one row.
//
// The rows are held in implicitly shared chunks of one to two dozen rows, so a copy (the back-up
// writer's snapshot after every change) costs next to nothing, and a change to the original
// afterwards copies one chunk rather than the whole table. A row put in or taken out changes only
// its own chunk (a chunk grown too long is split in two), so the rows after it stay in chunks that
// the back-up's writer has formatted already (PillageLines).
class PillageRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PillageRow;
        using difference_type = std::ptrdiff_t;
        using pointer = const PillageRow*;
        using reference = const PillageRow&;

        const_iterator() = default;
        const_iterator(const PillageRows* rows, qsizetype index) : rows_(rows), index_(index) {}
        reference operator*() const { return rows_->rowAt(index_); }
        pointer operator->() const { return &rows_->rowAt(index_); }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }

    private:
        const PillageRows* rows_ = nullptr;
        qsizetype index_ = 0;
    };

    int count() const { return int(count_); }
    bool isEmpty() const { return count_ == 0; }
    const PillageRow& at(int number) const { return rowAt(number - 1); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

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
        return a.count_ == b.count_ && std::equal(a.begin(), a.end(), b.begin());
    }

    using Chunk = QList<PillageRow>;
    // The rows chunk by chunk, in order. A chunk that a copy shares keeps its data until either
    // side changes it, so one that still shares the data of an earlier copy's chunk holds the
    // same rows.
    const QList<Chunk>& chunks() const { return chunks_; }

private:
    // Appending starts a new chunk at this many rows; an insertion splits a chunk at twice as
    // many. None is empty.
    static constexpr qsizetype chunkSize = 16;

    // The chunk that holds row i and the row's place in it.
    std::pair<qsizetype, qsizetype> locate(qsizetype i) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), i);
        const qsizetype chunk = qsizetype(after - starts_.begin()) - 1;
        return {chunk, i - starts_[chunk]};
    }
    const PillageRow& rowAt(qsizetype i) const {
        const auto [chunk, at] = locate(i);
        return chunks_[chunk][at];
    }
    // Copies the row's chunk first when a snapshot shares it.
    PillageRow& changeableRowAt(qsizetype i) {
        const auto [chunk, at] = locate(i);
        return chunks_[chunk][at];
    }
    // Moves the first row of every chunk after `chunk` by `by`.
    void shiftStartsAfter(qsizetype chunk, qsizetype by);
    // Puts the row at index i (below count_), the rows from i on moving one place down.
    void insertAt(qsizetype i, const PillageRow& row);
    // The first index in [from, to) whose row fails `before`, rows before it all passing.
    template <typename Before>
    qsizetype partitionPoint(qsizetype from, qsizetype to, Before before) const;
    // The first and one-past-last row of the ordered part whose name sorts as `name`'s.
    std::pair<qsizetype, qsizetype> sameNameRange(const QString& name) const;
    template <typename Matches> int findFirst(const QString& name, Matches matches) const;

    QList<Chunk> chunks_;
    QList<qsizetype> starts_; // the index of each chunk's first row
    qsizetype count_ = 0;
    // Rows [0, ordered_) are in table order; rows after them are not known to be.
    qsizetype ordered_ = 0;
};

} // namespace th
