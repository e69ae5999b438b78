#pragma once

#include <QString>

namespace th {

class SoundPlayer;
struct Context;

// Plays a file of the Sounds folder; nothing without a player.
void playSoundFile(const Context& ctx, SoundPlayer* player, const QString& file);
// The same for an alert with its own switch among the sound options: nothing while the switch is
// off or another sound still plays.
void playAlertSound(const Context& ctx, SoundPlayer* player, int soundOption, const QString& file);

} // namespace th
