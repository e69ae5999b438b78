#pragma once

#include "platform/WindowSystem.h"

namespace th {

// The desktop as the program's own places see it: a move to a place given in Qt's scaled pixels
// (beside the 213-pixel main window) lands at the device pixels the window system wants, so at
// 200 % the game window still opens beside the main window rather than under it. Everything else
// goes through unchanged.
class ScaledDesktop final : public WindowSystem {
public:
    explicit ScaledDesktop(WindowSystem& desktop) : desktop_(desktop) {}

    WindowId findByTitle(const QString& title) const override {
        return desktop_.findByTitle(title);
    }
    QList<WindowInfo> topLevelWindows() const override { return desktop_.topLevelWindows(); }
    std::optional<WindowRect> rect(WindowId window) const override { return desktop_.rect(window); }
    void move(WindowId window, int left, int top) override;
    void activate(WindowId window) override { desktop_.activate(window); }
    void setNotTopmost(WindowId window) override { desktop_.setNotTopmost(window); }
    WindowId focusedWindow() const override { return desktop_.focusedWindow(); }
    QSize screenSize() const override { return desktop_.screenSize(); }

private:
    WindowSystem& desktop_;
};

} // namespace th
