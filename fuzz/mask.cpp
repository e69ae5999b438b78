// The mask matcher against a plain backtracking matcher: the input is a pattern line and a text
// line; both must agree on every valid mask, and an invalid mask matches nothing.
#include "monitor/Mask.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

char16_t lower(char16_t c) {
    return c < 256 ? char16_t(QChar::toLower(char32_t(c))) : char16_t(QChar::toLower(c));
}

// Does the set starting at pattern[p] (just after "[") hold c? Sets p past the "]".
bool inSet(const QString& pattern, qsizetype& p, char16_t c) {
    bool negated = false;
    if (p < pattern.size() && pattern[p] == u'!') {
        negated = true;
        ++p;
    }
    bool in = false;
    while (pattern[p] != u']') {
        char16_t low = pattern[p].unicode();
        char16_t high = low;
        if (p + 2 < pattern.size() && pattern[p + 1] == u'-' && pattern[p + 2] != u']') {
            high = pattern[p + 2].unicode();
            p += 2;
        }
        for (char32_t m = low; m <= high; ++m) {
            in = in || lower(char16_t(m)) == lower(c);
        }
        ++p;
    }
    ++p;
    return in != negated;
}

// The obvious recursive matcher; slow, but short inputs keep it quick.
bool reference(const QString& pattern, qsizetype p, const QString& text, qsizetype t) {
    if (p == pattern.size()) {
        return t == text.size();
    }
    const QChar c = pattern[p];
    if (c == u'*') {
        for (qsizetype k = t; k <= text.size(); ++k) {
            if (reference(pattern, p + 1, text, k)) {
                return true;
            }
        }
        return false;
    }
    if (t == text.size()) {
        return false;
    }
    if (c == u'?') {
        return reference(pattern, p + 1, text, t + 1);
    }
    if (c == u'[') {
        qsizetype q = p + 1;
        return inSet(pattern, q, text[t].unicode()) && reference(pattern, q, text, t + 1);
    }
    return lower(c.unicode()) == lower(text[t].unicode()) && reference(pattern, p + 1, text, t + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\n');
    if (cut < 0 || cut > 24 || bytes.size() - cut > 48 || bytes.count('*') > 6) {
        return 0; // the reference matcher is exponential in the stars
    }
    const QString pattern = QString::fromLatin1(bytes.left(cut));
    const QString text = QString::fromLatin1(bytes.mid(cut + 1));
    const th::Mask mask(pattern);
    const bool matched = mask.matches(text);
    if (mask.valid() && matched != reference(pattern, 0, text, 0)) {
        std::abort();
    }
    if (!mask.valid() && matched) {
        std::abort();
    }
    return 0;
}
