/*
 * Keeps the rows in a list whose first ordered_ entries are known to be in table order. set and
 * append bring a row to the form its line would give back, then adjust ordered_ by comparing the
 * row with its neighbours. Searches bisect the ordered part and walk the rest; sort makes the
 * whole list ordered again. Row numbers count from 1, list indexes from 0.
 */
#include "core/PillageRows.h"

#include "core/StableSort.h"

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

PillageRow asItsLineReads(const PillageRow& row) {
    // The trip through text is needed only for a row its line would change: a name "A~b" becomes
    // "Ab", a count of -1 becomes 0.
    return fitsItsLine(row) ? row : PillageRow::parse(row.format());
}

} // namespace

void PillageRows::set(int number, const PillageRow& row) {
    const qsizetype i = number - 1;
    rows_[i] = asItsLineReads(row);
    if (i < ordered_) {
        const bool afterPrevious = i == 0 || !pillageRowLess(rows_[i], rows_[i - 1]);
        const bool beforeNext = i + 1 >= ordered_ || !pillageRowLess(rows_[i + 1], rows_[i]);
        if (!afterPrevious || !beforeNext) {
            // Only the rows before this one are still known to be ordered: a misplaced row 3 of 5
            // leaves ordered_ at 2.
            ordered_ = i;
        }
    }
}

void PillageRows::append(const PillageRow& row) {
    rows_.append(asItsLineReads(row));
    const qsizetype last = rows_.size() - 1;
    // The ordered part grows only if it already reached the row before; otherwise unchecked rows
    // lie between.
    if (ordered_ == last && (last == 0 || !pillageRowLess(rows_[last], rows_[last - 1]))) {
        ordered_ = rows_.size();
    }
}

void PillageRows::removeAt(int number) {
    const qsizetype i = number - 1;
    rows_.removeAt(i);
    // Taking a row out leaves the others in order, so the ordered part just shrinks by one.
    if (i < ordered_) {
        --ordered_;
    }
}

void PillageRows::clear() {
    rows_.clear();
    ordered_ = 0;
}

void PillageRows::sort() {
    stableSortFrom(rows_.begin(), rows_.begin() + ordered_, rows_.end(), pillageRowLess);
    ordered_ = rows_.size();
}

std::pair<qsizetype, qsizetype> PillageRows::sameNameRange(const QString& name) const {
    const auto first = rows_.cbegin();
    const auto last = first + ordered_;
    const auto lower = std::partition_point(
        first, last, [&](const PillageRow& row) { return pillageNameLess(row.name, name); });
    const auto upper = std::partition_point(
        lower, last, [&](const PillageRow& row) { return !pillageNameLess(name, row.name); });
    return {lower - first, upper - first};
}

template <typename Matches> int PillageRows::findFirst(const QString& name, Matches matches) const {
    // Stored names are cut to nameWidth, so a longer one can match no row.
    if (name.size() > PillageRow::nameWidth) {
        return -1;
    }
    const auto [lower, upper] = sameNameRange(name);
    for (qsizetype i = lower; i < upper; ++i) {
        // Names that sort alike need not be equal, so each candidate is still tested.
        if (matches(rows_[i].name)) {
            return int(i + 1);
        }
    }
    for (qsizetype i = ordered_; i < rows_.size(); ++i) {
        if (matches(rows_[i].name)) {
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
