#pragma once

// Stand-ins for the game window, the typing and the confirmation panel, so a benchmark measures
// the program's own work: every message "types" at once and no prompt waits for an answer.
#include "bridge/MessageTyper.h"
#include "core/Clock.h"
#include "core/Prompter.h"
#include "monitor/GameWindowPort.h"

namespace th::bench {

class NoTyping final : public MessageTyper {
public:
    bool gameWindowPresent() const override { return true; }
    void type(const QString&, Done done) override { done(true); }
};

class StillGameWindow final : public GameWindowPort {
public:
    bool locate(const QString&) override { return true; }
    std::optional<Frame> frame() const override { return Frame{}; }
    void dockBeside(const Frame&) override {}
};

class NoPrompts final : public Prompter {
public:
    void show(const Prompt&) override {}
};

// Game time that moves one second a tick, so a long voyage runs at full speed. It is kept in UTC:
// stepping a local time asks the system's time zone every time, a cost of the stand-in rather
// than of the program, which reads its clock once a tick.
class TickClock final : public Clock {
public:
    QDateTime now() const override { return now_; }
    void callAfter(int, std::function<void()>) override {}
    void advance() { now_ = now_.addSecs(1); }

private:
    QDateTime now_{QDate(2024, 1, 6), QTime(19, 0), Qt::UTC};
};

} // namespace th::bench
