/*
 * Tidies typed pirate names and tests text against the naming rules. isGameName sends a name
 * without a blank through the player rule and checks a longer one word by word; both paths share
 * one A-Z letter test. No function keeps state, so they can be called in any order.
 */
#include "core/Names.h"

namespace th {

namespace {

bool isLetter(char16_t u) {
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// A word of a non-player's name: letters, hyphens and apostrophes, with at least one letter.
bool isNamePart(QStringView word) {
    bool letter = false;
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (isLetter(u)) {
            letter = true;
        } else if (u != '-' && u != '\'') {
            return false;
        }
    }
    return letter;
}

} // namespace

QString normaliseName(const QString& name) {
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1).toUpper() + name.mid(1).toLower();
}

bool isPlayerName(QStringView name) {
    // front() and back() may not be called on an empty view, so the empty test must stay first.
    if (name.isEmpty() || name.size() > maxPlayerNameLength || !isLetter(name.front().unicode()) ||
        !isLetter(name.back().unicode())) {
        return false;
    }
    for (const QChar c : name) {
        if (!isLetter(c.unicode()) && c != u'-') {
            return false;
        }
    }
    return true;
}

bool isGameName(QStringView name) {
    if (!name.contains(u' ')) {
        return isPlayerName(name);
    }
    if (name.size() > maxGameNameLength) {
        return false;
    }
    for (const QStringView word : name.tokenize(u' ')) {
        if (!isNamePart(word)) {
            return false; // also an empty word: a leading, trailing or double blank
        }
    }
    return true;
}

bool containsNameAsWord(QStringView text, QStringView name) {
    if (name.isEmpty()) {
        return false;
    }
    auto joins = [&](qsizetype i) {
        // An index off either end joins nothing, so a name at the very start or end of the text
        // counts.
        return i >= 0 && i < text.size() && (isLetter(text[i].unicode()) || text[i] == u'-');
    };
    // Moves on one character after a joined hit: "Bob" in "Bobby and Bob" fails at 0, where "b"
    // follows, and is found at 10.
    for (qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        if (!joins(at - 1) && !joins(at + name.size())) {
            return true;
        }
    }
    return false;
}

} // namespace th
