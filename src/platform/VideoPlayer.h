#pragma once

#include <QString>

class QVideoSink;

namespace th {

// Plays video files (.avi, .mpg, .mov) into a sink that a window draws; the sound goes to the
// audio device when there is one.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;
    // Stops anything playing, then plays the file once into `sink`.
    virtual void play(const QString& path, QVideoSink* sink) = 0;
    virtual void stop() = 0;
};

} // namespace th
