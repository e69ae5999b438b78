#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace th::replay {

// A "#!" line of the chat log: a user action with its words, and the input line it came from.
struct UserAction {
    QStringList words;
    int lineNumber = 0;
};

// One second of game time: the actions done just before its tick, its chat lines, the actions
// done right after it.
struct GameSecond {
    qint64 second = 0; // from midnight of the first day
    QList<UserAction> before;
    QStringList lines;
    QList<UserAction> after;
};

// The chat log cut into game seconds, from the first time stamp to the last, every second
// present (most of them empty). A line without a stamp joins the second before it; a stamp more
// than half a day earlier than the one before means the next day, a stamp less far behind joins
// the second before it.
QList<GameSecond> splitIntoSeconds(const QStringList& input);

} // namespace th::replay
