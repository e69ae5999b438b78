/*
 * Keeps each pirate on at most one deck, and derives both the head count and the "/who" lines from
 * the deck lists.
 */
#include "Vessel.h"

namespace th::gamesim {

void Vessel::board(const QString& pirate, const QString& deck) {
    // Boarding again therefore moves the pirate instead of counting him twice.
    leave(pirate);
    for (Deck& d : decks_) {
        if (d.name == deck) {
            d.pirates << pirate;
            return;
        }
    }
    decks_.append({deck, {pirate}});
}

bool Vessel::leave(const QString& pirate) {
    for (Deck& d : decks_) {
        if (d.pirates.removeAll(pirate) > 0) {
            return true;
        }
    }
    return false;
}

int Vessel::count() const {
    int n = 0;
    for (const Deck& d : decks_) {
        n += static_cast<int>(d.pirates.size());
    }
    return n;
}

QStringList Vessel::whoAnswer() const {
    QStringList lines{QStringLiteral("%1: %2 pirates aboard").arg(name_).arg(count())};
    for (const Deck& d : decks_) {
        // A deck that has emptied stays in the list and keeps its place for later arrivals.
        if (!d.pirates.isEmpty()) {
            lines << d.name + QStringLiteral(": ") + d.pirates.join(QStringLiteral(", "));
        }
    }
    return lines;
}

} // namespace th::gamesim
