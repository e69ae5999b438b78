#pragma once

#include <QString>
#include <QStringList>

#include <random>

namespace th::bench {

// A long voyage as the game writes it to the chat log: mostly chat, with boardings and
// departures, battles won and lost, plunder and booty, forage, planks and desertions. The crew
// aboard stays about a dozen, as a ship holds only so many, but new pirates keep turning up (about
// one every 130 lines), so the vessel's pirate table, black list and pillage table grow with the
// voyage as they do on a real one. The same seed gives the same lines.
class VoyageGenerator {
public:
    explicit VoyageGenerator(unsigned seed = 19);

    // The lines of one game second (one tick), each with its "[HH:MM:SS]" stamp.
    QStringList nextSecond();
    int secondsPlayed() const { return second_; }
    int piratesMet() const { return int(pool_.size()); }

private:
    QString stamp() const;
    QString pickAboard();
    QString pickAny();
    void chat(QStringList& out);
    void boardOrLeave(QStringList& out);
    void battle(QStringList& out);

    std::mt19937 random_;
    int second_ = 0;
    QStringList pool_;   // everyone met so far
    QStringList aboard_; // never holds the own pirate
    bool fighting_ = false;
};

// A pirate's name, letters only, from a number: different numbers give different names.
QString generatedName(int number);

} // namespace th::bench
