#pragma once

#include <QString>

namespace th {

class PatternTable;
class PirateTable;
class Prompter;
struct ChatLine;
struct Context;

// Follows the user's crew in chat: members joining and leaving (rosters and records), and the
// user himself joining or leaving a crew, which resets the own crew and asks to update it.
class CrewMembership {
public:
    CrewMembership(Context& ctx, const PatternTable& patterns, PirateTable& table,
                   Prompter& prompter)
        : ctx_(ctx), patterns_(patterns), table_(table), prompter_(prompter) {}

    // joinedTheCrew, leftTheCrew, youJoinedCrew and youLeftCrew.
    void handle(ChatLine& line);

    // "CrewName.txt" with three "Unknown" lines, every roster empty, no crew name, flag or id.
    void resetOwnCrew();

private:
    // The own crew is known and the line names it in single quotes.
    bool namesOwnCrew(const ChatLine& line) const;
    void memberJoined(const QString& name);
    void memberLeft(const QString& name);
    void store(const QString& name, const QString& rank, const QString& crew, const QString& flag,
               bool onlyOwnCrew);

    Context& ctx_;
    const PatternTable& patterns_;
    PirateTable& table_;
    Prompter& prompter_;
};

} // namespace th
