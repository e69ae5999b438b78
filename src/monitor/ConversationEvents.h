#pragma once

#include "booty/PaymentRun.h"
#include "crew/AutoChatTables.h"
#include "monitor/CrewMembership.h"
#include "monitor/HeartyEvents.h"
#include "monitor/JobRequests.h"
#include "monitor/SingAlong.h"
#include "monitor/YarnTeller.h"

namespace th {

class PatternTable;
class PirateTable;
class Prompter;
class SoundPlayer;
struct ChatLine;
struct Context;

// The tick's handlers for what is said to and around the user: job requests and auto responses,
// hearties and crew membership, the AutoChat commands, the sing-along and the yarns, the payment
// run's answers and the keyword alert. The windows reach the same objects (the AutoChat tables,
// the payment run, the invited list) through it.
class ConversationEvents {
public:
    ConversationEvents(Context& ctx, const PatternTable& patterns, PirateTable& table,
                       Prompter& prompter, SoundPlayer* sound);

    // Line handlers, in the tick's order.
    void pace(const QString& currentTime, const QString& previousTickTime);
    void trackHearties(ChatLine& line);
    void noteDoNotDisturb(ChatLine& line);
    void confirmPayments(const ChatLine& line);
    void trackCrewMembership(ChatLine& line);
    void answerAutochatCommand(ChatLine& line); // unknownCommand
    void answerSpoken(const ChatLine& line);
    void answerTell(const ChatLine& line);
    void alertOnKeywords(const ChatLine& line);

    // The confirmation panel's "Abort" for "FlashGordon" and "YarnTell"; false for other codes.
    bool abort(const QString& actionCode);

    JobRequests jobs;
    HeartyEvents hearties;
    CrewMembership crew;
    SingAlong singAlong;
    YarnTeller yarns;
    AutoChatTables autoChat;
    PaymentRun payment;

private:
    Context& ctx_;
    const PatternTable& patterns_;
    SoundPlayer* sound_;
};

} // namespace th
