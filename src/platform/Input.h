#pragma once

#include <QPoint>

namespace th {

// The keys the program ever presses in the game window.
enum class Key { Escape, Backspace, Enter, Control, A, C, V };

// Synthetic mouse and keyboard input. Keys go to whatever window has the keyboard focus; clicks
// land at the cursor position.
class Input {
public:
    virtual ~Input() = default;
    virtual bool mousePresent() const = 0;
    virtual QPoint cursorPosition() const = 0;
    virtual void moveCursor(QPoint position) = 0;
    // Left button down and up at the cursor.
    virtual void leftClick() = 0;
    virtual void keyDown(Key key) = 0;
    virtual void keyUp(Key key) = 0;
};

// Name of a key as tests and logs write it ("Escape", "V").
inline const char* keyName(Key key) {
    switch (key) {
    case Key::Escape:
        return "Escape";
    case Key::Backspace:
        return "Backspace";
    case Key::Enter:
        return "Enter";
    case Key::Control:
        return "Control";
    case Key::A:
        return "A";
    case Key::C:
        return "C";
    case Key::V:
        return "V";
    }
    return "";
}

} // namespace th
