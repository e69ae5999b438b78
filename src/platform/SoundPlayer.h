#pragma once

#include <QString>

namespace th {

// Plays the program's sounds (.wav, .mid). Silent where the machine has no audio device.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the file once; a sound already playing is stopped first.
    virtual void play(const QString& path) = 0;
    // Plays the file over and over until stop().
    virtual void loop(const QString& path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace th
