#pragma once

#include "platform/VideoPlayer.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace th {

// Video through Qt Multimedia. The player is made on first use; without an audio device the
// picture plays silently.
class QtVideoPlayer final : public VideoPlayer {
public:
    QtVideoPlayer();
    ~QtVideoPlayer() override;
    void play(const QString& path, QVideoSink* sink) override;
    void stop() override;

private:
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace th
