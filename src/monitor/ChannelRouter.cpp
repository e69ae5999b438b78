/*
 * Turns the pattern matches of a chat line into a speaker and into posts to the channel logs.
 * identifySpeaker fills line.speaker, which postTells reads, so the speaker has to be found first.
 * The channel posts go through post(), which marks the line as logged. postUnhandled reads that
 * mark together with line.recognised, so it belongs after the channel posts and the game event
 * handlers.
 */
#include "monitor/ChannelRouter.h"

#include "core/Context.h"
#include "core/Names.h"
#include "monitor/PatternTable.h"

namespace th {

namespace {

// The channels whose pattern gives the separator, in the order they are tried.
constexpr int separatorSlots[] = {chatpattern::says,         chatpattern::crewChats,
                                  chatpattern::officerChats, chatpattern::flagOfficerChats,
                                  chatpattern::tellsYe,      chatpattern::whispersToYe,
                                  chatpattern::royaltyChats, chatpattern::greeterChats};
constexpr int lastFallbackSlot = 499;

} // namespace

void ChannelRouter::identifySpeaker(ChatLine& line) const {
    const QString* separator = nullptr;
    for (int slot : separatorSlots) {
        if (patterns_.matches(line, slot)) {
            separator = &patterns_.separator(slot);
        }
    }
    // A tell sent by the user takes the user's own name as speaker, whatever separator the loop
    // found.
    if (patterns_.matches(line, chatpattern::toldByYe)) {
        line.speaker = ctx_.identity.name;
    } else if (separator == nullptr || separator->isEmpty()) {
        line.speaker.clear();
    } else {
        // The search starts behind the stamp, so the colons and blank in it cannot be taken for a
        // separator. With the separator at index 15, the speaker is the four characters at 11 to
        // 14.
        const qsizetype at = line.raw.indexOf(*separator, ChatLine::stampLength);
        line.speaker =
            at < 0 ? QString() : line.raw.mid(ChatLine::stampLength, at - ChatLine::stampLength);
    }
    // A speaker the game could not have named is no pirate to answer or remember.
    if (!isGameName(line.speaker)) {
        line.speaker.clear();
    }
    // Without the empty test, a line with no speaker would count as the user's own while the
    // user's name is still empty.
    if (!line.speaker.isEmpty() && line.speaker == ctx_.identity.name) {
        ctx_.channels.ownLine = true;
    }
}

void ChannelRouter::post(ChatLine& line, const char* log) const {
    ctx_.channels.post(QLatin1String(log), line.raw.mid(ChatLine::stampLength));
    line.logged = true;
}

void ChannelRouter::postSpoken(ChatLine& line) const {
    // One joined test, so a line that matches both patterns is posted once.
    if (patterns_.matches(line, chatpattern::says) ||
        patterns_.matches(line, chatpattern::crewChats)) {
        post(line, "SpeakLog");
    }
}

void ChannelRouter::postOfficers(ChatLine& line) const {
    // Flag officer chat may match the officer pattern too; it is then kept out of OfficerLog.
    const bool flagOfficer = patterns_.matches(line, chatpattern::flagOfficerChats);
    if (patterns_.matches(line, chatpattern::officerChats) && !flagOfficer) {
        post(line, "OfficerLog");
    }
    if (flagOfficer) {
        post(line, "FOfficerLog");
    }
}

void ChannelRouter::postTells(ChatLine& line) const {
    if (patterns_.matches(line, chatpattern::whispersToYe)) {
        post(line, "TellLog");
    }
    // A speaker containing a blank keeps the line out, while an empty speaker lets it through.
    if ((patterns_.matches(line, chatpattern::tellsYe) ||
         patterns_.matches(line, chatpattern::toldByYe)) &&
        !line.speaker.contains(QLatin1Char(' '))) {
        post(line, "TellLog");
    }
}

void ChannelRouter::postRoyaltyAndGreeters(ChatLine& line) const {
    if (patterns_.matches(line, chatpattern::royaltyChats)) {
        post(line, "RoyaltyLog");
    }
    if (patterns_.matches(line, chatpattern::greeterChats)) {
        post(line, "GreeterLog");
    }
}

void ChannelRouter::postUnhandled(ChatLine& line) const {
    if (line.raw.isEmpty()) {
        return;
    }
    if (!line.recognised && !line.logged && patterns_.firstMatch(line, lastFallbackSlot) > 0) {
        line.recognised = true;
    }
    // The recognised mark is tested before the logged one, so a game event reaches OtherLog even
    // when it is already logged; logged alone holds a line back from SpeakLog.
    if (line.recognised) {
        post(line, "OtherLog");
    } else if (!line.logged) {
        post(line, "SpeakLog");
    }
}

} // namespace th
