#pragma once

namespace th {

struct Context;

// "DCMsg.txt" in the program folder: a one-line chat message another program leaves for us.
namespace dropfile {

// Queues its first line (delayed, like the damage counter's send) and deletes the file.
void take(Context& ctx);
// Deletes it unread (at sign-in).
void discard(const Context& ctx);

} // namespace dropfile
} // namespace th
