#pragma once

#include <QStringView>

namespace th {

// Which lines of the chat log the handlers may act on at all.
//
// Only a line that starts with a valid time stamp "[HH:MM:SS] " is chat; the client's log-in
// date line ("===== 2026/12/14 =====") and any other stampless line is not, and is posted
// nowhere. The game writes every message whole on one line with its stamp, closing quote and
// all, so a line is read on its own: no line, stamped or not, changes how the next is read.
namespace chatlinefilter {

// "[HH:MM:SS] " with a real time of day.
bool hasStamp(QStringView raw);

} // namespace chatlinefilter
} // namespace th
