#pragma once

#include <algorithm>
#include <iterator>

namespace th {

// Sorts [first, last) stably by `less` when [first, ordered) is already in order, as after a
// few entries were added at the end: each later element goes after every element before it that
// it equals, just where std::stable_sort puts it, so the result is the same; a long unordered part
// is stable-sorted whole instead.
template <typename Iterator, typename Less>
void stableSortFrom(Iterator first, Iterator ordered, Iterator last, Less less) {
    constexpr std::ptrdiff_t insertLimit = 16;
    if (std::distance(ordered, last) > insertLimit) {
        std::stable_sort(first, last, less);
        return;
    }
    for (; ordered != last; ++ordered) {
        std::rotate(std::upper_bound(first, ordered, *ordered, less), ordered, std::next(ordered));
    }
}

} // namespace th
