#include "monitor/Mask.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace th {

namespace {

// Lower case for Latin-1 (the game's code page), built once at compile time.
constexpr std::array<char16_t, 256> latin1Lower = [] {
    std::array<char16_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool upper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        table[c] = char16_t(upper ? c + 32 : c);
    }
    return table;
}();

inline char16_t foldChar(char16_t c) {
    return c < 256 ? latin1Lower[c] : char16_t(QChar::toLower(c));
}

// The upper case of a folded Latin-1 letter, the character itself otherwise.
constexpr std::array<char16_t, 256> latin1Upper = [] {
    std::array<char16_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] = char16_t(c);
    }
    for (int c = 0; c < 256; ++c) {
        if (latin1Lower[c] != c) {
            table[latin1Lower[c]] = char16_t(c);
        }
    }
    return table;
}();

// How often a folded character turns up in chat text, roughly; the smallest is the rarest.
int commonness(char16_t c) {
    static constexpr char16_t byFrequency[] = u"etaoinshrdlcumwfgypbvkjxqz";
    if (c == u' ') {
        return 100;
    }
    for (int rank = 0; byFrequency[rank] != 0; ++rank) {
        if (byFrequency[rank] == c) {
            return 90 - rank;
        }
    }
    if (c >= u'0' && c <= u'9') {
        return 30;
    }
    return c < 128 ? 20 : 10;
}

} // namespace

char16_t Mask::fold(char16_t c) {
    return foldChar(c);
}

std::vector<std::u16string> Mask::literalRuns() const {
    std::vector<std::u16string> runs;
    if (!valid_) {
        return runs;
    }
    for (const Segment& segment : segments_) {
        std::u16string run;
        for (std::uint32_t k = 0; k < segment.length; ++k) {
            const Token& token = tokens_[segment.first + k];
            if (token.kind == Kind::Literal && token.ch < 256) {
                run += token.ch;
            } else if (!run.empty()) {
                runs.push_back(std::exchange(run, {}));
            }
        }
        if (!run.empty()) {
            runs.push_back(std::move(run));
        }
    }
    return runs;
}

bool Mask::CharSet::contains(char16_t folded, char16_t original) const {
    bool in = folded < 256 && latin1.test(folded);
    for (const auto& [low, high] : wide) {
        in = in || (original >= low && original <= high) || (folded >= low && folded <= high);
    }
    return in != negated;
}

Mask::Mask(QStringView pattern) {
    const qsizetype n = pattern.size();
    std::uint32_t segmentStart = 0;
    bool leadingStar = false;
    auto closeSegment = [&] {
        const auto end = std::uint32_t(tokens_.size());
        if (end > segmentStart) {
            segments_.push_back({segmentStart, end - segmentStart});
        }
        segmentStart = end;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = pattern[i].unicode();
        if (c == u'*') {
            leadingStar = leadingStar || tokens_.empty();
            hasStar_ = true;
            closeSegment();
            continue;
        }
        if (c == u'?') {
            tokens_.push_back({Kind::Any, 0, 0, 0});
            continue;
        }
        if (c != u'[') {
            const char16_t folded = foldChar(c);
            tokens_.push_back(
                {Kind::Literal, folded, folded < 256 ? latin1Upper[folded] : folded, 0});
            continue;
        }
        CharSet set;
        qsizetype j = i + 1;
        if (j < n && pattern[j] == u'!') {
            set.negated = true;
            ++j;
        }
        bool closed = false;
        for (; j < n; ++j) {
            const char16_t low = pattern[j].unicode();
            if (low == u']') {
                closed = true;
                break;
            }
            char16_t high = low;
            if (j + 2 < n && pattern[j + 1] == u'-' && pattern[j + 2] != u']') {
                high = pattern[j + 2].unicode();
                j += 2;
            }
            for (char32_t m = low; m <= high && m < 256; ++m) {
                set.latin1.set(foldChar(char16_t(m)));
            }
            if (high >= 256 && high >= low) {
                set.wide.emplace_back(low, high);
            }
        }
        if (!closed) {
            valid_ = false;
            minLength_ = SIZE_MAX;
            return;
        }
        sets_.push_back(std::move(set));
        tokens_.push_back({Kind::Set, 0, 0, std::uint16_t(sets_.size() - 1)});
        i = j;
    }
    const bool trailingStar = hasStar_ && segmentStart == tokens_.size();
    closeSegment();
    if (sets_.size() > 0xFFFF) {
        valid_ = false;
        minLength_ = SIZE_MAX;
        return;
    }
    minLength_ = tokens_.size();
    headAnchored_ = !leadingStar && !segments_.empty();
    tailAnchored_ = !trailingStar && segments_.size() > (headAnchored_ ? 1U : 0U);
    if (headAnchored_) {
        headProbe_ = probeFor(segments_.front(), false);
    }
    if (tailAnchored_) {
        tailProbe_ = probeFor(segments_.back(), true);
    }
    const std::size_t floatingEnd = segments_.size() - (tailAnchored_ ? 1 : 0);
    for (std::size_t s = headAnchored_ ? 1 : 0; s < floatingEnd; ++s) {
        skips_.push_back(skipsFor(segments_[s]));
    }
}

