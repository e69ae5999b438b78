#include "monitor/ChannelRouter.h"

#include "core/Context.h"
#include "core/Names.h"
#include "monitor/PatternTable.h"

namespace th {

namespace {

constexpr int separatorSlots[] = {30, 31, 32, 33, 34, 36, 37, 38};
constexpr int ownTellSlot = 35;
constexpr int lastFallbackSlot = 499;

} // namespace

void ChannelRouter::identifySpeaker(ChatLine& line) const {
    QString separator;
    for (int slot : separatorSlots) {
        if (patterns_.matches(line.body, slot)) {
            separator = patterns_.separator(slot);
        }
    }
    if (patterns_.matches(line.body, ownTellSlot)) {
        line.speaker = ctx_.identity.name;
    } else if (separator.isEmpty()) {
        line.speaker.clear();
    } else {
        const qsizetype at = line.raw.indexOf(separator, ChatLine::stampLength);
        line.speaker =
            at < 0 ? QString() : line.raw.mid(ChatLine::stampLength, at - ChatLine::stampLength);
    }
    // A speaker the game could not have named is no pirate to answer or remember.
    if (!isGameName(line.speaker)) {
        line.speaker.clear();
    }
    if (!line.speaker.isEmpty() && line.speaker == ctx_.identity.name) {
        ctx_.channels.ownLine = true;
    }
}

void ChannelRouter::post(ChatLine& line, const char* log) const {
    ctx_.channels.post(QLatin1String(log), line.raw.mid(ChatLine::stampLength));
    line.logged = true;
}

void ChannelRouter::postSpoken(ChatLine& line) const {
    if (patterns_.matches(line.body, 30) || patterns_.matches(line.body, 31)) {
        post(line, "SpeakLog");
    }
}

void ChannelRouter::postOfficers(ChatLine& line) const {
    const bool flagOfficer = patterns_.matches(line.body, 33);
    if (patterns_.matches(line.body, 32) && !flagOfficer) {
        post(line, "OfficerLog");
    }
    if (flagOfficer) {
        post(line, "FOfficerLog");
    }
}

void ChannelRouter::postTells(ChatLine& line) const {
    if (patterns_.matches(line.body, 36)) {
        post(line, "TellLog");
    }
    if ((patterns_.matches(line.body, 34) || patterns_.matches(line.body, ownTellSlot)) &&
        !line.speaker.contains(QLatin1Char(' '))) {
        post(line, "TellLog");
    }
}

void ChannelRouter::postRoyaltyAndGreeters(ChatLine& line) const {
    if (patterns_.matches(line.body, 37)) {
        post(line, "RoyaltyLog");
    }
    if (patterns_.matches(line.body, 38)) {
        post(line, "GreeterLog");
    }
}

void ChannelRouter::postUnhandled(ChatLine& line) const {
    if (line.raw.isEmpty()) {
        return;
    }
    if (!line.recognised && !line.logged && patterns_.firstMatch(line.body, lastFallbackSlot) > 0) {
        line.recognised = true;
    }
    if (line.recognised) {
        post(line, "OtherLog");
    } else if (!line.logged) {
        post(line, "SpeakLog");
    }
}

} // namespace th
