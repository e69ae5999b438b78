#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace th::who {

// The game's answer to "/who" as copied out of its chat history: on a vessel, a heading line that
// names the ship ("Cheap Mako: 3 pirates aboard"), then one "<deck>: <name>, <name>" line per
// deck. The copy is the whole chat panel, so other players' chat stands around the answer.

// The answer names the pirate himself and is not one given on an island or for the whole ocean
// (those list stalls, greeters or ocean masters).
bool acceptable(const QString& answer, const QString& pirate);

struct Aboard {
    QString shipName;  // empty when the heading gave none
    QStringList names; // in answer order, duplicates kept
};

// The answer's own lines only: the last run of deck lines, each beginning with one of the
// reference data's ship decks and ": ", and the heading line just above them. Chat around the
// answer gives nothing, even a line holding a colon; a name the game cannot give a pirate is
// dropped. Nothing when the panel holds no deck line.
std::optional<Aboard> parse(const QString& panel, const QStringList& shipDecks);

} // namespace th::who
