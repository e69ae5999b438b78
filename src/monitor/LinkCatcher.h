#pragma once

#include "monitor/ChatLine.h"

namespace th {

struct Context;

// Collects web and e-mail addresses that other pirates say into the five link slots.
class LinkCatcher {
public:
    explicit LinkCatcher(Context& ctx) : ctx_(ctx) {}
    // For a quoted line whose speaker is known.
    void catchLink(const ChatLine& line) const;

private:
    Context& ctx_;
};

// The address around the anchor ("://" → its first "/", else "www", else "@") of a raw chat
// line, as the link catcher cuts it; empty when there is none or it is too short to be one.
QString addressIn(const QString& raw);

} // namespace th
