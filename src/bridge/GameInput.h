#pragma once

#include "bridge/TypingRunner.h"
#include "core/Clock.h"
#include "platform/Clipboard.h"
#include "platform/Input.h"
#include "platform/WindowSystem.h"

#include <QList>
#include <QPoint>

#include <optional>

namespace th {

// The game window's input: the runner that types plans into it, raising it, and the steps the
// crew refresh still takes one by one (clicking into it with the cursor put back, key presses
// and chords, and the clipboard with read-back). Those waits run the event loop through the
// clock: the program owns the clipboard selection and must answer the game's paste request.
class GameInput {
public:
    GameInput(WindowSystem& windows, Input& input, Clipboard& clipboard, Clock& clock)
        : windows_(windows), input_(input), clipboard_(clipboard), clock_(clock),
          runner_(windows, input, clipboard, clock) {}

    WindowSystem& windows() { return windows_; }
    Input& input() { return input_; }
    Clock& clock() { return clock_; }
    // Every message and the "/tell" command are typed through it, one plan after the other.
    TypingRunner& runner() { return runner_; }

    // Raises the window without moving or resizing it and asks for the focus, without waiting.
    void raise(WindowId window);

    // Activates the window without moving or resizing it and waits until it has the keyboard
    // focus. False when the focus did not arrive within a second.
    bool bringToFront(WindowId window);
    // The window still has the keyboard focus. Checked again right before a key that writes into
    // it: the user may have clicked elsewhere since it was brought to the front.
    bool hasFocus(WindowId window) const { return windows_.focusedWindow() == window; }
    // Remembers the cursor; for each point: move there, let events run, left click, give the click
    // a moment to be delivered; then puts the cursor back.
    void clickAt(const QList<QPoint>& points);
    void press(Key key);
    // Control + key, released in the usual order (key, then Control).
    void chord(Key key);
    // Control+V as the game has always been sent it: Control down, V down, Control up, V up.
    void paste();

    std::optional<QString> clipboardText() const { return clipboard_.text(); }
    // Up to five attempts, each: write, wait 50 ms, read back; stops at the first read-back that
    // equals `text`. A busy clipboard is not an error: after the fifth attempt typing goes on.
    void putOnClipboard(const QString& text);
    // How often the clipboard's text has been handed out so far (see Clipboard::handedOut).
    int clipboardHandedOut() const { return clipboard_.handedOut(); }
    // After a paste: waits (events running) until the clipboard has handed its text out more
    // often than `before`, so the game has it before the user's own text is put back; at most a
    // second and a half. No wait for a clipboard that cannot tell.
    void waitUntilPasted(int before);

private:
    WindowSystem& windows_;
    Input& input_;
    Clipboard& clipboard_;
    Clock& clock_;
    TypingRunner runner_;
};

} // namespace th
