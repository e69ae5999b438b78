#pragma once

#include "monitor/SlotSet.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

namespace th {

class Mask;

// Sifts a line body down to the pattern slots that can match it, so the tick tests a line
// against a few patterns rather than all of them. Built from the patterns themselves when a
// language file is loaded, whatever its language: every matching text holds each literal run of
// its pattern (Mask::literalRuns), so a pattern keeps one three-character piece of a run, the
// one that fewest other patterns share, and a body that holds none of a pattern's piece (case
// folded as the matcher folds) cannot match it. A pattern without a run of three characters is
// tried on every body. Pieces are looked up by a hash; two pieces that share a bucket only make
// more candidates, never fewer.
class PatternPrefilter {
public:
    // `masks[i]` is the pattern of slot i + 1, or null when the slot holds none that can match.
    void build(const std::vector<const Mask*>& masks);
    // The slots whose patterns may match `body`; a superset of those that do.
    SlotSet candidates(QStringView body) const;

private:
    static constexpr int bucketBits = 12;
    static std::uint32_t bucketOf(char16_t a, char16_t b, char16_t c) {
        const std::uint32_t key = (std::uint32_t(a) << 16) | (std::uint32_t(b) << 8) | c;
        return (key * 2654435761U) >> (32 - bucketBits);
    }

    SlotSet always_;
    // The slots keyed to each bucket: bucketSlots_[bucketFirst_[b] .. bucketFirst_[b + 1]).
    std::vector<std::uint16_t> bucketFirst_ = std::vector<std::uint16_t>((1U << bucketBits) + 1);
    std::vector<std::uint16_t> bucketSlots_;
    // The buckets that key any slot, a bit each: most of a body's pieces key none.
    std::array<std::uint64_t, (1U << bucketBits) / 64> keyed_{};
    // Mask::fold for Latin-1, looked up rather than called.
    std::array<char16_t, 256> fold_{};
};

} // namespace th