inline bool Mask::tokenMatches(const Token& token, char16_t c) const {
    if (token.kind == Kind::Literal && c < 256) {
        return c == token.ch || c == token.upper;
    }
    return otherTokenMatches(token, c);
}

bool Mask::otherTokenMatches(const Token& token, char16_t c) const {
    switch (token.kind) {
    case Kind::Literal:
        // A character above Latin-1 may still fold to a Latin-1 letter (the Kelvin sign).
        return foldChar(c) == token.ch;
    case Kind::Any:
        return true;
    case Kind::Set:
        return sets_[token.set].contains(foldChar(c), c);
    }
    return false;
}

Mask::Probe Mask::probeFor(const Segment& segment, bool fromEnd) const {
    Probe probe;
    int rarest = 0;
    for (std::uint32_t k = 0; k < segment.length; ++k) {
        const Token& token = tokens_[segment.first + k];
        if (token.kind == Kind::Literal && (!probe.active || commonness(token.ch) < rarest)) {
            probe = {fromEnd ? segment.length - k : k, token.ch, token.upper, true};
            rarest = commonness(token.ch);
        }
    }
    return probe;
}

Mask::Skips Mask::skipsFor(const Segment& segment) const {
    // The distance from the segment's end back to the last token that may take the character;
    // a place closer than that would put the character under a token that refuses it.
    Skips skips;
    skips.fill(std::uint8_t(std::min<std::uint32_t>(segment.length, 255)));
    for (std::uint32_t k = 0; k < segment.length; ++k) {
        const Token& token = tokens_[segment.first + k];
        const auto distance = std::uint8_t(std::min<std::uint32_t>(segment.length - 1 - k, 255));
        for (int c = 0; c < 256; ++c) {
            if (tokenMatches(token, char16_t(c))) {
                skips[std::size_t(c)] = std::min(skips[std::size_t(c)], distance);
            }
        }
    }
    return skips;
}

inline bool Mask::segmentAt(const Segment& segment, const char16_t* text) const {
    const Token* token = tokens_.data() + segment.first;
    const Token* const end = token + segment.length;
    for (; token != end; ++token, ++text) {
        if (!tokenMatches(*token, *text)) {
            return false;
        }
    }
    return true;
}

inline std::size_t Mask::findSegment(const Segment& segment, const Skips& skips,
                                     const char16_t* text, std::size_t from,
                                     std::size_t end) const {
    // Most places are passed over by the character under the segment's last token alone, often
    // many at once. One beyond Latin-1 may fold to anything: that place is compared in full.
    const char16_t* last = text + segment.length - 1;
    while (from < end) {
        const char16_t c = last[from];
        std::size_t skip = c < 256 ? skips[c] : 0;
        if (skip == 0) {
            if (segmentAt(segment, text + from)) {
                return from;
            }
            skip = 1;
        }
        from += skip;
    }
    return end;
}

bool Mask::matchesInFull(const char16_t* text, std::size_t n) const {
    // Stars split the pattern into fixed-length segments: the first is anchored at the start
    // unless a star leads, the last at the end unless a star trails, and each one between is
    // taken at its leftmost place, which never loses a match. The length matches() checked
    // leaves room for both anchored ones.
    std::size_t from = 0;
    std::size_t to = n;
    if (headAnchored_) {
        if (!segmentAt(segments_.front(), text)) {
            return false;
        }
        from = segments_.front().length;
    }
    if (tailAnchored_) {
        const Segment& tail = segments_.back();
        if (!segmentAt(tail, text + n - tail.length)) {
            return false;
        }
        to = n - tail.length;
    }
    const Segment* segment = segments_.data() + (headAnchored_ ? 1 : 0);
    for (const Skips& skips : skips_) {
        if (from + segment->length > to) {
            return false;
        }
        const std::size_t end = to - segment->length + 1;
        from = findSegment(*segment, skips, text, from, end);
        if (from >= end) {
            return false;
        }
        from += segment->length;
        ++segment;
    }
    return true;
}

} // namespace th
