/*
 * Shows videos through one media player, made by the first play() and kept for later ones. Audio
 * outputs are looked for only at that first call.
 */
#include "platform/qt/QtVideoPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoSink>

namespace th {

QtVideoPlayer::QtVideoPlayer() = default;

QtVideoPlayer::~QtVideoPlayer() = default;

void QtVideoPlayer::play(const QString& path, QVideoSink* sink) {
    if (!player_) {
        player_ = std::make_unique<QMediaPlayer>();
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            output_ = std::make_unique<QAudioOutput>();
            player_->setAudioOutput(output_.get());
        }
    }
    player_->stop();
    player_->setVideoSink(sink);
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void QtVideoPlayer::stop() {
    if (player_) {
        player_->stop();
        // Detaches the sink, so a stopped player no longer refers to it and its window can go
        // away.
        player_->setVideoSink(nullptr);
    }
}

} // namespace th
