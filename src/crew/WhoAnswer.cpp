#include "crew/WhoAnswer.h"

#include "core/Names.h"

#include <algorithm>

namespace th::who {

namespace {

// The names of a deck line, or nothing when the line is no deck line.
std::optional<QStringList> deckNames(const QString& line, const QStringList& shipDecks) {
    for (const QString& deck : shipDecks) {
        const QString prefix = deck + QLatin1Char(':');
        if (deck.isEmpty() || !(line == prefix || line.startsWith(prefix + QLatin1Char(' ')))) {
            continue;
        }
        QStringList names;
        for (const QString& part : line.mid(prefix.size()).split(QLatin1Char(','))) {
            const QString name = part.trimmed();
            if (isGameName(name)) {
                names << name;
            }
        }
        return names;
    }
    return std::nullopt;
}

} // namespace

bool acceptable(const QString& answer, const QString& pirate) {
    static const char* const elsewhere[] = {"Outside: ", " Stall: ", "Greeters:", "Oceanmasters:"};
    return answer.contains(QLatin1Char(' ') + pirate) &&
           std::none_of(std::begin(elsewhere), std::end(elsewhere),
                        [&](const char* text) { return answer.contains(QLatin1String(text)); });
}

std::optional<Aboard> parse(const QString& panel, const QStringList& shipDecks) {
    QStringList lines = panel.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    // The last deck line, then back to the first deck line of its run.
    qsizetype last = lines.size() - 1;
    while (last >= 0 && !deckNames(lines[last], shipDecks)) {
        --last;
    }
    if (last < 0) {
        return std::nullopt;
    }
    qsizetype first = last;
    while (first > 0 && deckNames(lines[first - 1], shipDecks)) {
        --first;
    }
    Aboard aboard;
    if (first > 0) {
        const QString& heading = lines[first - 1];
        const qsizetype colon = heading.indexOf(QLatin1Char(':'));
        // A heading without ":" still names the ship, less its closing character.
        aboard.shipName =
            colon >= 0 ? heading.left(colon) : heading.chopped(heading.isEmpty() ? 0 : 1);
    }
    for (qsizetype i = first; i <= last; ++i) {
        aboard.names << *deckNames(lines[i], shipDecks);
    }
    return aboard;
}

} // namespace th::who
