/*
 * Maps keys to fixed names; the switch has no default, so a compiler can warn about an enumerator
 * without a case.
 */
#include "platform/Input.h"

namespace th {

const char* keyName(Key key) {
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
