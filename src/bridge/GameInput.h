#pragma once

#include "bridge/TypingRunner.h"
#include "platform/Clipboard.h"
#include "platform/Input.h"
#include "platform/WindowSystem.h"

#include <optional>

namespace th {

// The game window's input: the runner that types plans into it one after the other, and raising
// it. The program owns the clipboard selection while a plan pastes, so the runner never holds
// the event loop that answers the game's paste request.
class GameInput {
public:
    GameInput(WindowSystem& windows, Input& input, Clipboard& clipboard, Clock& clock)
        : windows_(windows), input_(input), clipboard_(clipboard),
          runner_(windows, input, clipboard, clock) {}

    WindowSystem& windows() { return windows_; }
    Input& input() { return input_; }
    // Every message, the "/tell" command and the crew refresh are typed through it.
    TypingRunner& runner() { return runner_; }

    // Raises the window without moving or resizing it and asks for the focus, without waiting.
    void raise(WindowId window);
    std::optional<QString> clipboardText() const { return clipboard_.text(); }

private:
    WindowSystem& windows_;
    Input& input_;
    Clipboard& clipboard_;
    TypingRunner runner_;
};

} // namespace th
