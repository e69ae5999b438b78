#pragma once

#include <QString>
#include <QStringView>

#include <bitset>
#include <cstdint>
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
    bool matches(QStringView text) const;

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

    bool segmentAt(const Segment& segment, const char16_t* text) const;
    // The first place in [from, end) where the segment matches, or end.
    std::size_t findSegment(const Segment& segment, const char16_t* text, std::size_t from,
                            std::size_t end) const;
    bool tokenMatches(const Token& token, char16_t c) const;

    std::vector<Token> tokens_;
    std::vector<CharSet> sets_;
    std::vector<Segment> segments_;
    bool leadingStar_ = false;
    bool trailingStar_ = false;
    bool hasStar_ = false;
    bool valid_ = true;
};

} // namespace th
