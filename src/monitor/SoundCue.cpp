/*
 * Turns a bare file name into a path inside the Sounds folder and hands it to the player; alerts
 * pass their own checks first, then take the same route.
 */
#include "monitor/SoundCue.h"

#include "core/Context.h"
#include "platform/SoundPlayer.h"

#include <QDir>

namespace th {

void playSoundFile(const Context& ctx, SoundPlayer* player, const QString& file) {
    if (player) {
        player->play(QDir(ctx.folder.path(QStringLiteral("Sounds"))).filePath(file));
    }
}

void playAlertSound(const Context& ctx, SoundPlayer* player, int soundOption, const QString& file) {
    if (player && ctx.options.sounds[soundOption] && !player->isPlaying()) {
        playSoundFile(ctx, player, file);
    }
}

} // namespace th
