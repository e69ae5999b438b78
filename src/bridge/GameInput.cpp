#include "bridge/GameInput.h"

namespace th {

namespace {
constexpr int focusPollMs = 10;
constexpr int focusTimeoutMs = 1000;
constexpr int clipboardAttempts = 5;
constexpr int clipboardWaitMs = 50;
// A window manager holds a click until it has decided about focus and raising; moving the
// pointer on before that would carry the click along to the next position.
constexpr int clickSettleMs = 20;
} // namespace

void GameInput::raise(WindowId window) {
    windows_.setNotTopmost(window);
    windows_.activate(window);
}

bool GameInput::bringToFront(WindowId window) {
    windows_.setNotTopmost(window);
    windows_.activate(window);
    // A window manager hands the focus over asynchronously; keys sent before would go elsewhere.
    for (int waited = 0; windows_.focusedWindow() != window; waited += focusPollMs) {
        if (waited >= focusTimeoutMs) {
            return false;
        }
        clock_.wait(focusPollMs);
    }
    return true;
}

void GameInput::clickAt(const QList<QPoint>& points) {
    const QPoint home = input_.cursorPosition();
    for (const QPoint& point : points) {
        input_.moveCursor(point);
        clock_.processEvents();
        input_.leftClick();
        clock_.wait(clickSettleMs);
    }
    input_.moveCursor(home);
}

void GameInput::press(Key key) {
    input_.keyDown(key);
    input_.keyUp(key);
}

void GameInput::chord(Key key) {
    input_.keyDown(Key::Control);
    input_.keyDown(key);
    input_.keyUp(key);
    input_.keyUp(Key::Control);
}

void GameInput::paste() {
    input_.keyDown(Key::Control);
    input_.keyDown(Key::V);
    input_.keyUp(Key::Control);
    input_.keyUp(Key::V);
}

void GameInput::waitUntilPasted(int before) {
    constexpr int pollMs = 10;
    constexpr int timeoutMs = 1500;
    if (before < 0) {
        return;
    }
    for (int waited = 0; clipboard_.handedOut() <= before && waited < timeoutMs; waited += pollMs) {
        clock_.wait(pollMs);
    }
}

void GameInput::putOnClipboard(const QString& text) {
    for (int attempt = 0; attempt < clipboardAttempts; ++attempt) {
        clipboard_.setText(text);
        clock_.wait(clipboardWaitMs);
        if (clipboard_.text() == text) {
            return;
        }
    }
}

} // namespace th
