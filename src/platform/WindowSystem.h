#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace th {

// A top-level window of the desktop; 0 means none.
using WindowId = quint64;

// Outer frame of a window in screen pixels, decorations included; right and bottom lie one pixel
// past the frame, as the game's click offsets expect.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct WindowInfo {
    WindowId id = 0;
    QString title;
    QString className; // the class part of WM_CLASS
};

// The desktop's top-level windows: looking the game window up, docking beside it, raising it.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // The top-level window whose title is exactly `title`, or 0.
    virtual WindowId findByTitle(const QString& title) const = 0;
    // Every top-level window, topmost first.
    virtual QList<WindowInfo> topLevelWindows() const = 0;
    virtual std::optional<WindowRect> rect(WindowId window) const = 0;
    // Moves the window's outer frame, decorations included, so that its top-left corner lands at
    // (left, top): a framed window keeps its title bar on screen.
    virtual void move(WindowId window, int left, int top) = 0;
    // Raises the window and asks for the keyboard focus; the focus may arrive a little later.
    virtual void activate(WindowId window) = 0;
    // Takes the window out of the always-on-top layer.
    virtual void setNotTopmost(WindowId window) = 0;
    // The window that has the keyboard focus, or 0.
    virtual WindowId focusedWindow() const = 0;
    // `listener` is called when the focus may have moved (empty: no more calls), possibly at
    // once for a move already seen. A desktop that cannot tell never calls it.
    virtual void setFocusListener(std::function<void()> /*listener*/) {}
    virtual QSize screenSize() const = 0;
};

} // namespace th
