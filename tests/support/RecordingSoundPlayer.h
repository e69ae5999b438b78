#pragma once

#include "platform/SoundPlayer.h"

#include <QStringList>

namespace th::test {

// Remembers every sound asked for; "playing" is whatever the test says.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    void loop(const QString& path) override { played << path; }
    void stop() override { busy = false; }
    bool isPlaying() const override { return busy; }

    QStringList played;
    bool busy = false;
};

} // namespace th::test
