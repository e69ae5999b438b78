#pragma once

#include <QString>

#include <functional>

namespace th {

class PatternTable;
class PirateTable;
class SoundPlayer;
struct ChatLine;
struct Context;

// Keeps the hearty list and the hearty table in step with the game's hearty lines (online,
// offline, new, removed) and sounds the hearty and crewmate logins.
class HeartyEvents {
public:
    HeartyEvents(Context& ctx, const PatternTable& patterns, PirateTable& table, SoundPlayer* sound)
        : ctx_(ctx), patterns_(patterns), table_(table), sound_(sound) {}

    // The hearty assist window's refresh while it is open; nothing when unset.
    void setRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }

    // heartyLoggedOn, heartyLoggedOff, nowYourHearty, noLongerYourHearty and crewmateLoggedOn.
    void handle(ChatLine& line);

    // Hearty table operations, public for the hearty assist window's own use.
    // The first record of the name goes online; else the first free record takes the name with
    // the ratings of its pirate record. A full table takes nobody.
    void addHearty(const QString& name);
    // The first record of the name is cleared and the later ones move up, so the used records
    // stay packed from record 1.
    void removeHearty(const QString& name);

private:
    void markOnline(const QString& name, bool online);
    void refresh();

    Context& ctx_;
    const PatternTable& patterns_;
    PirateTable& table_;
    SoundPlayer* sound_;
    std::function<void()> refresh_;
};

} // namespace th
