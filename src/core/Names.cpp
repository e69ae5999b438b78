/*
 * Gives typed names their capital form and tests whether text could be a name, the game-name test
 * putting each blank-separated word through the player-name test.
 */
#include "core/Names.h"

namespace th {

QString normaliseName(const QString& name) {
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1).toUpper() + name.mid(1).toLower();
}

bool isPlayerName(QStringView name) {
    if (name.isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // Compared by code, so accented letters fail, as do digits.
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) {
            return false;
        }
    }
    return true;
}

bool isGameName(QStringView name) {
    for (const QStringView word : name.tokenize(u' ')) {
        if (!isPlayerName(word)) {
            return false; // also an empty word: a leading, trailing or double blank
        }
    }
    return !name.isEmpty();
}

} // namespace th
