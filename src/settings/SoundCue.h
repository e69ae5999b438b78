#pragma once

#include <QString>

namespace th {

class SoundPlayer;
struct Context;

// Every sound of the program is cued here: files of the Sounds folder on the player given, nothing
// without one.

// Plays the file once.
void playSoundFile(const Context& ctx, SoundPlayer* player, const QString& file);
// The same for an alert with its own switch among the sound options: nothing while the switch is
// off or another sound still plays.
void playAlertSound(const Context& ctx, SoundPlayer* player, int soundOption, const QString& file);
// Plays the file over and over until stopSound().
void loopSoundFile(const Context& ctx, SoundPlayer* player, const QString& file);
void stopSound(SoundPlayer* player);
// The channel logs' sounds go to `player`, each an alert with its channel's switch.
void cueChannelSounds(Context& ctx, SoundPlayer* player);

} // namespace th
