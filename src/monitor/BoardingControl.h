#pragma once

#include <QString>

namespace th {

class PatternTable;
class PirateTable;
class ShownPirate;
class SoundPlayer;
struct ChatLine;
struct Context;

// Who may be aboard: list alerts, permission to board with automatic planking, and the offences
// of deserters and plankees (pay cut, black list, counts in their records).
class BoardingControl {
public:
    // A job taken shows the jobber on `shown`.
    BoardingControl(Context& ctx, const PatternTable& patterns, PirateTable& table,
                    ShownPirate& shown, SoundPlayer* sound);

    // Line handlers.
    void sighting(ChatLine& line);      // pirateSighted
    void plankWitness(ChatLine& line);  // forcedToWalkPlank
    void jobTaken(ChatLine& line);      // acceptedJob
    void crewListAlert(ChatLine& line); // acceptedJobbingPosition
    void quotedLine(const ChatLine& line);

    // Called by the crew tracking once a boarding pirate is listed, and when one leaves.
    void onBoarding(const QString& name);
    void onDeparture(const QString& name);

    // Once a tick: the alert lines and the plank memory; the highlight and the request memory.
    void countDownAlerts();
    void countDownMemories();

private:
    void alert(const QString& text, const QString& colour);
    void listAlerts(const QString& name);
    void plank(const QString& name);
    bool exemptFromAutoPlank(const QString& name) const;
    // No crewmate is known (the crew page could not be read and the table knows none) and
    // nothing says this pirate is not one.
    bool mayBeUnlistedCrewmate(const QString& name) const;
    void holdBack(const QString& name);
    bool excluded(const QString& name) const;
    bool remembersPlank(const QString& name) const;
    void blackListPlanked(const QString& name);
    void play(int soundOption, const char* file);
    void post(const QString& text);

    Context& ctx_;
    const PatternTable& patterns_;
    PirateTable& table_;
    ShownPirate& shown_;
    SoundPlayer* sound_;
};

} // namespace th
