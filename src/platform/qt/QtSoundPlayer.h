#pragma once

#include "platform/SoundPlayer.h"

#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace th {

// Sounds through Qt Multimedia. Without an audio device nothing is played and isPlaying() stays
// false (a media player without an output device is not created at all).
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path) override;
    void loop(const QString& path) override;
    void stop() override;
    bool isPlaying() const override;

private:
    void start(const QString& path, int loops);

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace th
