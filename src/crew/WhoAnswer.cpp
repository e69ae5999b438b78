#include "crew/WhoAnswer.h"

#include <algorithm>

namespace th::who {

bool acceptable(const QString& answer, const QString& pirate) {
    static const char* const elsewhere[] = {"Outside: ", " Stall: ", "Greeters:", "Oceanmasters:"};
    return answer.contains(QLatin1Char(' ') + pirate) &&
           std::none_of(std::begin(elsewhere), std::end(elsewhere),
                        [&](const char* text) { return answer.contains(QLatin1String(text)); });
}

bool namesADeck(const QString& answer, const QStringList& shipDecks) {
    return std::any_of(shipDecks.begin(), shipDecks.end(), [&](const QString& deck) {
        return !deck.isEmpty() && answer.contains(deck + QStringLiteral(": "));
    });
}

Aboard parse(const QString& answer) {
    QStringList lines = answer.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    Aboard aboard;
    if (lines.isEmpty()) {
        return aboard;
    }
    const QString& first = lines.first();
    const qsizetype shipColon = first.indexOf(QLatin1Char(':'));
    // A first line without ":" still names the ship, less its closing character.
    aboard.shipName =
        shipColon >= 0 ? first.left(shipColon) : first.chopped(first.isEmpty() ? 0 : 1);

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(QLatin1Char(':'));
        if (colon < 0) {
            continue;
        }
        for (const QString& part : lines[i].mid(colon + 1).split(QLatin1Char(','))) {
            const QString name = part.trimmed();
            if (!name.isEmpty()) {
                aboard.names << name;
            }
        }
    }
    return aboard;
}

} // namespace th::who
