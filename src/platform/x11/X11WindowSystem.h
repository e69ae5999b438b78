/*
 * Declares the X11 side of the window interface; the X session behind it does the talking to the
 * server.
 */
#pragma once

#include "platform/WindowSystem.h"

namespace th::x11 {
class XSession;
}

namespace th {

class X11WindowSystem final : public WindowSystem {
public:
    explicit X11WindowSystem(x11::XSession& session) : session_(session) {}
    WindowId findByTitle(const QString& title) const override;
    QList<WindowInfo> topLevelWindows() const override;
    std::optional<WindowRect> rect(WindowId window) const override;
    void move(WindowId window, int left, int top) override;
    void activate(WindowId window) override;
    void setNotTopmost(WindowId window) override;
    WindowId focusedWindow() const override;
    QSize screenSize() const override;

private:
    // Shared and not owned, so it must outlive this object; const methods may still call it.
    x11::XSession& session_;
};

} // namespace th
