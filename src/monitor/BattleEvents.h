#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace th {

class BootyRecords;
class PatternTable;
class PirateTable;
class Prompter;
class SoundPlayer;
struct ChatLine;
struct Context;

// The vessel's state from the chat, battles and their results (the vessel list rebuilt from who
// was really aboard), the booty lines passed to the booty records, and the ship announcement.
class BattleEvents {
public:
    static constexpr int winnerSlots = 170;

    BattleEvents(Context& ctx, const PatternTable& patterns, PirateTable& table,
                 BootyRecords& booty, Prompter& prompter, SoundPlayer* sound);

    // Line handlers, in the tick's order.
    void sinking(ChatLine& line);          // vesselSunk
    void shipAnnouncement(ChatLine& line); // boardingVessel, noLongerYourHearty; counts every line
    void stateLines(ChatLine& line);       // duty station, pursuit, battle and Atlantis lines
    void greedyHit(ChatLine& line);        // greedySwings ... greedyDelivers
    void battleEnd(ChatLine& line);        // disengagedFromBattle, battleWinners
    void bootyChest(ChatLine& line);       // booty chest lines and vesselSunk
    void vesselCrew(ChatLine& line);       // aboardCrewVessel
    void bootyShare(ChatLine& line);       // the user's booty share lines
    void forage(ChatLine& line);           // foundSome

    // A pirate left while fighting: off the battle roster, and a grapple leaver when grappled.
    void noteDeparture(const QString& name);

    // The winners of a battle result line: from position 33, names up to "," or ".".
    static QStringList winners(const QString& raw);

private:
    bool matchesAny(const ChatLine& line, std::initializer_list<int> numbers) const;
    // The vessel the line's wildcards name that is not the pirate's own ship.
    QString enemyIn(const ChatLine& line, int slot) const;
    void enterBattle(const QString& enemy);
    void leaveBattle();
    void battleResult(ChatLine& line);
    void rebuildFromWinners(QStringList winners);
    void rebuildFromRoster(const QStringList& winners);
    void finishVesselList();
    void outOfBattleNotice();
    void post(const QString& text);
    void play(int soundOption, const char* file);

    Context& ctx_;
    const PatternTable& patterns_;
    PirateTable& table_;
    BootyRecords& booty_;
    Prompter& prompter_;
    SoundPlayer* sound_;
};

} // namespace th
