/*
 * Keys patterns by a three-character piece of their fixed text and sifts a line body against that
 * index. build counts how many patterns share each piece, keys a pattern to its rarest one and
 * packs the slots of all hash buckets into one flat list; candidates slides a window over the body
 * and collects the slots of the buckets it hits. build has to run first, and again whenever the
 * masks change, since candidates works from the tables it filled.
 */
#include "monitor/PatternPrefilter.h"

#include "monitor/Mask.h"

#include <QHash>

#include <limits>
#include <string>
#include <utility>

namespace th {

namespace {

constexpr std::size_t pieceLength = 3;

// The pieces of a pattern: every three characters in a row within one of its runs.
QList<std::u16string> piecesOf(const Mask& mask) {
    QList<std::u16string> pieces;
    for (const std::u16string& run : mask.literalRuns()) {
        for (std::size_t i = 0; i + pieceLength <= run.size(); ++i) {
            std::u16string piece = run.substr(i, pieceLength);
            // A piece repeated within one pattern is kept once, or build would count it as held by
            // several patterns. The run "chats" gives "cha", "hat" and "ats".
            if (!pieces.contains(piece)) {
                pieces.append(std::move(piece));
            }
        }
    }
    return pieces;
}

} // namespace

void PatternPrefilter::build(const std::vector<const Mask*>& masks) {
    for (int c = 0; c < 256; ++c) {
        fold_[std::size_t(c)] = Mask::fold(char16_t(c));
    }
    always_ = SlotSet();
    std::vector<QList<std::u16string>> pieces(masks.size());
    QHash<std::u16string, int> shared; // how many patterns hold each piece
    for (std::size_t i = 0; i < masks.size(); ++i) {
        if (masks[i] != nullptr) {
            pieces[i] = piecesOf(*masks[i]);
            for (const std::u16string& piece : pieces[i]) {
                ++shared[piece];
            }
        }
    }
    std::vector<std::vector<std::uint16_t>> buckets(std::size_t(1) << bucketBits);
    for (std::size_t i = 0; i < masks.size() && i < std::size_t(SlotSet::slotCount); ++i) {
        if (masks[i] == nullptr) {
            continue;
        }
        const auto slot = std::uint16_t(i + 1);
        if (pieces[i].isEmpty()) {
            always_.add(slot);
            continue;
        }
        const std::u16string* best = nullptr;
        int fewest = std::numeric_limits<int>::max();
        for (const std::u16string& piece : pieces[i]) {
            // On a tie the earlier piece stays: counts of 5, 2 and 2 pick the second piece.
            if (const int n = shared.value(piece); n < fewest) {
                fewest = n;
                best = &piece;
            }
        }
        buckets[bucketOf((*best)[0], (*best)[1], (*best)[2])].push_back(slot);
    }
    bucketSlots_.clear();
    keyed_.fill(0);
    for (std::size_t b = 0; b < buckets.size(); ++b) {
        if (!buckets[b].empty()) {
            keyed_[b / 64] |= std::uint64_t(1) << (b % 64);
        }
        // An empty bucket gets an offset too, which makes its range empty: three slots in bucket 0
        // and none in bucket 1 give the offsets 0, 3, 3.
        bucketFirst_[b] = std::uint16_t(bucketSlots_.size());
        bucketSlots_.insert(bucketSlots_.end(), buckets[b].begin(), buckets[b].end());
    }
    bucketFirst_[buckets.size()] = std::uint16_t(bucketSlots_.size());
}

SlotSet PatternPrefilter::candidates(QStringView body) const {
    SlotSet found = always_;
    const char16_t* text = body.utf16();
    const qsizetype n = body.size();
    // The folded characters before the one at i; a character that folds beyond Latin-1 is in
    // no piece and breaks the window.
    char16_t a = 0;
    char16_t b = 0;
    int inWindow = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t raw = text[i];
        const char16_t c = raw < 256 ? fold_[raw] : Mask::fold(raw);
        if (c >= 256) {
            // a and b still hold old characters, but no piece is looked up until three new ones in
            // a row have come in.
            inWindow = 0;
            continue;
        }
        if (++inWindow >= int(pieceLength)) {
            const std::uint32_t bucket = bucketOf(a, b, c);
            if (((keyed_[bucket / 64] >> (bucket % 64)) & 1U) == 0) {
                // The window has to move on here as well, or the next piece would be put together
                // from the wrong characters.
                a = b;
                b = c;
                continue;
            }
            for (std::uint16_t k = bucketFirst_[bucket]; k < bucketFirst_[bucket + 1]; ++k) {
                found.add(bucketSlots_[k]);
            }
        }
        a = b;
        b = c;
    }
    return found;
}

} // namespace th
