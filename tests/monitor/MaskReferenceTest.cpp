// The mask matcher against a slow, plain reading of the same rules: the mask becomes a list of
// items (a star, or a test for one character) and the text is matched by dynamic programming
// over both, with no shortcuts to get wrong.
#include "monitor/Mask.h"
#include "monitor/PatternTable.h"

#include "core/TextFile.h"

#include <QChar>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace th;

namespace {

char16_t lower(char16_t c) {
    return char16_t(QChar::toLower(c));
}

// The upper case of a Latin-1 lower-case letter that has one in Latin-1, else the character.
char16_t latin1Upper(char16_t c) {
    // The two runs of letter pairs lie 32 apart, as U+00E5 and U+00C5 do. 0xF7 is cut out because
    // 32 below it stands the multiplication sign, which is no capital; U+00FF stays as it is, its
    // capital U+0178 lying beyond Latin-1.
    const bool pairs = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    return pairs ? char16_t(c - 32) : c;
}

struct Item {
    enum class Kind { Star, AnyOne, Char, Set };
    explicit Item(Kind k, char16_t c = 0) : kind(k), ch(c) {}

    Kind kind;
    char16_t ch; // Char: lower case
    bool negated = false;
    // Both ends belong to a range, and a lone character is stored with low equal to high. A
    // backward range such as "z-a" holds nothing, since no character is both at least z and at
    // most a.
    std::vector<std::pair<char16_t, char16_t>> ranges;

    bool accepts(char16_t c) const {
        switch (kind) {
        case Kind::Star:
        case Kind::AnyOne:
            return true;
        case Kind::Char:
            return lower(c) == ch;
        case Kind::Set:
            break;
        }
        // In a range when the character, its lower case or that one's Latin-1 upper case is.
        const char16_t l = lower(c);
        // [A-C] takes "b" through its capital, [a-c] takes "B" through its lower case, and [k-m]
        // takes the Kelvin sign U+212A because its lower case is the plain k.
        bool in = false;
        for (const auto& [low, high] : ranges) {
            auto within = [&](char16_t x) { return x >= low && x <= high; };
            in = in || within(c) || within(l) || (l < 256 && within(latin1Upper(l)));
        }
        // Negation comes after all the case forms, so [!a] refuses "A" as well as "a". With no
        // ranges, in is false: "[]" accepts nothing and "[!]" accepts any one character.
        return in != negated;
    }
};

// Nothing when a "[" has no "]".
std::optional<std::vector<Item>> parse(QStringView mask) {
    std::vector<Item> items;
    const qsizetype n = mask.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = mask[i].unicode();
        if (c == u'*') {
            items.emplace_back(Item::Kind::Star);
        } else if (c == u'?') {
            items.emplace_back(Item::Kind::AnyOne);
        } else if (c != u'[') {
            items.emplace_back(Item::Kind::Char, lower(c));
        } else {
            Item set(Item::Kind::Set);
            qsizetype j = i + 1;
            if (j < n && mask[j] == u'!') {
                set.negated = true;
                ++j;
            }
            // The first "]" closes the set, even right after "[" or "[!", so it cannot be a member
            // itself. A "*" or "?" in here is an ordinary character.
            while (j < n && mask[j] != u']') {
                const char16_t low = mask[j].unicode();
                // A hyphen makes a range only with a character other than "]" behind it: "[a-c]"
                // gives one range, while "[a-]" gives two single characters, a and the hyphen.
                if (j + 2 < n && mask[j + 1] == u'-' && mask[j + 2] != u']') {
                    set.ranges.emplace_back(low, mask[j + 2].unicode());
                    j += 3;
                } else {
                    set.ranges.emplace_back(low, low);
                    ++j;
                }
            }
            if (j == n) {
                return std::nullopt;
            }
            items.push_back(std::move(set));
            i = j;
        }
    }
    return items;
}

bool referenceMatches(const std::vector<Item>& items, QStringView text) {
    // reach[i]: the items so far can take exactly the first i characters.
    const qsizetype n = text.size();
    // One entry more than the text has characters, since the empty prefix counts too. Before the
    // first item only that prefix is reached, so an empty mask matches just the empty text.
    std::vector<char> reach(std::size_t(n + 1), 0);
    reach[0] = 1;
    for (const Item& item : items) {
        if (item.kind == Item::Kind::Star) {
            // Going upwards lets one reached prefix spread to all longer ones: 0 1 0 0 becomes 0 1
            // 1 1. reach[0] is left as it was, for a star may also take nothing.
            for (qsizetype i = 1; i <= n; ++i) {
                reach[i] = reach[i] || reach[i - 1];
            }
            continue;
        }
        // Going downwards reads reach[i - 1] before this item changes it. Upwards, a single "a"
        // would count twice and the mask "a" would take "aa".
        for (qsizetype i = n; i >= 1; --i) {
            reach[i] = reach[i - 1] && item.accepts(text[i - 1].unicode());
        }
        reach[0] = 0;
    }
    // The text has to be used up: a mask is tied to both ends unless it has stars there.
    return reach[n];
}

