/*
 * Passes input calls on to a shared X session; the one translation made here is from a key to its
 * X keysym name.
 */
#include "platform/x11/X11Input.h"

#include "platform/x11/XSession.h"

namespace th {

namespace {

// X spells some keys differently from keyName(): BackSpace, Return, Control_L. The letters are
// lower case, the keysyms their keys give without Shift.
const char* keysym(Key key) {
    switch (key) {
    case Key::Escape:
        return "Escape";
    case Key::Backspace:
        return "BackSpace";
    case Key::Enter:
        return "Return";
    case Key::Control:
        return "Control_L";
    case Key::A:
        return "a";
    case Key::C:
        return "c";
    case Key::V:
        return "v";
    }
    return "";
}

} // namespace

bool X11Input::mousePresent() const {
    return session_.pointerPresent();
}

QPoint X11Input::cursorPosition() const {
    // The position stays (0, 0) when the session is not connected.
    int x = 0;
    int y = 0;
    session_.pointerPosition(x, y);
    return {x, y};
}

void X11Input::moveCursor(QPoint position) {
    session_.movePointer(position.x(), position.y());
}

void X11Input::leftClick() {
    session_.click();
}

void X11Input::keyDown(Key key) {
    session_.key(keysym(key), true);
}

void X11Input::keyUp(Key key) {
    session_.key(keysym(key), false);
}

} // namespace th
