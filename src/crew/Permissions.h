#pragma once

#include <QString>

namespace th {

class Prompter;
struct Context;

// Permission to board: the switch, the three answer buttons on the chosen recent speaker, and the
// "Wipe"/"Keep" answers of the PTBOn question.
namespace permissions {

// Switched on: PTB and Auto-Plank on, the first recent speaker chosen, the PTBOn question asked.
// Switched off: PTB and Auto-Plank off, no speaker chosen.
void setPtb(Context& ctx, Prompter& prompter, bool on);

// "Wipe": exactly the vessel list is permitted. "Keep": the vessel list is permitted as well.
void wipe(Context& ctx);
void keep(Context& ctx);

// The buttons act on the chosen speaker (nothing when none is chosen) and stop the highlight.
void grant(Context& ctx);
void deny(Context& ctx);
void inBattle(Context& ctx);

// Moves a name to the top of the recent speakers (at most eight kept).
void noteSpeaker(Context& ctx, const QString& name);
// Chooses a name from the recent speakers; false when it is not one of them.
bool chooseSpeaker(Context& ctx, const QString& name);

} // namespace permissions
} // namespace th
