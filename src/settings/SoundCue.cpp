/*
 * Resolves sound file names against the program folder's Sounds folder and passes them to the
 * player. A null player is accepted throughout and means silence, so callers need no check of
 * their own.
 */
#include "settings/SoundCue.h"

#include "core/Context.h"
#include "platform/SoundPlayer.h"

#include <QDir>

namespace th {

namespace {

QString soundPath(const Context& ctx, const QString& file) {
    return QDir(ctx.folder.path(QStringLiteral("Sounds"))).filePath(file);
}

} // namespace

void playSoundFile(const Context& ctx, SoundPlayer* player, const QString& file) {
    if (player) {
        player->play(soundPath(ctx, file));
    }
}

void playAlertSound(const Context& ctx, SoundPlayer* player, int soundOption, const QString& file) {
    // The player is tested first because isPlaying() is called on it. Only alerts give way to a
    // sound in progress; playSoundFile makes no such test.
    if (player && ctx.options.sounds[soundOption] && !player->isPlaying()) {
        playSoundFile(ctx, player, file);
    }
}

void loopSoundFile(const Context& ctx, SoundPlayer* player, const QString& file) {
    if (player) {
        player->loop(soundPath(ctx, file));
    }
}

void stopSound(SoundPlayer* player) {
    if (player) {
        player->stop();
    }
}

void cueChannelSounds(Context& ctx, SoundPlayer* player) {
    // The context is held by reference and the player by pointer, so both must outlive the cue.
    // The switch is looked up at each alert, so a changed option takes effect at once.
    ctx.channels.setSoundCue([&ctx, player](int soundOption, const QString& file) {
        playAlertSound(ctx, player, soundOption, file);
    });
}

} // namespace th
