/*
 * Declares the X11 window system, which borrows its X session and owns only the focus listener and
 * the socket notifier that drives it.
 */
#pragma once

#include "platform/WindowSystem.h"

#include <memory>

class QSocketNotifier;

namespace th::x11 {
class XSession;
}

namespace th {

class X11WindowSystem final : public WindowSystem {
public:
    explicit X11WindowSystem(x11::XSession& session);
    // Defined in the .cpp, where QSocketNotifier is a complete type, as unique_ptr needs to delete
    // it.
    ~X11WindowSystem() override;
    WindowId findByTitle(const QString& title) const override;
    QList<WindowInfo> topLevelWindows() const override;
    std::optional<WindowRect> rect(WindowId window) const override;
    void move(WindowId window, int left, int top) override;
    void activate(WindowId window) override;
    void setNotTopmost(WindowId window) override;
    WindowId focusedWindow() const override;
    // Told by the window manager's change of the active window on the root window.
    void setFocusListener(std::function<void()> listener) override;
    QSize screenSize() const override;

private:
    // Not owned: the session must outlive this object.
    x11::XSession& session_;
    std::function<void()> focusListener_;
    // Null until a listener is set on a live connection. Declared last, so it is destroyed before
    // the listener its handler calls.
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace th
