#pragma once

#include <QString>

#include <optional>

namespace th {

class BattleEvents;
class BoardingControl;
class PatternTable;
class PirateTable;
struct ChatLine;
struct Context;
struct PirateRecord;

// Keeps the vessel list in step with the boarding (cameAboard) and departure (leftVessel) lines:
// records, jobs, stats reads, THLog lines, then the boarding control and battle consequences.
class CrewTracking {
public:
    CrewTracking(Context& ctx, const PatternTable& patterns, PirateTable& table,
                 BoardingControl& boarding, BattleEvents& battle);

    void boarding(ChatLine& line);
    void departure(ChatLine& line);

    // The name from position 12 up to " has " (single blanks kept); nothing without " has ".
    static std::optional<QString> nameBeforeHas(const ChatLine& line);

private:
    void queueStatsReads(const PirateRecord& record);

    Context& ctx_;
    const PatternTable& patterns_;
    PirateTable& table_;
    BoardingControl& boarding_;
    BattleEvents& battle_;
};

} // namespace th
