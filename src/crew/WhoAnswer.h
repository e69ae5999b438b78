#pragma once

#include <QString>
#include <QStringList>

namespace th::who {

// The game's answer to "/who" as copied out of its chat history: on a vessel, the ship's name on
// the first line, then one "<deck>: <name>, <name>" line per deck.

// The answer names the pirate himself and is not one given on an island or for the whole ocean
// (those list stalls, greeters or ocean masters).
bool acceptable(const QString& answer, const QString& pirate);

// Some deck of the reference data's ship decks is followed by ": " in the answer.
bool namesADeck(const QString& answer, const QStringList& shipDecks);

struct Aboard {
    QString shipName;  // empty when the first line gave none
    QStringList names; // in answer order, empty names dropped, duplicates kept
};

Aboard parse(const QString& answer);

} // namespace th::who
