#pragma once

#include <QString>

namespace th {

struct Context;

// "DCMsg.txt" in the program folder: a one-line chat message another program leaves for us.
namespace dropfile {

// Its path in the program folder.
QString path(const Context& ctx);
// When it is there: queues its first line (delayed, like the damage counter's send) and deletes
// the file. The tick looks once a second; the file is nearly never there.
void take(Context& ctx);
// Deletes it unread (at sign-in).
void discard(const Context& ctx);

} // namespace dropfile

} // namespace th
