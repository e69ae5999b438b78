#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace th::gamesim {

// Who is aboard the simulated vessel, deck by deck, and the game's answer to "/who".
class Vessel {
public:
    // The deck new arrivals go to unless one is named.
    static QString firstDeck() { return QStringLiteral("Top deck"); }

    explicit Vessel(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    void rename(const QString& name) { name_ = name; }
    void board(const QString& pirate, const QString& deck = firstDeck());
    // False when the pirate was not aboard.
    bool leave(const QString& pirate);
    int count() const;
    // "<ship>: <n> pirates aboard", then one "<deck>: <name>, <name>" line per occupied deck.
    QStringList whoAnswer() const;

private:
    struct Deck {
        QString name;
        QStringList pirates;
    };
    QString name_;
    QList<Deck> decks_;
};

} // namespace th::gamesim
