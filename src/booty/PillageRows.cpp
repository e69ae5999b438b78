/*
 * Stores the pillage rows in chunks, with starts_ holding the index of each chunk's first row, and
 * tracks in ordered_ how many rows from the start are known to be sorted. Searches are binary over
 * that part and a plain scan after it; sort brings the remaining rows in. Chunks, starts_ and
 * count_ must change together. Row numbers given to set and removeAt and returned by the finds
 * count from 1, indexes inside from 0.
 */
#include "booty/PillageRows.h"

#include <algorithm>

namespace th {

namespace {

bool fitsItsLine(const PillageRow& row) {
    const auto inRange = [](int value, int max) { return value >= 0 && value <= max; };
    if (row.name.size() > PillageRow::nameWidth || row.name.contains(QLatin1Char('~')) ||
        row.name.contains(QLatin1Char('^'))) {
        return false;
    }
    if (!inRange(row.battles, PillageRow::countMax) || !inRange(row.fruit, PillageRow::countMax) ||
        !inRange(row.gold, PillageRow::countMax)) {
        return false;
    }
    return std::all_of(row.kb.begin(), row.kb.end(),
                       [&](int share) { return inRange(share, PillageRow::shareMax); });
}

// A row is stored as its formatted line would parse, and the round trip is made only when the row
// does not fit. A name "a^b" with 3 battles becomes name "a", battles 0, fruit 3.
PillageRow asItsLineReads(const PillageRow& row) {
    return fitsItsLine(row) ? row : PillageRow::parse(row.format());
}

} // namespace

void PillageRows::set(int number, const PillageRow& row) {
    const qsizetype i = number - 1;
    changeableRowAt(i) = asItsLineReads(row);
    if (i < ordered_) {
        // Only this row changed, so comparing it with its two neighbours is enough. If it is out
        // of place, the i rows before it are still sorted.
        const bool afterPrevious = i == 0 || !pillageRowLess(rowAt(i), rowAt(i - 1));
        const bool beforeNext = i + 1 >= ordered_ || !pillageRowLess(rowAt(i + 1), rowAt(i));
        if (!afterPrevious || !beforeNext) {
            ordered_ = i;
        }
    }
}

void PillageRows::append(const PillageRow& row) {
    if (chunks_.isEmpty() || chunks_.last().size() >= chunkSize) {
        chunks_.append(Chunk());
        chunks_.last().reserve(chunkSize);
        starts_.append(count_);
    }
    chunks_.last().append(asItsLineReads(row));
    const qsizetype last = count_++;
    // The sorted part grows only when it reaches right up to the new row; once an unsorted row
    // lies between, later rows wait for sort.
    if (ordered_ == last && (last == 0 || !pillageRowLess(rowAt(last), rowAt(last - 1)))) {
        ordered_ = count_;
    }
}

void PillageRows::shiftStartsAfter(qsizetype chunk, qsizetype by) {
    for (qsizetype c = chunk + 1; c < starts_.size(); ++c) {
        starts_[c] += by;
    }
}

void PillageRows::insertAt(qsizetype i, const PillageRow& row) {
    if (count_ == 0) {
        chunks_.append(Chunk{row});
        starts_.append(0);
        ++count_;
        return;
    }
    // At the end of the table the row joins the last chunk.
    const auto [chunk, at] = i < count_ ? locate(i) : locate(count_ - 1);
    Chunk& into = chunks_[chunk];
    into.insert(i < count_ ? at : into.size(), row);
    ++count_;
    shiftStartsAfter(chunk, 1);
    if (into.size() >= 2 * chunkSize) {
        // The upper half is copied out before the old chunk is cut. The old chunk is then reached
        // by index, since inserting into chunks_ can leave `into` dangling.
        const qsizetype half = into.size() / 2;
        chunks_.insert(chunk + 1, into.mid(half));
        chunks_[chunk].resize(half);
        starts_.insert(chunk + 1, starts_[chunk] + half);
    }
}

void PillageRows::removeAt(int number) {
    const qsizetype i = number - 1;
    const auto [chunk, at] = locate(i);
    chunks_[chunk].removeAt(at);
    shiftStartsAfter(chunk, -1);
    if (chunks_[chunk].isEmpty()) {
        chunks_.removeAt(chunk);
        starts_.removeAt(chunk);
    }
    --count_;
    if (i < ordered_) {
        --ordered_;
    }
}

void PillageRows::clear() {
    chunks_.clear();
    starts_.clear();
    count_ = 0;
    ordered_ = 0;
}

void PillageRows::sort() {
    // As stableSortFrom: a few rows added at the end each go after every row before them that
    // they equal; a long unordered part is stable-sorted whole.
    constexpr qsizetype insertLimit = 16;
    if (count_ - ordered_ > insertLimit) {
        QList<PillageRow> all(begin(), end());
        std::stable_sort(all.begin(), all.end(), pillageRowLess);
        clear();
        for (const PillageRow& row : std::as_const(all)) {
            append(row);
        }
        ordered_ = count_;
        return;
    }
    for (; ordered_ < count_; ++ordered_) {
        const PillageRow& next = rowAt(ordered_);
        // Finds the first sorted row greater than next; equal rows are passed over, so next lands
        // after them.
        const qsizetype place = partitionPoint(
            0, ordered_, [&](const PillageRow& row) { return !pillageRowLess(next, row); });
        if (place < ordered_) {
            // next refers into a chunk that removeAt changes, hence the copy. The row's index is
            // ordered_, just outside the sorted part, so removeAt leaves ordered_ alone and the
            // loop's increment counts the row once.
            const PillageRow moved = next;
            removeAt(int(ordered_ + 1));
            insertAt(place, moved);
        }
    }
}

template <typename Before>
qsizetype PillageRows::partitionPoint(qsizetype from, qsizetype to, Before before) const {
    // `before` must hold for a first run of rows and fail for the rest. The result is the index
    // where it first fails, or `to` when it never does.
    while (from < to) {
        const qsizetype middle = from + (to - from) / 2;
        if (before(rowAt(middle))) {
            from = middle + 1;
        } else {
            to = middle;
        }
    }
    return from;
}

std::pair<qsizetype, qsizetype> PillageRows::sameNameRange(const QString& name) const {
    // This works because rows order by name first. Case is ignored: among alice, Bob, bob, Carl,
    // the name "BOB" gives {1, 3}, the end not included.
    const qsizetype lower = partitionPoint(
        0, ordered_, [&](const PillageRow& row) { return pillageNameLess(row.name, name); });
    const qsizetype upper = partitionPoint(
        lower, ordered_, [&](const PillageRow& row) { return !pillageNameLess(name, row.name); });
    return {lower, upper};
}

template <typename Matches> int PillageRows::findFirst(const QString& name, Matches matches) const {
    // pillageNameLess compares at most nameWidth characters, and stored names are no longer than
    // that, so a longer name cannot match.
    if (name.size() > PillageRow::nameWidth) {
        return -1;
    }
    const auto [lower, upper] = sameNameRange(name);
    for (qsizetype i = lower; i < upper; ++i) {
        // The range ignores case, so each name must still pass the caller's own test.
        if (matches(rowAt(i).name)) {
            return int(i + 1);
        }
    }
    for (qsizetype i = ordered_; i < count_; ++i) {
        if (matches(rowAt(i).name)) {
            return int(i + 1);
        }
    }
    return -1;
}

int PillageRows::find(const QString& name) const {
    return findFirst(name, [&](const QString& rowName) { return rowName == name; });
}

int PillageRows::findIgnoringCase(const QString& name) const {
    return findFirst(name, [&](const QString& rowName) {
        return rowName.compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace th
