/*
 * Declares the X11 side of the input interface, which keeps no state besides its session.
 */
#pragma once

#include "platform/Input.h"

namespace th::x11 {
class XSession;
}

namespace th {

// XTest input through libxdo.
class X11Input final : public Input {
public:
    explicit X11Input(x11::XSession& session) : session_(session) {}
    bool mousePresent() const override;
    QPoint cursorPosition() const override;
    void moveCursor(QPoint position) override;
    void leftClick() override;
    void keyDown(Key key) override;
    void keyUp(Key key) override;

private:
    // Held by reference and not owned: the session must outlive this object.
    x11::XSession& session_;
};

} // namespace th
