#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace th {

// One line of the alert board: a pirate name, "GoldList Crew" or "BlackList Crew", counted down
// once a tick from 20; the text goes when the countdown reaches 0.
struct AlertLine {
    QString text;
    int countdown = 0;
    QString colour; // "yellow" gold, "red" black
};

// A pirate seen being forced off the plank, remembered for a few ticks so his departure counts
// as a planking. A free slot has an empty name and countdown 0.
struct PlankSlot {
    QString name;
    int countdown = 0;
};

// Who may board and what the officer is being warned about. The three permission lists are texts
// of ">name>" tokens; a name is a member when its token occurs in the text.
struct BoardingState {
    static constexpr int recentSpeakerCount = 8;
    static constexpr int alertTicks = 20;
    static constexpr int plankTicks = 6;
    static constexpr int requestTicks = 30;
    static constexpr int highlightTicks = 15;

    AlertLine currentAlert;
    AlertLine previousAlert;
    // The warning picture beside the alert lines: "gold", "black", or empty when hidden.
    QString warningPicture;

    bool ptbOn = false;
    QString permittedList;
    QString requestList;
    QString autoPlankedList;
    int requestMemory = 0;

    // Newest first; the drop-down is enabled only while PTB is on.
    QStringList recentSpeakers;
    QString chosenSpeaker; // the drop-down's text
    int highlight = 0;     // while above 0 the drop-down flashes
    QString speakerColour = QStringLiteral("white");

    bool outOfBattleNotice = false;
    std::array<PlankSlot, 10> plankMemory{};
    bool recordOffences = true;
    // The officer was told that Auto-Plank holds back while the own crew's roster is unknown.
    bool unknownRosterTold = false;
};

// ">" + name + ">"
inline QString nameToken(const QString& name) {
    return QLatin1Char('>') + name + QLatin1Char('>');
}

} // namespace th