// Where the matcher and the reference part ways, at most a screenful.
QStringList disagreements(const QStringList& masks, const QStringList& texts) {
    QStringList found;
    for (const QString& pattern : masks) {
        const Mask mask(pattern);
        const auto items = parse(pattern);
        if (mask.valid() != items.has_value()) {
            found << QStringLiteral("validity of \"%1\"").arg(pattern);
        }
        for (const QString& text : texts) {
            // An invalid mask is expected to match no text, so matches() is held to false for it.
            const bool expected = items && referenceMatches(*items, text);
            if (mask.matches(text) != expected) {
                found << QStringLiteral("\"%1\" vs \"%2\" should be %3")
                             .arg(pattern, text, expected ? "true" : "false");
                if (found.size() >= 20) {
                    return found;
                }
            }
        }
    }
    return found;
}

// Every sequence of up to `length` symbols, the empty one included.
QStringList sequences(const QStringList& symbols, int length) {
    QStringList all{QString()};
    QStringList previous{QString()};
    for (int k = 1; k <= length; ++k) {
        QStringList next;
        for (const QString& start : previous) {
            for (const QString& symbol : symbols) {
                next << start + symbol;
            }
        }
        all += next;
        previous = std::move(next);
    }
    return all;
}

} // namespace

// Five symbols up to length 5 make 3906 masks and four make 1365 texts, over five million pairs.
// "[!a]" counts as one symbol, so these masks are all well formed.
TEST(MaskAgainstReference, EveryShortMaskOnEveryShortText) {
    // A common and a rare character, so segments are looked for by either; sets and "?" besides.
    const QStringList masks = sequences({"a", ",", "*", "?", "[!a]"}, 5);
    const QStringList texts = sequences({"a", "A", ",", "b"}, 5);
    const QStringList found = disagreements(masks, texts);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

TEST(MaskAgainstReference, ShippedPatternsOnGameLinesAndLookAlikes) {
    PatternTable table;
    ASSERT_TRUE(
        table.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"), "Bob", "Emerald"));
    QStringList masks;
    for (int slot = 1; slot <= PatternTable::slotCount; ++slot) {
        if (!table.pattern(slot).isEmpty()) {
            masks << table.pattern(slot);
        }
    }
    const auto samples =
        textfile::readLines(QStringLiteral(TALLYHAND_TEST_DATA "/chat/english-samples.txt"));
    ASSERT_TRUE(samples);
    QStringList texts{QString(), QStringLiteral(" "), QStringLiteral("\"")};
    for (const QString& sample : *samples) {
        // A sample is a slot number, a tab and the raw line; the 11 characters cut are the stamp
        // with its blank, as in "[19:00:01] ".
        const QString body = sample.section(u'\t', 1).mid(11);
        texts << body << body.toUpper() << body.chopped(1) << body.mid(1) << body + u'.'
              << u'x' + body << QString(body).replace(u' ', QStringLiteral("  "))
              << QString(body).replace(u'"', QStringLiteral("\"\""));
    }
    // Each pattern filled in: with nothing, a name, and text that repeats its own words.
    for (const QString& mask : masks) {
        for (const QString& fill : {QString(), QStringLiteral("Bob"), QStringLiteral(" says, \"'"),
                                    QStringLiteral(" has the ")}) {
            texts << QString(mask).replace(u'*', fill);
        }
    }
    const QStringList found = disagreements(masks, texts);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// Folding is not symmetric for sets: a set of U+0178 takes that character but not U+00FF, whose
// capital latin1Upper does not give. Of the last three masks, "[a" and "*[" are invalid, while
// "x[]" is valid and matches nothing.
TEST(MaskAgainstReference, CaseSetsAndCharactersBeyondLatin1) {
    const QStringList masks{
        "*k*",
        "*K,*",
        "k*",
        "*,k",
        "*i*",
        "*\u00e5*",
        "*\u00ff*",
        "*\u00ff\"*",
        "*\u0436b*",
        "*\u212A*",
        "*\u0130*",
        "[a-c]*[!x]?",
        "[A-C]*",
        "[\u00c0-\u00de]*",
        "[\u0400-\u04ff]*",
        "[!\u0400-\u04ff]*",
        "*[k-m],*",
        "[\u0100-\u0200]",
        "[\u0178]*",
        "[z-a]*",
        "[]*",
        "[!]*",
        "*[*?]*",
        "?*?",
        "*?",
        "?*",
        "*\"*\"",
        "*, \"*",
        "a*a*a",
        "*aa*aa*",
        "*\u00e9,*",
        "* says, \"*\"",
        "[a",
        "*[",
        "x[]",
    };
    const QStringList texts{
        "",
        "k",
        "K",
        "\u212A",
        "K,",
        "\u212A,",
        ",\u212A",
        "\u0130",
        "i",
        "\u00c5",
        "\u212B",
        "\u0178",
        "\u00ff",
        "\u00ff\"",
        "\u0178\"",
        "\u0416B",
        "\u0436b",
        "\u0436\u0416",
        "\u00c9,",
        "\u00e9,",
        "aaaa",
        "aaaaa",
        "a\"b\"",
        ", \"",
        "\u00d7",
        "\u00f7",
        "\u00df",
        "*",
        "?",
        "[",
        "Bob says, \"hi, \"",
        "Bob SAYS, \"\"",
        "Bob says,\"hi\"",
        "abcx",
    };
    const QStringList found = disagreements(masks, texts);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}
