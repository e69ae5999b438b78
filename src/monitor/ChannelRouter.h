#pragma once

#include "monitor/ChatLine.h"

namespace th {

struct Context;
class PatternTable;

// Sorts chat lines into the channel logs: the speaker of a quoted line, its channel posts, and
// the fallback that sends every other line to "OtherLog" (a game event) or "SpeakLog".
class ChannelRouter {
public:
    ChannelRouter(Context& ctx, const PatternTable& patterns) : ctx_(ctx), patterns_(patterns) {}

    // Separator and speaker of a quoted line (the last matching channel slot gives the
    // separator); the user's own lines set the channel logs' own-line flag.
    void identifySpeaker(ChatLine& line) const;
    // Spoken and crew chat (says, crewChats): "SpeakLog".
    void postSpoken(ChatLine& line) const;
    // Officer and flag officer chat (officerChats, flagOfficerChats).
    void postOfficers(ChatLine& line) const;
    // Tells (whispersToYe; tellsYe, toldByYe from a pirate): "TellLog". A line matching both is
    // posted twice, as the game's two tell forms were always logged.
    void postTells(ChatLine& line) const;
    // Royalty and greeter chat.
    void postRoyaltyAndGreeters(ChatLine& line) const;
    // Any line not posted yet: recognised by a pattern up to slot 499 -> "OtherLog", else
    // "SpeakLog". Empty lines are left alone.
    void postUnhandled(ChatLine& line) const;

private:
    void post(ChatLine& line, const char* log) const;

    Context& ctx_;
    const PatternTable& patterns_;
};

} // namespace th
