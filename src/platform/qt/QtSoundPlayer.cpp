/*
 * Plays sounds through one media player, made only if an audio output exists at construction;
 * without it the other calls do nothing. Single plays and loops differ only in the count given to
 * start().
 */
#include "platform/qt/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace th {

QtSoundPlayer::QtSoundPlayer() {
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return;
    }
    output_ = std::make_unique<QAudioOutput>();
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
}

// Defined here because deleting the unique_ptr members needs the complete Qt types. The player,
// declared last, is destroyed before the output it uses.
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path) {
    start(path, 1);
}

void QtSoundPlayer::loop(const QString& path) {
    start(path, QMediaPlayer::Infinite);
}

void QtSoundPlayer::stop() {
    if (player_) {
        player_->stop();
    }
}

bool QtSoundPlayer::isPlaying() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void QtSoundPlayer::start(const QString& path, int loops) {
    if (!player_) {
        return;
    }
    // stop() also resets the position, so the same file starts again from its beginning.
    player_->stop();
    player_->setLoops(loops);
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

} // namespace th
