#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace th {

// A set of pattern slots (1 to 500): the slots a chat line can match.
class SlotSet {
public:
    static constexpr int slotCount = 500;

    // Every slot: a line that was never sifted may match any pattern.
    static SlotSet all() {
        SlotSet set;
        set.words_.fill(~std::uint64_t(0));
        return set;
    }

    bool has(int slot) const {
        const unsigned i = unsigned(slot - 1);
        return i < unsigned(slotCount) && ((words_[i / 64] >> (i % 64)) & 1U) != 0;
    }
    void add(int slot) {
        const unsigned i = unsigned(slot - 1);
        words_[i / 64] |= std::uint64_t(1) << (i % 64);
    }
    SlotSet& operator|=(const SlotSet& other) {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            words_[w] |= other.words_[w];
        }
        return *this;
    }
    // The lowest slot in the set above `slot`, or 0 when there is none up to slotCount.
    int next(int slot) const {
        unsigned i = unsigned(slot); // the index of slot + 1
        while (i < unsigned(slotCount)) {
            const std::uint64_t left = words_[i / 64] >> (i % 64);
            if (left != 0) {
                const unsigned found = i + unsigned(std::countr_zero(left));
                return found < unsigned(slotCount) ? int(found) + 1 : 0;
            }
            i = (i / 64 + 1) * 64;
        }
        return 0;
    }

private:
    std::array<std::uint64_t, (slotCount + 63) / 64> words_{};
};

} // namespace th
