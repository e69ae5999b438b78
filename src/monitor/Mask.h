#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace th {

// A chat pattern in file-mask syntax, compiled once and matched against whole line bodies:
// "*" any run of characters (also none), "?" exactly one character, "[...]" one character of a
// set with ranges "a-z" and a leading "!" negating it, letters case-blind, everything else
// itself. A set ends at its first "]" ("[]" matches nothing, "[!]" any character); a "-" first or
// last in a set is itself; a reversed range ("[z-a]") holds nothing.
//
// A malformed pattern (a "[" without its "]") is refused rather than guessed at: valid() is false
// and it matches no text at all, so a broken language line can never act on a chat line.
class Mask {
public:
    Mask() = default;
    explicit Mask(QStringView pattern);

    bool valid() const { return valid_; }
    // The runs of Latin-1 literal characters, case-folded, that every matching text holds
    // somewhere, each in one piece: a "*", a "?", a set or a character beyond Latin-1 ends a run.
    // None for a malformed pattern.
    std::vector<std::u16string> literalRuns() const;
    // The case-folded character as the matcher compares it.
    static char16_t fold(char16_t c);
    bool matches(QStringView text) const {
        // Most texts fail on their length or on one character at a fixed place: those are
        // looked at here, without a call, before the full comparison.
        const auto n = std::size_t(text.size());
        if (n < minLength_ || (!hasStar_ && n != minLength_)) {
            return false;
        }
        const char16_t* data = text.utf16();
        return headProbe_.admits(data + headProbe_.offset) &&
               tailProbe_.admits(data + n - tailProbe_.offset) && matchesInFull(data, n);
    }

private:
    enum class Kind : std::uint8_t { Literal, Any, Set };
    struct Token {
        Kind kind;
        char16_t ch;       // Literal: the case-folded character
        char16_t upper;    // Literal: its other Latin-1 case (or itself)
        std::uint16_t set; // Set: index into sets_
    };
    struct CharSet {
        std::bitset<256> latin1;                         // case-folded members below 256
        std::vector<std::pair<char16_t, char16_t>> wide; // ranges above 255
        bool negated = false;
        bool contains(char16_t folded, char16_t original) const;
    };
    // A run of single-character tokens between two stars.
    struct Segment {
        std::uint32_t first;
        std::uint32_t length;
    };
    // The rarest literal of an anchored segment, at its fixed place in every text long enough: a
    // text that holds neither case of it there (nor a character beyond Latin-1, which may still
    // fold to it) cannot match. An idle probe admits everything.
    struct Probe {
        std::size_t offset = 0; // from the start for the head, back from the end for the tail
        char16_t ch = 0;
        char16_t upper = 0;
        bool active = false;
        bool admits(const char16_t* at) const {
            return !active || *at == ch || *at == upper || *at >= 256;
        }
    };
    // For a segment looked for between stars, by the Latin-1 character under its last token at
    // some place: how far the search can move on without passing a match. 0 when the character
    // may be that last one, so the place is compared in full.
    using Skips = std::array<std::uint8_t, 256>;

    bool tokenMatches(const Token& token, char16_t c) const;
    // A "?", a set, or a literal against a character beyond Latin-1: off the common path.
    bool otherTokenMatches(const Token& token, char16_t c) const;
    bool segmentAt(const Segment& segment, const char16_t* text) const;
    // The first place in [from, end) where the segment and its skips match, or end.
    std::size_t findSegment(const Segment& segment, const Skips& skips, const char16_t* text,
                            std::size_t from, std::size_t end) const;
    bool matchesInFull(const char16_t* text, std::size_t n) const;
    Probe probeFor(const Segment& segment, bool fromEnd) const;
    Skips skipsFor(const Segment& segment) const;

    std::vector<Token> tokens_;
    std::vector<CharSet> sets_;
    std::vector<Segment> segments_;
    std::vector<Skips> skips_; // for the segments between the anchored ones, in order
    // No shorter text can match; a malformed pattern's is longer than any text.
    std::size_t minLength_ = 0;
    bool hasStar_ = false;
    bool headAnchored_ = false; // the first segment sits at the start of the text
    bool tailAnchored_ = false; // the last one at its end
    Probe headProbe_;
    Probe tailProbe_;
    bool valid_ = true;
};

} // namespace th
