#include "monitor/Mask.h"

#include <QChar>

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

inline char16_t fold(char16_t c) {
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

} // namespace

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
            if (tokens_.empty()) {
                leadingStar_ = true;
            }
            hasStar_ = true;
            closeSegment();
            continue;
        }
        if (c == u'?') {
            tokens_.push_back({Kind::Any, 0, 0, 0});
            continue;
        }
        if (c != u'[') {
            const char16_t folded = fold(c);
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
                set.latin1.set(fold(char16_t(m)));
            }
            if (high >= 256 && high >= low) {
                set.wide.emplace_back(low, high);
            }
        }
        if (!closed) {
            valid_ = false;
            return;
        }
        sets_.push_back(std::move(set));
        tokens_.push_back({Kind::Set, 0, 0, std::uint16_t(sets_.size() - 1)});
        i = j;
    }
    trailingStar_ = hasStar_ && segmentStart == tokens_.size();
    closeSegment();
    if (sets_.size() > 0xFFFF) {
        valid_ = false;
    }
}

inline bool Mask::tokenMatches(const Token& token, char16_t c) const {
    switch (token.kind) {
    case Kind::Literal:
        return fold(c) == token.ch;
    case Kind::Any:
        return true;
    case Kind::Set:
        return sets_[token.set].contains(fold(c), c);
    }
    return false;
}

bool Mask::segmentAt(const Segment& segment, const char16_t* text) const {
    const Token* token = tokens_.data() + segment.first;
    for (std::uint32_t k = 0; k < segment.length; ++k) {
        if (!tokenMatches(token[k], text[k])) {
            return false;
        }
    }
    return true;
}

std::size_t Mask::findSegment(const Segment& segment, const char16_t* text, std::size_t from,
                              std::size_t end) const {
    const Token& lead = tokens_[segment.first];
    for (; from < end; ++from) {
        if (lead.kind == Kind::Literal) {
            // Most places fail on the first character: skip them without the full comparison.
            // A character above Latin-1 may still fold to a Latin-1 letter (the Kelvin sign).
            while (from < end && text[from] != lead.ch && text[from] != lead.upper &&
                   (text[from] < 256 || fold(text[from]) != lead.ch)) {
                ++from;
            }
            if (from == end) {
                break;
            }
        }
        if (segmentAt(segment, text + from)) {
            return from;
        }
    }
    return end;
}

bool Mask::matches(QStringView text) const {
    if (!valid_) {
        return false;
    }
    const char16_t* data = text.utf16();
    const std::size_t n = std::size_t(text.size());
    if (!hasStar_) {
        return tokens_.size() == n && (n == 0 || segmentAt(segments_.front(), data));
    }
    // Stars split the pattern into fixed-length segments: the first is anchored at the start
    // unless a star leads, the last at the end unless a star trails, and each one between is
    // taken at its leftmost place, which never loses a match.
    std::size_t first = 0;
    std::size_t last = segments_.size();
    std::size_t from = 0;
    std::size_t to = n;
    if (!leadingStar_ && last > 0) {
        const Segment& head = segments_.front();
        if (head.length > n || !segmentAt(head, data)) {
            return false;
        }
        from = head.length;
        ++first;
    }
    if (!trailingStar_ && last > first) {
        const Segment& tail = segments_.back();
        if (tail.length > to - from || !segmentAt(tail, data + n - tail.length)) {
            return false;
        }
        to = n - tail.length;
        --last;
    }
    for (std::size_t s = first; s < last; ++s) {
        const Segment& segment = segments_[s];
        if (from + segment.length > to) {
            return false;
        }
        const std::size_t end = to - segment.length + 1;
        from = findSegment(segment, data, from, end);
        if (from == end) {
            return false;
        }
        from += segment.length;
    }
    return true;
}

} // namespace th
