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
    void sinking(ChatLine& line);          // slot 4
    void shipAnnouncement(ChatLine& line); // slots 5, 45; counts every line
    void stateLines(ChatLine& line);       // slots 7, 8, 9, 12-18, 207, 209, 210
    void battleEnd(ChatLine& line);        // slots 20, 21
    void bootyChest(ChatLine& line);       // slots 22, 241, 24, 245, 4
    void vesselCrew(ChatLine& line);       // slot 161
    void bootyShare(ChatLine& line);       // slots 189, 205, 244, 167, 242
    void forage(ChatLine& line);           // slot 140

    // A pirate left while fighting: off the battle roster, and a grapple leaver when grappled.
    void noteDeparture(const QString& name);

    // The winners of a battle result line: from position 33, names up to "," or ".".
    static QStringList winners(const QString& raw);

private:
    bool matchesAny(const ChatLine& line, std::initializer_list<int> numbers) const;
    void enterBattle();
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
