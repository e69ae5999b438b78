#pragma once

#include <QStringList>

namespace th {

// `tallyhand --demo`: replaces the program with the demo script, which starts the game simulator
// on its scripted voyage and then this program signed in on it; `arguments` (the program's own
// first, without --demo) go on to the program. The installed program's script stands in
// <prefix>/libexec/tallyhand beside the simulator; a program run from its build tree uses the
// source tree's. Returns only when the script cannot be started, with the exit status.
int startDemo(const QStringList& arguments);

} // namespace th
