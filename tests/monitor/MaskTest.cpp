/*
 * Pins the mask rules with fixed examples: a star takes any run of characters, a question mark
 * one, a bracket set one of its own, and the mask has to cover the whole text with case ignored.
 * An unclosed bracket makes the mask invalid, and an invalid mask matches nothing, so the two
 * results are checked together. Letters outside Latin-1 have a test of their own.
 */
#include "monitor/Mask.h"

#include <gtest/gtest.h>

using namespace th;

TEST(Mask, MatchesTheWholeTextCaseBlind) {
    // "*aab" on "aaab" needs a second try: from the first a the third letter is another a and not
    // b, so the search must move on by just one place.
    const struct {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"* has come aboard.", "Bob has come aboard.", true},
        {"* has come aboard.", "bob HAS COME ABOARD.", true},
        {"* has come aboard.", "Bob has come aboard. Twice", false},
        {"* has come aboard.", "Bob has come aboard", false},
        {"Game over.  Winners: *.", "Game over.  Winners: Bob, Ann.", true},
        {"*", "", true},
        {"***", "anything", true},
        {"a**b", "ab", true},
        {"a*b*c", "abc", true},
        {"a*b*c", "axxbyybzc", true},
        {"a*b*c", "acb", false},
        {"*ab*ab", "abab", true},
        {"*aab", "aaab", true},
        {"?", "", false},
        {"?", "x", true},
        {"??", "x", false},
        {"", "", true},
        {"", "x", false},
        {"x", "", false},
        {"*x*", "", false},
        {"[a-c]at", "Bat", true},
        {"[a-c]at", "dat", false},
        {"[!a-c]at", "dat", true},
        {"[!a-c]at", "Cat", false},
        {"[abc]", "B", true},
        {"[-x]", "-", true},
        {"[x-]", "-", true},
        {"[z-a]", "m", false},
        {"[]x", "x", false},
        {"[!]x", "yx", true},
        {"[*?]", "*", true},
        {"[*?]", "a", false},
        {"\xc9t\xe9", "\xe9T\xc9", true}, // Latin-1 letters fold too
        {"a]b", "a]b", true},
        {"* says, \"*", "Bob SAYS, \"ahoy\"", true},
        {"*ABOARD*", "come aboard now", true},
        {"*x*y*", "aXbxY", true},
        {"*xy*", "xxxxy", true},
        {"*xy*", "xxxx", false},
        {"*[a-c]t*", "xxBt", true},
        {"*?t*", "t", false},
    };
    for (const auto& c : cases) {
        // fromLatin1 turns each byte into one character, which the \xc9 and \xe9 case relies on.
        const Mask mask(QString::fromLatin1(c.pattern));
        EXPECT_TRUE(mask.valid()) << c.pattern;
        EXPECT_EQ(mask.matches(QString::fromLatin1(c.text)), c.match)
            << '"' << c.pattern << "\" vs \"" << c.text << '"';
    }
}

TEST(Mask, UnclosedBracketIsRefusedAndMatchesNothing) {
    for (const char* pattern : {"[", "*[a-z", "Bob [! has", "*[*"}) {
        const Mask mask(QString::fromLatin1(pattern));
        EXPECT_FALSE(mask.valid()) << pattern;
        // The texts include some of the masks themselves, so a mask taken letter by letter would
        // show up as a match.
        for (const char* text : {"", "[", "Bob [! has", "a", "*[*"}) {
            EXPECT_FALSE(mask.matches(QString::fromLatin1(text))) << pattern << " vs " << text;
        }
    }
}

TEST(Mask, CharactersBeyondLatin1) {
    EXPECT_TRUE(Mask(u"\u0416*").matches(u"\u0436ab"));
    EXPECT_TRUE(Mask(u"[\u0400-\u04ff]x").matches(u"\u0436x"));
    EXPECT_FALSE(Mask(u"[!\u0400-\u04ff]x").matches(u"\u0436x"));
    // Letters outside Latin-1 whose lower case is a Latin-1 letter (Kelvin sign, Y diaeresis).
    EXPECT_TRUE(Mask(u"*k*").matches(u"a\u212Ab"));
    EXPECT_TRUE(Mask(u"*\u00ff*").matches(u"a\u0178b"));
    EXPECT_TRUE(Mask(u"*\u0436b*").matches(u"a\u0416B"));
    // The first letter fits in either case, but the second is not b.
    EXPECT_FALSE(Mask(u"*\u0436b*").matches(u"a\u0416\u0416"));
}
