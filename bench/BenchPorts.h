#pragma once

// Stand-ins for the game window, the typing and the confirmation panel, so a benchmark measures
// the program's own work: every message "types" at once and no prompt waits for an answer.
#include "bridge/MessageTyper.h"
#include "core/Prompter.h"
#include "monitor/GameWindowPort.h"

#include "TickClock.h"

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

} // namespace th::bench
