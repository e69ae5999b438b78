/*
 * Passes chat lines to the handlers for jobs, hearties, crew membership, sing-alongs, yarns,
 * payments and AutoChat. The methods here test the shared patterns where a handler needs the
 * outcome, then forward the line, so most conversation state lives in the handlers. pace() drives
 * the timed ones apart from any line, and abort() stops them by action code.
 */
#include "monitor/ConversationEvents.h"

#include "core/Context.h"
#include "core/Names.h"
#include "monitor/ChatLine.h"
#include "monitor/KeywordAlert.h"
#include "monitor/PatternTable.h"
#include "monitor/WildcardTexts.h"

namespace th {

ConversationEvents::ConversationEvents(Context& ctx, const PatternTable& patterns,
                                       PirateTable& table, Prompter& prompter, SoundPlayer* sound)
    : jobs(ctx, patterns), hearties(ctx, patterns, table, sound),
      crew(ctx, patterns, table, prompter), singAlong(ctx, prompter, sound), yarns(ctx, prompter),
      payment(ctx), ctx_(ctx), patterns_(patterns), sound_(sound) {}

void ConversationEvents::pace(const QString& currentTime, const QString& previousTickTime) {
    singAlong.pace(currentTime, previousTickTime);
    yarns.pace();
}

void ConversationEvents::trackHearties(ChatLine& line) {
    hearties.handle(line);
}

void ConversationEvents::noteDoNotDisturb(ChatLine& line) {
    jobs.doNotDisturb(line);
}

void ConversationEvents::confirmPayments(const ChatLine& line) {
    // With no payment under way the patterns are not tried at all.
    if (!payment.active()) {
        return;
    }
    const bool refusal = patterns_.matches(line, chatpattern::paymentRefused);
    // The pirates a refusal names: the texts its wildcards stand for that are a player's name.
    QStringList named;
    if (refusal) {
        named = wildcardTexts(patterns_.pattern(chatpattern::paymentRefused), line.body);
        // Wildcards can also stand for other words of the message, so texts that are no player
        // name are dropped.
        named.removeIf([](const QString& text) { return !isPlayerName(text); });
    }
    // Called for each line while a payment is active, matching or not; `named` is empty unless the
    // line is a refusal.
    payment.step(line.raw, patterns_.matches(line, chatpattern::paymentMade), refusal, named);
}

void ConversationEvents::trackCrewMembership(ChatLine& line) {
    crew.handle(line);
}

void ConversationEvents::answerAutochatCommand(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::unknownCommand)) {
        return;
    }
    // "Unknown command '/aa'": the three characters before the closing quote.
    autoChat.runCommand(line.raw.chopped(1).right(3), ctx_.chatQueue);
    // This mark sends the line to OtherLog in ChannelRouter::postUnhandled.
    line.recognised = true;
    line.logged = true;
}

void ConversationEvents::answerSpoken(const ChatLine& line) {
    // Kept for the sing-along, which is told which channel the line came from. A line matching
    // both patterns counts as crew chat.
    const bool crewChat = patterns_.matches(line, chatpattern::crewChats);
    if (!crewChat && !patterns_.matches(line, chatpattern::says)) {
        return;
    }
    jobs.spoken(line);
    singAlong.spoken(line, crewChat);
    yarns.spoken(line);
}

void ConversationEvents::answerTell(const ChatLine& line) {
    jobs.tell(line);
}

void ConversationEvents::alertOnKeywords(const ChatLine& line) {
    // The qualifier is needed: inside this method the plain name finds the member itself, which
    // hides the free function.
    th::alertOnKeywords(ctx_, sound_, line.raw);
}

bool ConversationEvents::abort(const QString& actionCode) {
    if (actionCode == QLatin1String("FlashGordon")) {
        singAlong.abort();
        return true;
    }
    if (actionCode == QLatin1String("YarnTell")) {
        yarns.abort();
        return true;
    }
    // False tells the caller that the code belongs to neither the sing-along nor the yarns.
    return false;
}

} // namespace th
