#pragma once

#include <QString>

namespace th {

class SoundPlayer;
struct Context;

// Plays a file of the Sounds folder; nothing without a player.
void playSoundFile(const Context& ctx, SoundPlayer* player, const QString& file);

} // namespace th
