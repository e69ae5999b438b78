#pragma once

#include "monitor/SlotSet.h"

#include <QString>

namespace th {

// One chat log line as every handler of the tick receives it. Positions in the raw line count
// from 1 and include the 11-character time stamp "[HH:MM:SS] ".
struct ChatLine {
    static constexpr int stampLength = 11;

    QString raw;
    QString body; // raw from character 12; empty when raw is 11 characters or fewer
    QString speaker;
    bool recognised = false; // a handler matched it as a game event: it ends in "OtherLog"
    bool logged = false;     // posted to a channel log already
    // The pattern slots it can match (PatternTable::candidates); every slot until it is sifted.
    SlotSet candidates = SlotSet::all();
    // The slots already tried on it and those of them that matched, so a slot that several
    // handlers ask about (the chat channels of a quoted line) is matched once a line.
    mutable SlotSet tried;
    mutable SlotSet matched;

    // The body is cut without checking that a stamp is there: the tick hands the handlers only
    // lines that have one (chatlinefilter::hasStamp).
    static ChatLine fromRaw(const QString& raw) {
        return ChatLine{raw, raw.mid(stampLength), {}, false, false, SlotSet::all(), {}, {}};
    }
    // The body begins with `name` and a blank: the words or deeds of that pirate.
    bool bodyBeginsWith(const QString& name) const {
        return body.size() > name.size() && body.startsWith(name) &&
               body[name.size()] == QLatin1Char(' ');
    }
    // Spoken chat ends with a double quote, or a double quote and a full stop.
    bool quoted() const {
        return raw.endsWith(QLatin1Char('"')) || raw.endsWith(QLatin1String("\"."));
    }
};

} // namespace th
