#pragma once

#include "platform/VideoPlayer.h"

#include <QStringList>

namespace th::test {

// Remembers every video asked for and whether one is playing.
class RecordingVideoPlayer final : public VideoPlayer {
public:
    void play(const QString& path, QVideoSink* sink) override {
        played << path;
        playing = sink != nullptr;
    }
    void stop() override { playing = false; }

    QStringList played;
    bool playing = false;
};

} // namespace th::test
